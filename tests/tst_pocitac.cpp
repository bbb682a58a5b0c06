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

// The move a tick must give: the same reseed and the same draws, column before row, first
// any unfound cell, then the first draw that the level lets be the second card.
QList<int> OcakavanyTah(Stol& s, quint32 tik)
{
    const TPlocha& p = s.plocha;
    rtl::SetTickSource([tik] { return tik; });
    rtl::Randomize();
    const auto zreb = [&p] {
        const qint32 x = rtl::Random(p.Sirka);
        return rtl::Random(Vyska) * p.Sirka + x;
    };
    int prva = zreb();
    while (s.Bunka(prva).Najdene)
        prva = zreb();
    if (p.Uroven < 1 || p.Uroven > 3)
        return {prva};
    const int polomer = p.Uroven == 1 ? 1000 : p.Sirka / 2 - (p.Uroven == 3 ? 1 : 0);
    const auto smie = [&](int i) {
        return i != prva && !s.Bunka(i).Najdene && !s.Bunka(i).Otocene
               && qAbs(s.Bunka(i).Oznacenie - s.Bunka(prva).Oznacenie) <= polomer;
    };
    int druha = zreb();
    while (!smie(druha))
        druha = zreb();
    return {qMin(prva, druha), qMax(prva, druha)};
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
    void cleanup() { rtl::SetTickSource({}); }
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
    rtl::SetTickSource([this] { return ++tik_; });
}

void TestPocitac::sameTickSameDraws_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QList<int>>("nenajdene");
    QTest::newRow("5 columns, level 1") << 5 << 1 << Rozsah(0, 19);
    QTest::newRow("7 columns, level 2, some found") << 7 << 2 << Rozsah(4, 21);
    QTest::newRow("9 columns, level 3, some found") << 9 << 3 << Rozsah(0, 29);
    QTest::newRow("5 columns, level 0") << 5 << 0 << Rozsah(6, 13);
    QTest::newRow("1 column, level 2") << 1 << 2 << Rozsah(0, 3);
}

void TestPocitac::sameTickSameDraws()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(QList<int>, nenajdene);
    Stol s(sirka, uroven);
    s.Nechaj(nenajdene);
    for (quint32 tik = 1; tik <= 200; ++tik) {
        s.Zakry();
        const QList<int> ocakavany = OcakavanyTah(s, tik);
        s.plocha.Pocitac();
        QCOMPARE(s.Hore(), ocakavany);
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
    rtl::SetTickSource({});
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
