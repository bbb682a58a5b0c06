/*
 * Makes the pictures, the temporary folder and the file helpers that tests start from. Priecinok
 * changes into a fresh folder and fills it under bare file names, so whatever opens those names
 * while it lives finds them there. Strips take their colours from FarbaTvare, which a test can
 * call again to know the pixel to expect.
 */
#include "fixtures.h"

#include "jazyk.h"

#include <QColor>
#include <QFile>
#include <QtTest>

QRgb FarbaTvare(int k)
{
    // The hue step of 20 gives eighteen hues; face 18 has hue 0 and value 120 again, the very
    // colour of face 0, so a strip holds at most 18 distinct faces.
    return QColor::fromHsv((k * 20) % 360, 200, 120 + (k % 3) * 40).rgb();
}

void UlozPas(const QString& meno, int tvare, int vyska)
{
    QImage pas(100 * tvare, vyska, QImage::Format_RGB32);
    for (int k = 0; k < tvare; ++k)
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < 100; ++x)
                pas.setPixel(100 * k + x, y, FarbaTvare(k));
    pas.save(meno, "BMP");
}

void UlozPozadie(const QString& meno, QRgb farba)
{
    QImage pozadie(100, 100, QImage::Format_RGB32);
    pozadie.fill(farba);
    pozadie.save(meno, "BMP");
}

QImage Vzor(int sirka, int vyska, int semienko)
{
    QImage obrazok(sirka, vyska, QImage::Format_RGB32);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            obrazok.setPixel(x, y, qRgb((x * 7 + y * 3 + semienko) % 251, (x + y * 5 + x / 100 * 40) % 253,
                                        ((x ^ y) + semienko * 11) & 255));
    return obrazok;
}

QImage Vzor(QSize velkost)
{
    return Vzor(velkost.width(), velkost.height(), 0);
}

QImage NovyPodklad()
{
    QImage podklad(902, 400, QImage::Format_RGB32);
    podklad.fill(Qt::black);
    return podklad;
}

QString Popis(const TKarty& karty, bool tvare)
{
    QStringList bunky;
    for (const auto& rad : karty)
        for (const TZaznam& b : rad)
            bunky << QStringLiteral("%1%2%3").arg(b.Oznacenie).arg(b.Otocene ? "^" : "").arg(b.Najdene ? "+" : "")
                         + (tvare ? QStringLiteral("@%1").arg(quintptr(b.Bmp), 0, 16) : QString());
    return bunky.join(u' ');
}

QImage Oblast(const QImage& obrazok, const QRect& r)
{
    QImage kus = obrazok.copy(r).convertToFormat(QImage::Format_RGB32);
    kus.setDevicePixelRatio(1);
    return kus;
}

Priecinok::Priecinok(bool sObrazkami)
{
    QDir::setCurrent(dir_.path());
    if (!sObrazkami)
        return;
    for (const char* meno : {"sorvik1.bmp", "sorvik2.bmp", "sorvik3.bmp"})
        UlozPas(QString::fromLatin1(meno), 18);
    UlozPozadie();
}

Priecinok::~Priecinok()
{
    // Leaves the folder before dir_, destroyed after this body, removes it; some systems refuse to
    // delete a current folder.
    QDir::setCurrent(predtym_);
}

QByteArray Precitaj(const QString& meno)
{
    QFile subor(meno);
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray("(missing)");
}

void ZapisBajty(const QString& meno, const QByteArray& obsah)
{
    QFile subor(meno);
    // A failed check returns only from this function; the caller runs on in a test already marked
    // failed.
    QVERIFY(subor.open(QIODevice::WriteOnly));
    QCOMPARE(subor.write(obsah), obsah.size());
}

// The game speaks Slovak before its window is made, its plural forms included (main does the
// same); a test of another language changes it itself.
static void Slovencina()
{
    NastavJazyk(QString());
}
// Runs while the application object is being constructed, so no test has to call it.
Q_COREAPP_STARTUP_FUNCTION(Slovencina)
