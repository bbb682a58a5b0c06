#include "fotky.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QTransform>
#include <QtEndian>

QImage Fotka(int sirka, int vyska, int semienko)
{
    QImage obrazok(sirka, vyska, QImage::Format_RGB32);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x) {
            const int stvrtina = (x >= sirka / 2 ? 1 : 0) + (y >= vyska / 2 ? 2 : 0);
            const int odtien = (semienko * 19 + stvrtina * 90) % 360;
            obrazok.setPixel(x, y, QColor::fromHsv(odtien, 200, 140 + 80 * y / vyska).rgb());
        }
    return obrazok;
}

QByteArray SOrientaciou(const QByteArray& jpeg, int orientacia)
{
    // APP1: "Exif\0\0", then a big-endian TIFF header and one IFD with one SHORT entry, 0x0112.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    char hodnota[4] = {0, char(orientacia), 0, 0};
    tiff += QByteArray(hodnota, 4);
    tiff += QByteArray(4, '\0');
    const QByteArray data = QByteArray("Exif\0\0", 6) + tiff;
    char dlzka[2];
    qToBigEndian<quint16>(quint16(data.size() + 2), dlzka);
    const QByteArray app1 = QByteArray("\xff\xe1", 2) + QByteArray(dlzka, 2) + data;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

void UlozFotku(const QString& cesta, const QImage& obrazok, int orientacia)
{
    if (!cesta.endsWith(QLatin1String(".jpg"))) {
        obrazok.save(cesta);
        return;
    }
    // What a camera stores so that turning by the tag shows the photo upright.
    const int otocenie = orientacia == 6 ? -90 : orientacia == 8 ? 90 : 0;
    const QImage ulozeny = obrazok.transformed(QTransform().rotate(otocenie));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ulozeny.save(&buffer, "JPEG", 95);
    QFile subor(cesta);
    subor.open(QIODevice::WriteOnly);
    subor.write(orientacia == 1 ? jpeg : SOrientaciou(jpeg, orientacia));
}

QStringList UlozFotky(const QString& priecinok, int pocet)
{
    QStringList mena;
    const QSize velkosti[] = {{64, 64}, {96, 60}, {60, 90}};
    for (int i = 0; i < pocet; ++i) {
        mena << QDir(priecinok).filePath(QStringLiteral("foto%1.jpg").arg(i + 1, 2, 10, QChar(u'0')));
        const QSize v = velkosti[i % 3];
        UlozFotku(mena.last(), Fotka(v.width(), v.height(), i));
    }
    return mena;
}

QImage Stred(const QImage& fotka, int strana)
{
    const int k = qMin(fotka.width(), fotka.height());
    return fotka.copy((fotka.width() - k) / 2, (fotka.height() - k) / 2, k, k)
        .scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double Rozdiel(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sucet = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int s = 0; s < x.width(); ++s) {
            const QRgb p = x.pixel(s, r), q = y.pixel(s, r);
            sucet += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sucet / (3.0 * x.width() * x.height());
}
