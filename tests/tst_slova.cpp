// Games of a picture and its word on the board alone: the word cards as drawn, which card of a
// pair shows the word, and the saved game that carries it.
#include "fixtures.h"
#include "karta_slova.h"
#include "mena_kariet.h"
#include "ulozena_hra.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtTest>

#include <set>

namespace {
// The word card of id k in these tests: one solid colour of its own, told apart from every
// face of the fixture strip, at the ratio asked for.
QRgb FarbaSlova(qint32 k)
{
    return qRgb(250, 10 * k, 5);
}

QImage TestovaciaKarta(const QString&, const QImage&, qint32 id, qreal pomer)
{
    QImage karta(QSize(100, 100) * pomer, QImage::Format_RGB32);
    karta.fill(FarbaSlova(id));
    karta.setDevicePixelRatio(pomer);
    return karta;
}

// The game's font for word cards, as the window gives it.
QFont PismoHry()
{
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(12);
    pismo.setBold(true);
    return pismo;
}

// Every name of the game's three sets, as the artwork keeps them.
QStringList VsetkyMena()
{
    QFile subor(QStringLiteral(TESTS_DIR "../obrazky/mena-kariet.txt"));
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    QStringList mena;
    const auto sady = CitajMenaKariet(subor.readAll());
    for (const QString& sada : {QStringLiteral("sorvik1.bmp"), QStringLiteral("sorvik2.bmp"), QStringLiteral("sorvik3.bmp")})
        mena << sady.value(sada);
    return mena;
}

// Which cell of each id shows the word, as text: "x,y;" in the order of the ids.
QString Slova(const TPlocha& p)
{
    QStringList slova(2 * p.Sirka);
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < p.Sirka; ++x)
            if (p.Karta(x, y).Slovo)
                slova[p.Karta(x, y).Oznacenie] += QStringLiteral("%1,%2;").arg(x).arg(y);
    return slova.join(u' ');
}

// The shares of a card's pixels that are neither its background nor its ink: the soft edge
// of the letters.
double PodielOkrajov(const QImage& karta, const TFarbySlova& f)
{
    const auto blizko = [](QRgb a, QColor b) {
        return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue()) < 24;
    };
    int okraj = 0, atrament = 0;
    const QRect vnutri = QRect(QPoint(0, 0), karta.size()).adjusted(8, 8, -8, -8);
    for (int y = vnutri.top(); y <= vnutri.bottom(); ++y)
        for (int x = vnutri.left(); x <= vnutri.right(); ++x) {
            const QRgb p = karta.pixel(x, y);
            if (blizko(p, f.Pismo))
                ++atrament;
            else if (!blizko(p, f.Pozadie))
                ++okraj;
        }
    return atrament ? double(okraj) / atrament : 1e9;
}
} // namespace

class TestSlova : public QObject {
    Q_OBJECT
private slots:
    void everyNameFitsWhole_data();
    void everyNameFitsWhole();
    void sharpAtTwice();
    void smallestCapHeight();
    void onePictureAndOneWordEachPair_data();
    void onePictureAndOneWordEachPair();
    void wordCardIsRandomPerDeal();
    void wordsFollowTheRatio();
    void savedAndLoaded_data();
    void savedAndLoaded();
    void refusedWordLines_data();
    void refusedWordLines();
    void photoNames_data();
    void photoNames();
};

void TestSlova::everyNameFitsWhole_data()
{
    QTest::addColumn<QString>("meno");
    QTest::addColumn<qreal>("pomer");
    const QStringList mena = VsetkyMena();
    QCOMPARE(mena.size(), 54);
    for (qreal pomer : {1.0, 2.0})
        for (const QString& meno : mena + QStringList{QStringLiteral("Ďateľ Ľúbostný Ŕ"), QStringLiteral("IMG 2041")})
            QTest::addRow("%s at %g", qPrintable(meno), pomer) << meno << pomer;
}

// Every name, of every set, lies inside the card's margin with its accents and tails, in one or
// two lines, in a font that has every one of its letters; nothing of its ink lies outside.
void TestSlova::everyNameFitsWhole()
{
    QFETCH(QString, meno);
    QFETCH(qreal, pomer);
    const QFont pismo = PismoHry();
    const TRozlozenieSlova r = RozlozSlovo(meno, pismo);
    QVERIFY(r.Riadky.size() == 1 || r.Riadky.size() == 2);
    QCOMPARE(r.Riadky.join(QString()).remove(u'-').remove(u' '), QString(meno).remove(u' '));
    const QRectF miesto(kOkrajSlova, kOkrajSlova, 100 - 2 * kOkrajSlova, 100 - 2 * kOkrajSlova);
    QVERIFY2(miesto.contains(r.Atrament), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.Atrament.x()).arg(r.Atrament.y())
                                                         .arg(r.Atrament.width()).arg(r.Atrament.height())));
    QFont velke = pismo;
    velke.setPixelSize(r.Velkost);
    const QRawFont surove = QRawFont::fromFont(velke);
    for (const QChar c : meno)
        QVERIFY2(c == u' ' || surove.supportsCharacter(c), qPrintable(QString(c)));

    const TFarbySlova farby{QColor(240, 240, 230), QColor(20, 30, 40)};
    const QImage karta = KartaSlova(meno, farby, pismo, pomer);
    QCOMPARE(karta.size(), QSize(100, 100) * pomer);
    QCOMPARE(karta.devicePixelRatio(), pomer);
    // Ink is only where the layout put it: between the frame and the margin nothing but the card.
    int vnutri = 0;
    for (int y = 0; y < karta.height(); ++y)
        for (int x = 0; x < karta.width(); ++x) {
            const QPointF bod((x + 0.5) / pomer, (y + 0.5) / pomer);
            const bool atrament = qGray(karta.pixel(x, y)) < 128;
            if (!atrament)
                continue;
            QVERIFY2(r.Atrament.adjusted(-1, -1, 1, 1).contains(bod), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            ++vnutri;
        }
    QVERIFY(vnutri > 0);
}

// At twice the pixels the card is drawn anew, not enlarged: its letters' soft edges are a far
// smaller share of their ink than in the card of one pixel enlarged.
void TestSlova::sharpAtTwice()
{
    const TFarbySlova farby{QColor(240, 240, 230), QColor(20, 30, 40)};
    for (const QString& meno : {QStringLiteral("Slon"), QStringLiteral("Pachycefalosaurus")}) {
        const QImage dvakrat = KartaSlova(meno, farby, PismoHry(), 2);
        const QImage zvacsena = KartaSlova(meno, farby, PismoHry(), 1).scaled(200, 200, Qt::IgnoreAspectRatio,
                                                                               Qt::SmoothTransformation);
        QVERIFY2(PodielOkrajov(dvakrat, farby) < 0.75 * PodielOkrajov(zvacsena, farby), qPrintable(meno));
    }
}

// The smallest capital letter of any name of the three sets, on a card at 100 %, which is
// every board size's card: 9 x 4 deals all 18 faces of a set.
void TestSlova::smallestCapHeight()
{
    qreal najmensia = 1000;
    QString ktore;
    for (const QString& meno : VsetkyMena()) {
        QFont f = PismoHry();
        f.setPixelSize(RozlozSlovo(meno, PismoHry()).Velkost);
        const qreal vyska = QFontMetricsF(f).capHeight();
        if (vyska < najmensia) {
            najmensia = vyska;
            ktore = meno;
        }
    }
    qInfo("smallest cap height at 9 x 4, 100 %%: %.1f px (%s)", najmensia, qPrintable(ktore));
    QVERIFY(najmensia >= 7);
}

void TestSlova::onePictureAndOneWordEachPair_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<quint32>("tik");
    for (int sirka : {5, 7, 9})
        for (quint32 tik : {1u, 77u, 4000u})
            QTest::addRow("%d columns, tick %u", sirka, tik) << sirka << tik;
}

// Each id lies on two cells: one shows the picture of the strip, the other the word card of
// that id. The shuffle is the one a game of pictures deals from the same tick.
void TestSlova::onePictureAndOneWordEachPair()
{
    QFETCH(int, sirka);
    QFETCH(quint32, tik);
    Priecinok priecinok;
    rtl::NastavZdrojTikov([tik] { return tik; });
    const auto hodiny = qScopeGuard([] { rtl::NastavZdrojTikov({}); });
    QImage podklad = NovyPodklad(), podklad2 = NovyPodklad();
    TCanvas canvas(podklad), canvas2(podklad2);
    const TPlocha slova(sirka, &canvas, 1000, 1, QStringLiteral("sorvik2.bmp"), true, TestovaciaKarta);
    const TPlocha obrazky(sirka, &canvas2, 1000, 1, QStringLiteral("sorvik2.bmp"), false, TestovaciaKarta);
    QVERIFY(slova.ObrazokASlovo);
    QVERIFY(!obrazky.ObrazokASlovo);
    QCOMPARE(Popis(slova.Karty, false), Popis(obrazky.Karty, false));
    std::vector<int> slov(size_t(2 * sirka)), obrazkov(size_t(2 * sirka));
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < sirka; ++x) {
            const TZaznam& b = slova.Karta(x, y);
            QVERIFY(!obrazky.Karta(x, y).Slovo);
            QCOMPARE(b.Bmp->pixel(50, 50), b.Slovo ? FarbaSlova(b.Oznacenie) : FarbaTvare(b.Oznacenie));
            ++(b.Slovo ? slov : obrazkov)[size_t(b.Oznacenie)];
        }
    QCOMPARE(slov, std::vector<int>(size_t(2 * sirka), 1));
    QCOMPARE(obrazkov, std::vector<int>(size_t(2 * sirka), 1));
}

// Deals put the word now on one card of a pair, now on the other: over twenty deals, every id
// has had it on each of its two cards.
void TestSlova::wordCardIsRandomPerDeal()
{
    Priecinok priecinok;
    quint32 tik = 0;
    rtl::NastavZdrojTikov([&tik] { return tik; });
    const auto hodiny = qScopeGuard([] { rtl::NastavZdrojTikov({}); });
    std::vector<std::set<bool>> naPrvej(10);
    for (tik = 1; tik <= 20; ++tik) {
        QImage podklad = NovyPodklad();
        TCanvas canvas(podklad);
        const TPlocha p(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"), true, TestovaciaKarta);
        std::vector<bool> videne(10);
        for (qint32 y = 0; y < Vyska; ++y)
            for (qint32 x = 0; x < 5; ++x) {
                const TZaznam& b = p.Karta(x, y);
                if (!videne[size_t(b.Oznacenie)])
                    naPrvej[size_t(b.Oznacenie)].insert(b.Slovo);
                videne[size_t(b.Oznacenie)] = true;
            }
    }
    for (const std::set<bool>& id : naPrvej)
        QCOMPARE(id.size(), size_t(2));
}

// A board dealt on a canvas of two device pixels to a pixel draws its word cards at it, and a
// change of the screen's ratio draws them anew at the new one, as it cuts the faces anew.
void TestSlova::wordsFollowTheRatio()
{
    Priecinok priecinok;
    QImage dvojty(NovyPodklad().size() * 2, QImage::Format_RGB32);
    dvojty.setDevicePixelRatio(2);
    TCanvas canvas2(dvojty);
    const TPlocha ostra(5, &canvas2, 1000, 1, QStringLiteral("sorvik1.bmp"), true, TestovaciaKarta);
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < 5; ++x)
            QCOMPARE(ostra.Karta(x, y).Bmp->size(), QSize(200, 200));

    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha p(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"), true, TestovaciaKarta);
    QImage dvojity(NovyPodklad().size() * 2, QImage::Format_RGB32);
    dvojity.setDevicePixelRatio(2);
    canvas.Nahrad(std::move(dvojity));
    p.Prekresli();
    // A picture face is cut anew when its card is turned; a word card is drawn anew at once.
    int slova = 0;
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < 5; ++x) {
            if (!p.Karta(x, y).Slovo)
                continue;
            ++slova;
            QCOMPARE(p.Karta(x, y).Bmp->devicePixelRatio(), 2.0);
            QCOMPARE(p.Karta(x, y).Bmp->size(), QSize(200, 200));
        }
    QCOMPARE(slova, 10);
}

void TestSlova::savedAndLoaded_data()
{
    QTest::addColumn<bool>("slova");
    QTest::addColumn<int>("sirka");
    QTest::newRow("pictures, 5 columns") << false << 5;
    QTest::newRow("a picture and its word, 5 columns") << true << 5;
    QTest::newRow("a picture and its word, 9 columns") << true << 9;
}

// A game of words saves two lines more after the cells, which a reader of the cells alone never
// reaches; loaded into a board of pictures it is a game of words again, each word where it was.
// A game of pictures saves no more than the cells.
void TestSlova::savedAndLoaded()
{
    QFETCH(bool, slova);
    QFETCH(int, sirka);
    Priecinok priecinok;
    QImage podklad = NovyPodklad(), podklad2 = NovyPodklad();
    TCanvas canvas(podklad), canvas2(podklad2);
    TPlocha hra(sirka, &canvas, 750, 2, QStringLiteral("sorvik3.bmp"), slova, TestovaciaKarta);
    hra.Save(QStringLiteral("partia"), true, 0, 0, 1, QStringLiteral("sorvik3.bmp"));
    const QByteArray obsah = Precitaj(QStringLiteral("partia.txt"));
    QVERIFY(obsah.endsWith("\r\n"));
    const QByteArrayList riadky = obsah.chopped(2).split('\n');
    QCOMPARE(riadky.size(), 8 + 8 * sirka + (slova ? 2 : 0));
    QCOMPARE(obsah.count("\r\n"), riadky.size());
    if (slova) {
        QCOMPARE(riadky[8 + 8 * sirka], QByteArray("obrazok-a-slovo\r"));
        QCOMPARE(riadky[9 + 8 * sirka].size(), 4 * sirka);
    }

    TPlocha ina(7, &canvas2, 1000, 1, QStringLiteral("sorvik1.bmp"), false, TestovaciaKarta);
    ina.Load(QStringLiteral("partia.txt"));
    QCOMPARE(ina.ObrazokASlovo, slova);
    QCOMPARE(Slova(ina), Slova(hra));
    QCOMPARE(Popis(ina.Karty, false), Popis(hra.Karty, false));
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < sirka; ++x) {
            const TZaznam& b = ina.Karta(x, y);
            QCOMPARE(b.Bmp->pixel(50, 50), b.Slovo ? FarbaSlova(b.Oznacenie) : FarbaTvare(b.Oznacenie));
        }
    // What a reader of the cells alone takes from it: the same game of pictures.
    Zapis(QStringLiteral("bez.txt"), obsah.split('\n').mid(0, 8 + 8 * sirka), "\n");
    ina.Load(QStringLiteral("bez.txt"));
    QVERIFY(!ina.ObrazokASlovo);
    QCOMPARE(Popis(ina.Karty, false), Popis(hra.Karty, false));
}

void TestSlova::refusedWordLines_data()
{
    QTest::addColumn<QByteArray>("slova");
    QTest::addColumn<QString>("chyba");
    const QString nieJe = QStringLiteral("ENieJeHra: Súbor nie je uložená hra: ");
    // Ids 0 .. 9 then again: "1" on the first ten cells is one word a pair.
    const QByteArray dobre = QByteArray(10, '1') + QByteArray(10, '0');
    QTest::newRow("missing") << QByteArray() << nieJe + "na riadku 50 má byť 20 znakov 0 a 1, jeden pre každú kartu.";
    QTest::newRow("one cell short") << dobre.left(19) << nieJe + "na riadku 50 má byť 20 znakov 0 a 1, jeden pre každú kartu.";
    QTest::newRow("another character") << QByteArray(dobre).replace(3, 1, "x") << nieJe + "na riadku 50 môžu byť len znaky 0 a 1.";
    QTest::newRow("both cards of a pair") << QByteArray(dobre).replace(12, 1, "1")
                                          << nieJe + "na riadku 50 má karta 2 slovo 2-krát, má ho mať práve jedna z dvojice.";
    QTest::newRow("neither card of a pair") << QByteArray(dobre).replace(0, 1, "0")
                                            << nieJe + "na riadku 50 má karta 0 slovo 0-krát, má ho mať práve jedna z dvojice.";
    QTest::newRow("whole") << dobre << QString();
}

// Word lines the game could not have written are refused, and the board stays as it was.
void TestSlova::refusedWordLines()
{
    QFETCH(QByteArray, slova);
    QFETCH(QString, chyba);
    Priecinok priecinok;
    Zapis(QStringLiteral("hra.txt"), Riadky(5) << "obrazok-a-slovo" << slova);
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(7, &canvas, 500, 3, QStringLiteral("sorvik1.bmp"), false, TestovaciaKarta);
    const QString pred = Popis(plocha.Karty);
    QCOMPARE(Chyba([&] { plocha.Load(QStringLiteral("hra.txt")); }), chyba);
    QCOMPARE(plocha.ObrazokASlovo, chyba.isEmpty());
    if (!chyba.isEmpty())
        QCOMPARE(Popis(plocha.Karty), pred);
}

void TestSlova::photoNames_data()
{
    QTest::addColumn<QString>("ulozene");
    QTest::addColumn<QString>("meno");
    QTest::newRow("a camera's name is kept") << "IMG_2041" << "IMG 2041";
    QTest::newRow("underscores and hyphens") << "stará_mama-na__chate" << "stará mama na chate";
    QTest::newRow("only separators") << "_-_" << "fotka";
    QTest::newRow("plain") << "Bobík" << "Bobík";
}

// A photo's face is named by its file name, with `_` and `-` read as spaces.
void TestSlova::photoNames()
{
    QFETCH(QString, ulozene);
    QFETCH(QString, meno);
    Priecinok priecinok;
    const QByteArray predtym = qgetenv("XDG_DATA_HOME");
    const auto spat = qScopeGuard([predtym] { qputenv("XDG_DATA_HOME", predtym); });
    qputenv("XDG_DATA_HOME", QDir::currentPath().toUtf8() + "/data");
    const QString sada = QDir::currentPath() + QStringLiteral("/data/pexeso");
    QVERIFY(QDir().mkpath(sada));
    UlozPas(sada + QStringLiteral("/sorvik1-abcd1234.bmp"), 18);
    ZapisBajty(sada + QStringLiteral("/sorvik1-abcd1234.txt"), (ulozene + u'\n').toUtf8());
    QCOMPARE(MenoTvare(QStringLiteral("sorvik1-abcd1234.bmp"), 0), meno);
}

QTEST_MAIN(TestSlova)
#include "tst_slova.moc"
