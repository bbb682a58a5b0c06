#include "fixtures.h"
#include "hraunit.h"
#include "rtl.h"

#include <QtTest>

#include <map>

namespace {
QImage NovyPodklad()
{
    QImage podklad(902, 400, QImage::Format_RGB32);
    podklad.fill(Qt::black);
    return podklad;
}

QRgb Pixel(const QImage& obrazok, int x, int y, int dx = 50, int dy = 50)
{
    return obrazok.pixel(100 * x + dx, 100 * y + dy);
}
} // namespace

class TestPlocha : public QObject {
    Q_OBJECT
private slots:
    void init() { rtl::SetTickSource({}); }
    void newBoard_data();
    void newBoard();
    void cutNumbersPairsInReadingOrder();
    void shortOrLowStripIsNoFailure();
    void redrawShowsBacksAndWhiteSquares();
    void redrawReadsCardBackEveryTime();
    void failingCreateLeavesNothing_data();
    void failingCreateLeavesNothing();
    void sameTickSameLayout();
};

void TestPlocha::newBoard_data()
{
    QTest::addColumn<int>("sirka");
    QTest::newRow("5 columns") << 5;
    QTest::newRow("7 columns") << 7;
    QTest::newRow("9 columns") << 9;
}

// Whatever the shuffle did: each id on two cells, each face its id's strip region, all backs.
void TestPlocha::newBoard()
{
    QFETCH(int, sirka);
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(sirka, &canvas, 750, 2, QStringLiteral("sorvik2.bmp"));

    QCOMPARE(plocha.Sirka, sirka);
    QCOMPARE(plocha.Cas, 750);
    QCOMPARE(plocha.Uroven, 2);
    QCOMPARE(int(plocha.Karty.size()), Vyska);
    std::map<int, int> pocty;
    for (int y = 0; y < Vyska; ++y) {
        QCOMPARE(int(plocha.Karty[y].size()), sirka);
        for (int x = 0; x < sirka; ++x) {
            const TZaznam& bunka = plocha.Karty[y][x];
            ++pocty[bunka.Oznacenie];
            QVERIFY(!bunka.Otocene);
            QVERIFY(!bunka.Najdene);
            QVERIFY(bunka.Bmp);
            QCOMPARE(bunka.Bmp->pixel(0, 0), FarbaTvare(bunka.Oznacenie));
            QCOMPARE(bunka.Bmp->pixel(99, 99), FarbaTvare(bunka.Oznacenie));
            QCOMPARE(Pixel(podklad, x, y, 0, 0), kFarbaPozadia);
            QCOMPARE(Pixel(podklad, x, y, 99, 99), kFarbaPozadia);
        }
    }
    QCOMPARE(int(pocty.size()), 2 * sirka);
    for (const auto& [id, pocet] : pocty) {
        QVERIFY(id >= 0 && id < 2 * sirka);
        QCOMPARE(pocet, 2);
    }
    QCOMPARE(podklad.pixel(100 * sirka, 0), qRgb(0, 0, 0)); // nothing drawn past the board
}

void TestPlocha::cutNumbersPairsInReadingOrder()
{
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(7, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    plocha.NacitanieBMP(QStringLiteral("sorvik3.bmp"));
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 7; ++x) {
            QCOMPARE(plocha.Karty[y][x].Oznacenie, x + 7 * (y % 2));
            QCOMPARE(plocha.Karty[y][x].Bmp->pixel(50, 50), FarbaTvare(x + 7 * (y % 2)));
        }
}

void TestPlocha::shortOrLowStripIsNoFailure()
{
    Priecinok priecinok;
    UlozPas(QStringLiteral("kratky.bmp"), 10, 60);
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(9, &canvas, 1000, 1, QStringLiteral("kratky.bmp"));
    plocha.NacitanieBMP(QStringLiteral("kratky.bmp"));
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            const TZaznam& bunka = plocha.Karty[y][x];
            const QRgb hore = bunka.Oznacenie < 10 ? FarbaTvare(bunka.Oznacenie) : qRgb(0, 0, 0);
            QCOMPARE(bunka.Bmp->pixel(50, 10), hore);
            QCOMPARE(bunka.Bmp->pixel(50, 80), qRgb(0, 0, 0));
        }
}

void TestPlocha::redrawShowsBacksAndWhiteSquares()
{
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    plocha.Karty[0][0].Najdene = true;
    plocha.Karty[3][4].Najdene = true;
    plocha.Karty[1][1].Otocene = true;
    plocha.Kresli();
    for (auto [dx, dy] : {std::pair{0, 0}, {99, 99}, {50, 0}, {0, 50}}) {
        QCOMPARE(Pixel(podklad, 0, 0, dx, dy), kBiela);
        QCOMPARE(Pixel(podklad, 4, 3, dx, dy), kBiela);
        QCOMPARE(Pixel(podklad, 1, 1, dx, dy), kFarbaPozadia);
    }
    QCOMPARE(podklad.pixel(500, 399), qRgb(0, 0, 0));

    for (auto& riadok : plocha.Karty)
        for (auto& bunka : riadok)
            bunka.Najdene = true;
    plocha.Kresli();
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(Pixel(podklad, x, y), kBiela);
}

void TestPlocha::redrawReadsCardBackEveryTime()
{
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    UlozPozadie(QStringLiteral("pozadie.bmp"), qRgb(200, 10, 10));
    plocha.Kresli();
    QCOMPARE(Pixel(podklad, 2, 2), qRgb(200, 10, 10));
    QCOMPARE(plocha.Pozadie->pixel(0, 0), qRgb(200, 10, 10));

    // Without the file the redraw fails with an empty back and leaves the cells as they were.
    QVERIFY(QFile::remove(QStringLiteral("pozadie.bmp")));
    QVERIFY_THROWS_EXCEPTION(rtl::EFOpenError, plocha.Kresli());
    QVERIFY(plocha.Pozadie && plocha.Pozadie->isNull());
    QCOMPARE(Pixel(podklad, 2, 2), qRgb(200, 10, 10));
}

void TestPlocha::failingCreateLeavesNothing_data()
{
    QTest::addColumn<QString>("pas");
    QTest::addColumn<bool>("bezPozadia");
    QTest::addColumn<QString>("sprava");
    QTest::newRow("no strip") << "chyba.bmp" << false << "Unable to open file \"chyba.bmp\"";
    QTest::newRow("no card back") << "sorvik1.bmp" << true << "Unable to open file \"pozadie.bmp\"";
}

// The sanitizer build turns anything left allocated here into a failure.
void TestPlocha::failingCreateLeavesNothing()
{
    QFETCH(QString, pas);
    QFETCH(bool, bezPozadia);
    QFETCH(QString, sprava);
    Priecinok priecinok;
    if (bezPozadia)
        QFile::remove(QStringLiteral("pozadie.bmp"));
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    std::unique_ptr<TPlocha> plocha;
    try {
        plocha = std::make_unique<TPlocha>(5, &canvas, 1000, 1, pas);
        QFAIL("a board was built without its pictures");
    } catch (const rtl::EFOpenError& e) {
        QCOMPARE(e.Message(), sprava);
    }
    QVERIFY(!plocha);
}

void TestPlocha::sameTickSameLayout()
{
    Priecinok priecinok;
    rtl::SetTickSource([] { return 4242u; });
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha prva(9, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    TPlocha druha(9, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    bool ineAkoPoradie = false;
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            QCOMPARE(druha.Karty[y][x].Oznacenie, prva.Karty[y][x].Oznacenie);
            ineAkoPoradie |= prva.Karty[y][x].Oznacenie != x + 9 * (y % 2);
        }
    QVERIFY(ineAkoPoradie);
}

QTEST_GUILESS_MAIN(TestPlocha)
#include "tst_plocha.moc"
