#include "fixtures.h"
#include "hraunit.h"
#include "rtl.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

namespace {
// A board of known layout: the cells in reading order carry ids 0, 0, 1, 1, 2, 2, ...
// so a pair lies side by side; `nenajdene` lists the cells (reading-order index) still in
// play, every other cell is found.
struct Stol {
    Priecinok priecinok;
    QImage podklad{902, 400, QImage::Format_RGB32};
    TCanvas canvas{podklad};
    TPlocha plocha;

    Stol(qint32 sirka, qint32 uroven)
        : plocha(sirka, &canvas, 1000, uroven, QStringLiteral("sorvik1.bmp"))
    {
        for (int i = 0; i < Vyska * sirka; ++i)
            Bunka(i).Oznacenie = i / 2;
    }
    TZaznam& Bunka(int i) { return plocha.Karty[i / plocha.Sirka][i % plocha.Sirka]; }
    void Nechaj(const QList<int>& nenajdene)
    {
        for (int i = 0; i < Vyska * plocha.Sirka; ++i)
            Bunka(i).Najdene = !nenajdene.contains(i);
    }
    void NechajIds(const std::set<int>& ids)
    {
        for (int i = 0; i < Vyska * plocha.Sirka; ++i)
            Bunka(i).Najdene = ids.count(Bunka(i).Oznacenie) == 0;
    }
    // The face-up cells by reading-order index, ascending.
    QList<int> Hore()
    {
        QList<int> hore;
        for (int i = 0; i < Vyska * plocha.Sirka; ++i)
            if (Bunka(i).Otocene)
                hore << i;
        return hore;
    }
    void Zakry()
    {
        for (int i = 0; i < Vyska * plocha.Sirka; ++i)
            Bunka(i).Otocene = false;
    }
};

QList<int> Rozsah(int od, int po)
{
    QList<int> r;
    for (int i = od; i <= po; ++i)
        r << i;
    return r;
}

// Golden draws: the cells the computer turns at the ticks 1 .. 6 and at the last tick before
// the count wraps, recorded once from the game. Each obeys its level: at level 2 the two ids lie
// at most Sirka div 2 apart, at level 3 one less, a level outside 1 .. 3 turns one card, and only
// cells in play turn. The generator, the order of the draws (column before row) and the rule
// for the second card each change them.
const QList<quint32>& Tiky()
{
    static const QList<quint32> tiky{1u, 2u, 3u, 4u, 5u, 6u, 4294967295u};
    return tiky;
}

double ChiKvadrat(const std::map<QList<int>, int>& pocty, int kategorii, double ocakavane)
{
    double chi = 0;
    for (const auto& [k, n] : pocty)
        chi += (n - ocakavane) * (n - ocakavane) / ocakavane;
    chi += (kategorii - int(pocty.size())) * ocakavane; // categories never drawn
    return chi;
}
} // namespace

class TestPocitac : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { rtl::NastavZdrojTikov({}); }
    void sameTickSameDraws_data();
    void sameTickSameDraws();
    void idWindowByLevel_data();
    void idWindowByLevel();
    void onePairLeftAtEveryLevel_data();
    void onePairLeftAtEveryLevel();
    void levelOutsideTurnsOneCard_data();
    void levelOutsideTurnsOneCard();
    void damagedBoardsEndTheMove_data();
    void damagedBoardsEndTheMove();
    void firstCardSpreadsEvenly();
    void secondCardSpreadsEvenlyAtLevel1();
    void realClockVariesTheMoves();

private:
    quint32 tik_ = 0;
};

// Every call reseeds from the clock, so the tick alone decides the move.
void TestPocitac::init()
{
    tik_ = 0;
    rtl::NastavZdrojTikov([this] { return ++tik_; });
}

void TestPocitac::sameTickSameDraws_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QList<int>>("nenajdene");
    QTest::addColumn<QList<QList<int>>>("tahy");
    QTest::newRow("5 columns, level 1") << 5 << 1 << Rozsah(0, 19)
        << QList<QList<int>>{{17, 18}, {2, 15}, {2, 18}, {2, 19}, {1, 19}, {1, 19}, {0, 14}};
    QTest::newRow("7 columns, level 2, some found") << 7 << 2 << Rozsah(4, 21)
        << QList<QList<int>>{{7, 8}, {15, 21}, {13, 17}, {18, 19}, {8, 11}, {5, 7}, {19, 20}};
    QTest::newRow("9 columns, level 3, some found") << 9 << 3 << Rozsah(0, 29)
        << QList<QList<int>>{{0, 1}, {2, 3}, {2, 4}, {1, 4}, {1, 4}, {2, 7}, {0, 7}};
    QTest::newRow("5 columns, level 0") << 5 << 0 << Rozsah(6, 13)
        << QList<QList<int>>{{11}, {7}, {12}, {13}, {6}, {12}, {13}};
    QTest::newRow("1 column, level 2") << 1 << 2 << Rozsah(0, 3)
        << QList<QList<int>>{{2, 3}, {0, 1}, {0, 1}, {2, 3}, {0, 1}, {2, 3}, {0, 1}};
}

// Each tick gives its golden move, and gives it again when it comes back.
void TestPocitac::sameTickSameDraws()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(QList<int>, nenajdene);
    QFETCH(QList<QList<int>>, tahy);
    Stol s(sirka, uroven);
    s.Nechaj(nenajdene);
    for (int opakovanie = 0; opakovanie < 2; ++opakovanie)
        for (int k = 0; k < Tiky().size(); ++k) {
            const quint32 tik = Tiky()[k];
            rtl::NastavZdrojTikov([tik] { return tik; });
            s.Zakry();
            s.plocha.Pocitac();
            QCOMPARE(s.Hore(), tahy[k]);
        }
}

void TestPocitac::idWindowByLevel_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("znacka");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("po");
    QTest::newRow("5 columns, level 3, around 4") << 5 << 3 << 4 << 3 << 5;
    QTest::newRow("5 columns, level 2, around 0") << 5 << 2 << 0 << 0 << 2;
    QTest::newRow("5 columns, level 2, around 5") << 5 << 2 << 5 << 3 << 7;
    QTest::newRow("7 columns, level 2, around 6") << 7 << 2 << 6 << 3 << 9;
    QTest::newRow("7 columns, level 3, around 13") << 7 << 3 << 13 << 11 << 13;
    QTest::newRow("9 columns, level 2, around 17") << 9 << 2 << 17 << 13 << 17;
    QTest::newRow("9 columns, level 3, around 9") << 9 << 3 << 9 << 6 << 12;
    QTest::newRow("3 columns, level 3, around 2") << 3 << 3 << 2 << 2 << 2;
    QTest::newRow("1 column, level 2, around 1") << 1 << 2 << 1 << 1 << 1;
}

// With the ids of the window and two more on each side in play: whenever a card of id
// `znacka` is up, the other card's id lies in od..po, and each id of od..po turns up there.
// The window is symmetric, so it holds whichever of the two was drawn first.
void TestPocitac::idWindowByLevel()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(int, znacka);
    QFETCH(int, od);
    QFETCH(int, po);
    Stol s(sirka, uroven);
    std::set<int> vHre;
    for (int id = qMax(0, od - 2); id <= qMin(2 * sirka - 1, po + 2); ++id)
        vHre.insert(id);
    s.NechajIds(vHre);
    std::set<int> videne;
    for (int i = 0; i < 1500; ++i) {
        s.Zakry();
        s.plocha.Pocitac();
        const QList<int> hore = s.Hore();
        QCOMPARE(hore.size(), 2);
        const int a = s.Bunka(hore[0]).Oznacenie;
        const int b = s.Bunka(hore[1]).Oznacenie;
        QVERIFY(!s.Bunka(hore[0]).Najdene && !s.Bunka(hore[1]).Najdene);
        for (const auto& [ja, druhy] : {std::pair{a, b}, std::pair{b, a}}) {
            if (ja != znacka)
                continue;
            QVERIFY2(druhy >= od && druhy <= po, qPrintable(QString::number(druhy)));
            videne.insert(druhy);
        }
    }
    QCOMPARE(int(videne.size()), po - od + 1);
}

void TestPocitac::onePairLeftAtEveryLevel_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    for (int sirka : {5, 7, 9})
        for (int uroven : {1, 2, 3})
            QTest::addRow("%d columns, level %d", sirka, uroven) << sirka << uroven;
    QTest::newRow("1 column, level 1") << 1 << 1;
    QTest::newRow("1 column, level 2") << 1 << 2;
}

void TestPocitac::onePairLeftAtEveryLevel()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    Stol s(sirka, uroven);
    for (int id = 0; id < 2 * sirka; ++id) {
        s.NechajIds({id});
        s.Zakry();
        s.plocha.Pocitac();
        QCOMPARE(s.Hore(), (QList<int>{2 * id, 2 * id + 1}));
        QVERIFY(s.plocha.OtocEne());
    }
}

void TestPocitac::levelOutsideTurnsOneCard_data()
{
    QTest::addColumn<int>("uroven");
    QTest::newRow("level 0") << 0;
    QTest::newRow("level 4") << 4;
    QTest::newRow("level -1") << -1;
    QTest::newRow("level 1000") << 1000;
}

void TestPocitac::levelOutsideTurnsOneCard()
{
    QFETCH(int, uroven);
    Stol s(7, uroven);
    s.Nechaj(Rozsah(0, 9));
    for (int i = 0; i < 50; ++i) {
        s.Zakry();
        s.plocha.Pocitac();
        const QList<int> hore = s.Hore();
        QCOMPARE(hore.size(), 1);
        QVERIFY(hore[0] <= 9);
        QVERIFY(!s.plocha.OtocEne());
    }
}

void TestPocitac::damagedBoardsEndTheMove_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QList<int>>("nenajdene");
    QTest::addColumn<QList<int>>("hore");
    QTest::addColumn<int>("ocakavaneHore");
    QTest::newRow("every card found") << 5 << 1 << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("every card found, level 3") << 9 << 3 << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("level 3 on one column") << 1 << 3 << Rozsah(0, 3) << QList<int>{} << 1;
    QTest::newRow("a card whose partner is found") << 5 << 1 << QList<int>{7} << QList<int>{} << 1;
    QTest::newRow("a card whose partner is found, level 2") << 9 << 2 << QList<int>{35} << QList<int>{} << 1;
    QTest::newRow("three up, one down") << 5 << 2 << Rozsah(0, 3) << QList<int>{0, 1, 2} << 4;
    QTest::newRow("every unfound card up") << 5 << 1 << Rozsah(0, 3) << Rozsah(0, 3) << 4;
}

// Boards no game reaches, as a damaged saved game could describe them: the move ends with
// what could be turned instead of drawing for ever.
void TestPocitac::damagedBoardsEndTheMove()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(QList<int>, nenajdene);
    QFETCH(QList<int>, hore);
    QFETCH(int, ocakavaneHore);
    Stol s(sirka, uroven);
    s.Nechaj(nenajdene);
    for (int i = 0; i < 20; ++i) {
        s.Zakry();
        for (int j : hore)
            s.Bunka(j).Otocene = true;
        s.plocha.Pocitac();
        QCOMPARE(s.Hore().size(), ocakavaneHore);
        for (int j : s.Hore())
            QVERIFY(!s.Bunka(j).Najdene);
    }
}

// Eight cards in play spread over the board; a level without a second card shows the first.
// The bound lies far in the tail of chi-square with 7 degrees of freedom; a rule that skips
// a cell or favours one adds hundreds.
void TestPocitac::firstCardSpreadsEvenly()
{
    Stol s(5, 0);
    const QList<int> vHre{0, 1, 6, 7, 12, 13, 18, 19};
    s.Nechaj(vHre);
    std::map<QList<int>, int> pocty;
    const int pokusov = 200 * vHre.size();
    for (int i = 0; i < pokusov; ++i) {
        s.Zakry();
        s.plocha.Pocitac();
        ++pocty[s.Hore()];
    }
    for (const auto& [hore, n] : pocty) {
        QCOMPARE(hore.size(), 1);
        QVERIFY(vHre.contains(hore[0]));
    }
    const double chi = ChiKvadrat(pocty, vHre.size(), 200);
    QVERIFY2(chi < 25, qPrintable(QString::number(chi)));
}

// At level 1 each unordered pair of cards in play is equally likely: the first card is
// uniform and the second uniform over the rest, whatever the ids. A second card that avoids
// the partner, or seeks it, leaves some pairs empty. Chi-square, 27 degrees of freedom.
void TestPocitac::secondCardSpreadsEvenlyAtLevel1()
{
    Stol s(5, 1);
    const QList<int> vHre{0, 1, 6, 7, 12, 13, 18, 19};
    s.Nechaj(vHre);
    std::map<QList<int>, int> pocty;
    const int dvojic = vHre.size() * (vHre.size() - 1) / 2;
    for (int i = 0; i < 200 * dvojic; ++i) {
        s.Zakry();
        s.plocha.Pocitac();
        ++pocty[s.Hore()];
    }
    for (const auto& [hore, n] : pocty) {
        QCOMPARE(hore.size(), 2);
        QVERIFY(vHre.contains(hore[0]) && vHre.contains(hore[1]));
    }
    const double chi = ChiKvadrat(pocty, dvojic, 200);
    QVERIFY2(chi < 60, qPrintable(QString::number(chi)));
}

// The real clock: turns of the computer 20 ms apart do not all turn the same two cards. Eight
// turns on a full 9-column board at level 1 agree by chance about once in 630^7.
void TestPocitac::realClockVariesTheMoves()
{
    rtl::NastavZdrojTikov({});
    Stol s(9, 1);
    s.Nechaj(Rozsah(0, 35));
    std::set<QList<int>> tahy;
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            QTest::qSleep(20);
        s.Zakry();
        s.plocha.Pocitac();
        tahy.insert(s.Hore());
    }
    QVERIFY2(tahy.size() > 1, "every turn of the computer made the same draws");
}

QTEST_GUILESS_MAIN(TestPocitac)
#include "tst_pocitac.moc"
