/*
 * Checks the board class TPlocha by painting it into an in-memory QImage, reading single pixels
 * back and looking at the cells in its public Karty. The tests rest on one rule: the constructor
 * shuffles the cards, while a later call of NacitanieBMP lays them out again in a fixed order.
 * Tests that need known ids therefore cut the strip a second time, and ZnamaPlocha packs that up
 * for the tests of turning, matching and turning back. Those follow a move through OtocKartu,
 * OtocEne, RovnajuSa and OtocSpat, comparing flags and pixels on the way. The tick source is
 * shared state that seeds the shuffle, so it is reset before each test.
 */
#include "fixtures.h"
#include "hraunit.h"
#include "mierka.h"
#include "rtl.h"

#include <QtTest>

#include <map>

namespace {
// Reads one pixel of the cell in column x, row y, with dx and dy counted from the cell's top left
// corner. Cells are 100 pixels square, so offsets run from 0 to 99 and the default is the middle:
// cell (3, 2) is read at (350, 250).
QRgb Pixel(const QImage& obrazok, int x, int y, int dx = 50, int dy = 50)
{
    return obrazok.pixel(100 * x + dx, 100 * y + dy);
}
} // namespace

class TestPlocha : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and each data row. It drops the constant tick
    // that sameTickSameLayout installs and leaves behind, which would otherwise make the boards of
    // realClockDealsAnewEveryBoard alike.
    void init() { rtl::NastavZdrojTikov({}); }
    void newBoard_data();
    void newBoard();
    void cutNumbersPairsInReadingOrder();
    void shortOrLowStripIsNoFailure();
    void facesReadTheStripWithoutWritingIt();
    void redrawShowsBacksAndWhiteSquares();
    void redrawReadsCardBackEveryTime();
    void failingCreateLeavesNothing_data();
    void failingCreateLeavesNothing();
    void sameTickSameLayout();
    void realClockDealsAnewEveryBoard();
    void turnIgnoresWhatCannotTurn_data();
    void turnIgnoresWhatCannotTurn();
    void twoFaceUpCountsOnlyTwo_data();
    void twoFaceUpCountsOnlyTwo();
    void matchRemovesThePair();
    void mismatchStaysUntilTurnedBack();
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
            // Both far corners are read, so the card back has to fill the whole cell.
            QCOMPARE(Pixel(podklad, x, y, 0, 0), kFarbaPozadia);
            QCOMPARE(Pixel(podklad, x, y, 99, 99), kFarbaPozadia);
        }
    }
    // Four rows of sirka cells with two cells to an id give 2 * sirka ids: 7 columns make 28 cells
    // and the ids 0 to 13.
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
    // The second cut replaces the shuffled layout of the constructor and takes its faces from
    // another strip.
    plocha.NacitanieBMP(QStringLiteral("sorvik3.bmp"));
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 7; ++x) {
            // Rows 0 and 2 carry the ids 0 to 6, rows 1 and 3 the ids 7 to 13, so a pair shares a
            // column and lies two rows apart. Cell (3, 1) has id 3 + 7 = 10, and so has (3, 3).
            QCOMPARE(plocha.Karty[y][x].Oznacenie, x + 7 * (y % 2));
            QCOMPARE(plocha.Karty[y][x].Bmp->pixel(50, 50), FarbaTvare(x + 7 * (y % 2)));
        }
}

void TestPlocha::shortOrLowStripIsNoFailure()
{
    Priecinok priecinok;
    // Ten faces, 60 pixels high, while a board of 9 columns asks for 18 faces of 100. Ids 10 to 17
    // lie past the end of the strip and come out black, as does the part of every face below row
    // 60.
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

// The faces of a set are the strip's own pixels, not copies of them; one that is drawn on
// becomes a face of its own and leaves the strip, and every face cut from it later, as it was.
void TestPlocha::facesReadTheStripWithoutWritingIt()
{
    Priecinok priecinok;
    const TPas pas = NacitajPas(QStringLiteral("sorvik1.bmp"), 1);
    const auto prva = TvarKarty(pas, 0, 1);
    const auto druha = TvarKarty(pas, 1, 1);
    // Neighbouring faces start 100 pixels of 4 bytes apart, which holds only when both point into
    // the same strip buffer. constBits matters here: bits would detach the image and give the
    // address of a copy.
    QCOMPARE(druha->constBits() - prva->constBits(), 100 * 4);
    prva->setPixel(0, 0, qRgb(1, 2, 3));
    QCOMPARE(prva->pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(pas.Obrazok.pixel(0, 0), FarbaTvare(0));
    QCOMPARE(TvarKarty(pas, 0, 1)->pixel(0, 0), FarbaTvare(0));
}

void TestPlocha::redrawShowsBacksAndWhiteSquares()
{
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    // The flags are set directly, without OtocKartu or RovnajuSa, so nothing changes on the
    // picture until Kresli runs.
    plocha.Karty[0][0].Najdene = true;
    plocha.Karty[3][4].Najdene = true;
    plocha.Karty[1][1].Otocene = true;
    plocha.Kresli();
    for (auto [dx, dy] : {std::pair{0, 0}, {99, 99}, {50, 0}, {0, 50}}) {
        QCOMPARE(Pixel(podklad, 0, 0, dx, dy), kBiela);
        QCOMPARE(Pixel(podklad, 4, 3, dx, dy), kBiela);
        // Kresli paints the back even on a cell flagged as face up; faces do not survive a full
        // redraw.
        QCOMPARE(Pixel(podklad, 1, 1, dx, dy), kFarbaPozadia);
    }
    // Five columns end at x = 499, so this is the first pixel to the right of the board.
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
    // The file is replaced after the board was built, so a back kept from the constructor would
    // still show the old colour.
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
        // When the constructor throws, the assignment never happens and the destructor of TPlocha
        // does not run. Whatever was acquired up to then must be released by members that are
        // already complete.
        plocha = std::make_unique<TPlocha>(5, &canvas, 1000, 1, pas);
        QFAIL("a board was built without its pictures");
    } catch (const rtl::EFOpenError& e) {
        QCOMPARE(e.Message(), sprava);
    }
    // Nothing was drawn: the failure came before the first card.
    QCOMPARE(podklad, NovyPodklad());
}

void TestPlocha::sameTickSameLayout()
{
    Priecinok priecinok;
    rtl::NastavZdrojTikov([] { return 4242u; });
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    TPlocha prva(9, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    TPlocha druha(9, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
    bool ineAkoPoradie = false;
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            QCOMPARE(druha.Karty[y][x].Oznacenie, prva.Karty[y][x].Oznacenie);
            // Two boards left in cut order would agree as well, so at least one cell has to differ
            // from that order for the comparison to prove anything.
            ineAkoPoradie |= prva.Karty[y][x].Oznacenie != x + 9 * (y % 2);
        }
    QVERIFY(ineAkoPoradie);
}

// The real clock: boards built 20 ms apart in one run are dealt differently. Four boards are
// built, so a chance agreement of two layouts (about one in 10^40 for 9 columns) cannot fail it.
void TestPlocha::realClockDealsAnewEveryBoard()
{
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas(podklad);
    QSet<QString> rozlozenia;
    for (int i = 0; i < 4; ++i) {
        // The pause lets the clock move on, since boards seeded from the same tick get the same
        // layout.
        if (i > 0)
            QTest::qSleep(20);
        const TPlocha plocha(9, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp"));
        QString rozlozenie;
        for (const auto& riadok : plocha.Karty)
            for (const TZaznam& bunka : riadok)
                rozlozenie += QString::number(bunka.Oznacenie) + u' ';
        // Equal layouts collapse into one entry, so a size of 4 means that no two boards agree.
        rozlozenia.insert(rozlozenie);
    }
    QCOMPARE(rozlozenia.size(), 4);
}

namespace {
// A board of 5 columns whose layout is the unshuffled cut: id x + 5 (y mod 2).
struct ZnamaPlocha {
    // Members are built in the order of declaration: the folder with the pictures comes before the
    // board that loads them, and the image before the canvas that draws on it.
    Priecinok priecinok;
    QImage podklad = NovyPodklad();
    TCanvas canvas{podklad};
    TPlocha plocha{5, &canvas, 1000, 1, QStringLiteral("sorvik1.bmp")};
    ZnamaPlocha() { plocha.NacitanieBMP(QStringLiteral("sorvik1.bmp")); plocha.Kresli(); }
};
} // namespace

void TestPlocha::turnIgnoresWhatCannotTurn_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("stav");
    QTest::newRow("column Sirka") << 5 << 0 << "";
    QTest::newRow("row 4") << 0 << 4 << "";
    QTest::newRow("negative column") << -1 << 0 << "";
    QTest::newRow("negative row") << 0 << -1 << "";
    QTest::newRow("face up already") << 2 << 1 << "up";
    QTest::newRow("found") << 2 << 1 << "found";
}

void TestPlocha::turnIgnoresWhatCannotTurn()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, stav);
    ZnamaPlocha z;
    if (stav == QLatin1String("up"))
        z.plocha.OtocKartu(x, y);
    if (stav == QLatin1String("found")) {
        // Setting the flag paints nothing, so the redraw is needed to have the white square in the
        // picture before it is copied.
        z.plocha.Karty[y][x].Najdene = true;
        z.plocha.Kresli();
    }
    const QImage predtym = z.podklad.copy();
    z.plocha.OtocKartu(x, y);
    QCOMPARE(z.podklad, predtym);
    for (const auto& riadok : z.plocha.Karty)
        for (const auto& bunka : riadok)
            QVERIFY(!(bunka.Otocene && bunka.Najdene));
    // A repeated turn neither counts the card twice nor puts it face down again.
    QCOMPARE(z.plocha.PocetOtocenych(), stav == QLatin1String("up") ? 1 : 0);
}

void TestPlocha::twoFaceUpCountsOnlyTwo_data()
{
    QTest::addColumn<int>("hore");
    QTest::addColumn<bool>("dve");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << true;
    QTest::newRow("three") << 3 << false;
}

void TestPlocha::twoFaceUpCountsOnlyTwo()
{
    QFETCH(int, hore);
    QFETCH(bool, dve);
    ZnamaPlocha z;
    // These cards have the ids 0, 1 and 2. OtocKartu accepts a third card, so keeping to two is up
    // to the caller.
    for (int i = 0; i < hore; ++i)
        z.plocha.OtocKartu(i, 0);
    QCOMPARE(z.plocha.OtocEne(), dve);
    // With other than two cards up nothing is compared and nothing changes.
    if (!dve) {
        QVERIFY(!z.plocha.RovnajuSa());
        QCOMPARE(z.plocha.Karty[0][0].Najdene, false);
    }
}

void TestPlocha::matchRemovesThePair()
{
    ZnamaPlocha z;
    z.plocha.OtocKartu(3, 0); // id 3
    QCOMPARE(Pixel(z.podklad, 3, 0), FarbaTvare(3));
    QCOMPARE(Pixel(z.podklad, 3, 2), kFarbaPozadia);
    z.plocha.OtocKartu(3, 2); // id 3 again
    QCOMPARE(Pixel(z.podklad, 3, 2), FarbaTvare(3));
    QVERIFY(z.plocha.OtocEne());
    // RovnajuSa does more than compare: on a match it marks both cells found, clears their face-up
    // flags and paints them white.
    QVERIFY(z.plocha.RovnajuSa());
    for (int y : {0, 2}) {
        QVERIFY(z.plocha.Karty[y][3].Najdene);
        QVERIFY(!z.plocha.Karty[y][3].Otocene);
        QCOMPARE(Pixel(z.podklad, 3, y, 0, 0), kBiela);
        QCOMPARE(Pixel(z.podklad, 3, y, 99, 99), kBiela);
    }
    QVERIFY(!z.plocha.OtocEne());
    QVERIFY(!z.plocha.KoniecHry());

    // Found cells stay white and cannot be turned again.
    z.plocha.OtocKartu(3, 0);
    QCOMPARE(Pixel(z.podklad, 3, 0), kBiela);
    // Takes the remaining nine pairs. Id 7 lies in column 2, rows 1 and 3. The refused turn above
    // must have left nothing face up, or the first pair here would make three cards and RovnajuSa
    // would return false.
    for (int id = 0; id < 10; ++id) {
        if (id == 3)
            continue;
        z.plocha.OtocKartu(id % 5, id / 5);
        z.plocha.OtocKartu(id % 5, id / 5 + 2);
        QVERIFY(z.plocha.RovnajuSa());
        QCOMPARE(z.plocha.KoniecHry(), id == 9);
    }
}

void TestPlocha::mismatchStaysUntilTurnedBack()
{
    ZnamaPlocha z;
    z.plocha.OtocKartu(0, 0); // id 0
    z.plocha.OtocKartu(1, 3); // id 6
    // A mismatch changes nothing, so both faces stay visible until the caller turns them back with
    // OtocSpat.
    QVERIFY(!z.plocha.RovnajuSa());
    QCOMPARE(Pixel(z.podklad, 0, 0), FarbaTvare(0));
    QCOMPARE(Pixel(z.podklad, 1, 3), FarbaTvare(6));
    QVERIFY(z.plocha.OtocEne());
    z.plocha.OtocSpat();
    QCOMPARE(Pixel(z.podklad, 0, 0), kFarbaPozadia);
    QCOMPARE(Pixel(z.podklad, 1, 3), kFarbaPozadia);
    QVERIFY(!z.plocha.OtocEne());
    QVERIFY(!z.plocha.Karty[0][0].Najdene);

    // With nothing face up, turning back draws nothing.
    z.podklad.fill(Qt::black);
    z.plocha.OtocSpat();
    QCOMPARE(z.podklad.pixel(50, 50), qRgb(0, 0, 0));
}

// Drawing goes to QImage only, so a QCoreApplication is enough; a test using widgets or QPixmap
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestPlocha)
#include "tst_plocha.moc"
