#include "fixtures_okno.h"
#include "unit1.h"

#include <QtTest>

#include <chrono>
#include <set>
#include <thread>

namespace {
// What the player sees during one of the computer's pauses.
struct Pauza {
    int ms = 0;
    QString naTahu;
    int hore = 0;
    int najdene = 0;
    bool obrazSedi = false; // every cell shows its face, its back or white, as its state says
};

bool ObrazSedi(const QImage& obraz)
{
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < Plocha->Sirka; ++x) {
            const TZaznam& b = Plocha->Karty[y][x];
            const QRgb farba = b.Najdene ? kBiela : b.Otocene ? b.Bmp->pixel(50, 50) : kFarbaPozadia;
            if (obraz.pixel(100 * x + 50, 100 * y + 50) != farba)
                return false;
        }
    return true;
}

// Every id outside `ids` found, and the board drawn so.
void NechajIds(const std::set<int>& ids)
{
    for (auto& riadok : Plocha->Karty)
        for (TZaznam& bunka : riadok)
            bunka.Najdene = ids.count(bunka.Oznacenie) == 0;
    Plocha->Kresli();
}

// Returns within the first few milliseconds after `faza` ms past a whole second of the
// monotonic clock, the clock that the event loop's timers count by.
void CakajNaFazu(int faza)
{
    using namespace std::chrono;
    for (;;) {
        const int teraz = int(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 1000);
        const int zostava = (faza - teraz + 1000) % 1000;
        if (zostava == 0 || zostava > 995)
            return;
        std::this_thread::sleep_for(milliseconds(zostava > 3 ? zostava - 2 : 0));
    }
}

std::set<int> Vsetky(int sirka)
{
    std::set<int> ids;
    for (int id = 0; id < 2 * sirka; ++id)
        ids.insert(id);
    return ids;
}
} // namespace

class TestKrokPC : public TestOkna {
    Q_OBJECT
public:
    TestKrokPC() : TestOkna(Okno::Skryte) {}

private slots:
    void init();
    void cleanup();
    void computerMovesAgainAfterEveryPair_data();
    void computerMovesAgainAfterEveryPair();
    void computerTurnFollowsOutcomeTable_data();
    void computerTurnFollowsOutcomeTable();
    void noMoveWithoutUnfoundPair_data();
    void noMoveWithoutUnfoundPair();
    void damagedBoardEndsTheTurn_data();
    void damagedBoardEndsTheTurn();
    void timeOutAtTheTickThatReachesInterval_data();
    void timeOutAtTheTickThatReachesInterval();
    void timeOutTable_data();
    void timeOutTable();
    void countPastIntervalWraps_data();
    void countPastIntervalWraps();
    void timeOutAfterGameOverOnlyStopsTheClock_data();
    void timeOutAfterGameOverOnlyStopsTheClock();
    void realTimerBreaksOffAMoveAtTheLimit();
    void wholeGameAgainstComputer_data();
    void wholeGameAgainstComputer();

private:
    void Hra(int hraci, int sirka, int uroven, const std::set<int>& ids);
    void Tikaj(int kolko);

    QList<Pauza> pauzyPC_; // what the player saw in each pause
    quint32 tik_ = 0;
};

void TestKrokPC::init()
{
    TestOkna::init();
    pauzyPC_.clear();
    tik_ = 0;
    rtl::NastavZdrojTikov([this] { return ++tik_; });
    okno::NastavPauzu([this](int ms) {
        pauzyPC_ << Pauza{ms, okno_->ui.Label8->text(), Plocha->PocetOtocenych(),
                        Plocha->PocetNajdenych(), ObrazSedi(okno_->ui.Image4->Obrazok())};
    });
}

void TestKrokPC::cleanup()
{
    TestOkna::cleanup();
    QVERIFY(chyby_.isEmpty());
}

// A game in progress as the window holds it, with only the pairs of `ids` left in play.
void TestKrokPC::Hra(int hraci, int sirka, int uroven, const std::set<int>& ids)
{
    Plocha = std::make_unique<TPlocha>(sirka, okno_->ui.Image4->Canvas(), 1000, uroven,
                                       QStringLiteral("sorvik1.bmp"));
    NechajIds(ids);
    Hraci = hraci;
    Sirka = sirka;
    Uroven = uroven;
    Interval = Narocnost(uroven)->Interval;
    Cas = Narocnost(uroven)->Cas;
}

void TestKrokPC::Tikaj(int kolko)
{
    for (int i = 0; i < kolko; ++i)
        okno_->Timer1Timer();
}

void TestKrokPC::computerMovesAgainAfterEveryPair_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<std::set<int>>("ids");
    // Ids whose windows hold nothing but the partner: every move is a match.
    QTest::newRow("9 columns, level 3") << 9 << 3 << std::set<int>{0, 8, 17};
    QTest::newRow("5 columns, level 2") << 5 << 2 << std::set<int>{0, 9};
    QTest::newRow("7 columns, level 1, one pair") << 7 << 1 << std::set<int>{13};
    QTest::newRow("level 0, one pair") << 5 << 0 << std::set<int>{4};
    QTest::newRow("level 3 on one column") << 1 << 3 << std::set<int>{1};
}

void TestKrokPC::computerMovesAgainAfterEveryPair()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(std::set<int>, ids);
    Hra(1, sirka, uroven, ids);
    Skore2 = 4;
    okno_->KrokPC();
    const int parov = int(ids.size());
    QCOMPARE(pauzyPC_.size(), parov);
    for (int i = 0; i < parov; ++i) {
        QCOMPARE(pauzyPC_[i].ms, 1000);
        QCOMPARE(pauzyPC_[i].naTahu, QStringLiteral("Počítač"));
        QCOMPARE(pauzyPC_[i].hore, 0);
        QCOMPARE(pauzyPC_[i].najdene, 4 * sirka - 2 * (parov - 1 - i));
        QVERIFY(pauzyPC_[i].obrazSedi);
    }
    QCOMPARE(Skore2, 4 + parov);
    QCOMPARE(okno_->ui.Label6->text(), rtl::IntToStr(4 + parov));
    QVERIFY(Plocha->KoniecHry());
    QVERIFY(KtoHra);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(spravy_.isEmpty());
}

void TestKrokPC::computerTurnFollowsOutcomeTable_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<std::set<int>>("ids");
    QTest::newRow("5 columns, level 1, two pairs") << 5 << 1 << std::set<int>{0, 1};
    QTest::newRow("7 columns, level 2, full board") << 7 << 2 << Vsetky(7);
    QTest::newRow("9 columns, level 3, full board") << 9 << 3 << Vsetky(9);
    QTest::newRow("level 0, three pairs") << 5 << 0 << std::set<int>{2, 5, 8};
    QTest::newRow("level 3 on one column") << 1 << 3 << std::set<int>{0, 1};
}

// A match keeps the computer moving, a mismatch or the last pair ends its turn with player
// 1 on turn; every move pauses 1000 ms showing the two cards or the pair just cleared.
void TestKrokPC::computerTurnFollowsOutcomeTable()
{
    QFETCH(int, sirka);
    QFETCH(int, uroven);
    QFETCH(std::set<int>, ids);
    std::set<bool> konce;
    for (int beh = 0; beh < 40; ++beh) {
        Hra(1, sirka, uroven, ids);
        pauzyPC_.clear();
        Skore2 = 0;
        Caption(okno_->ui.Label6, QStringLiteral("0"));
        KtoHra = false;
        okno_->KrokPC();
        const bool koniec = Plocha->KoniecHry();
        konce.insert(koniec);
        QCOMPARE(pauzyPC_.size(), Skore2 + (koniec ? 0 : 1));
        int najdene = 4 * sirka - 2 * int(ids.size());
        for (const Pauza& p : pauzyPC_) {
            QCOMPARE(p.ms, 1000);
            QCOMPARE(p.naTahu, QStringLiteral("Počítač"));
            QVERIFY(p.obrazSedi);
            QVERIFY((p.hore == 2 && p.najdene == najdene) || (p.hore == 0 && p.najdene == najdene + 2));
            najdene = p.najdene;
        }
        QCOMPARE(Plocha->PocetOtocenych(), 0);
        QCOMPARE(okno_->ui.Label6->text(), rtl::IntToStr(Skore2));
        QVERIFY(KtoHra);
        QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    }
    if (ids.size() <= 3)
        QCOMPARE(konce, (std::set<bool>{false, true}));
}

void TestKrokPC::noMoveWithoutUnfoundPair_data()
{
    QTest::addColumn<bool>("doska");
    QTest::newRow("every card found") << true;
    QTest::newRow("no board") << false;
}

// The turn ends at once with player 1 on turn, so the game cannot stay with a computer that
// has nothing to turn.
void TestKrokPC::noMoveWithoutUnfoundPair()
{
    QFETCH(bool, doska);
    Hra(1, 5, 1, {});
    if (!doska)
        Plocha.reset();
    Skore2 = 3;
    okno_->KrokPC();
    QVERIFY(KtoHra);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(pauzyPC_.isEmpty());
    QCOMPARE(Skore2, 3);
}

void TestKrokPC::damagedBoardEndsTheTurn_data()
{
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("hore");
    QTest::newRow("level 1, a card whose partner is found") << 1 << 0;
    QTest::newRow("level 0, a card whose partner is found") << 0 << 0;
    QTest::newRow("level 2, every unfound card but one up") << 2 << 3;
}

// Boards no game reaches: the computer turns what it can, turns it back and hands the turn
// over instead of trying for ever.
void TestKrokPC::damagedBoardEndsTheTurn()
{
    QFETCH(int, uroven);
    QFETCH(int, hore);
    Hra(1, 5, uroven, {0, 1});
    QList<TZaznam*> vHre;
    for (auto& riadok : Plocha->Karty)
        for (TZaznam& bunka : riadok)
            if (!bunka.Najdene)
                vHre << &bunka;
    for (int i = 0; hore == 0 && i < 3; ++i)
        vHre[i]->Najdene = true; // one card left whose partner is found
    for (int i = 0; i < hore; ++i)
        vHre[i]->Otocene = true;
    okno_->KrokPC();
    QVERIFY(pauzyPC_.isEmpty());
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(KtoHra);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
}

void TestKrokPC::timeOutAtTheTickThatReachesInterval_data()
{
    QTest::addColumn<int>("uroven");
    QTest::newRow("30 s") << 1;
    QTest::newRow("15 s") << 2;
    QTest::newRow("5 s") << 3;
}

// Player 2 of two lets the time run out with one card up.
void TestKrokPC::timeOutAtTheTickThatReachesInterval()
{
    QFETCH(int, uroven);
    Hra(2, 5, uroven, Vsetky(5));
    KtoHra = false;
    Plocha->OtocKartu(2, 1);
    okno_->Timer1->SetEnabled(true);
    for (int s = 1; s < Interval; ++s) {
        okno_->Timer1Timer();
        QCOMPARE(int(Sekundy), s);
        QCOMPARE(okno_->ui.Label1->text(), rtl::IntToStr(s));
        QVERIFY(okno_->Timer1->Enabled());
        QVERIFY(!KtoHra);
        QVERIFY(Plocha->Karty[1][2].Otocene);
    }
    okno_->Timer1Timer();
    QCOMPARE(int(Sekundy), 0);
    QCOMPARE(okno_->ui.Label1->text(), QStringLiteral("0"));
    QVERIFY(!okno_->Timer1->Enabled());
    QVERIFY(KtoHra);
    QVERIFY(!Plocha->Karty[1][2].Otocene);
    QCOMPARE(okno_->ui.Image4->Obrazok().pixel(250, 150), kFarbaPozadia);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(pauzyPC_.isEmpty());
}

void TestKrokPC::timeOutTable_data()
{
    QTest::addColumn<int>("hraci");
    QTest::addColumn<bool>("hral1");
    QTest::addColumn<int>("pocitacovychParov");
    QTest::newRow("against the computer, player 1") << 1 << true << 3;
    QTest::newRow("two players, player 1") << 2 << true << 3;
    QTest::newRow("two players, player 2") << 2 << false << 0;
}

// The computer's moves that a time-out starts always find a pair here, the last one too; the
// time-out still shows no result.
void TestKrokPC::timeOutTable()
{
    QFETCH(int, hraci);
    QFETCH(bool, hral1);
    QFETCH(int, pocitacovychParov);
    Hra(hraci, 9, 3, {0, 8, 17});
    KtoHra = hral1;
    Skore2 = 2;
    Caption(okno_->ui.Label6, QStringLiteral("2"));
    Sekundy = quint8(Interval - 1);
    okno_->Timer1->SetEnabled(true);
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x)
            if (Plocha->Karty[y][x].Oznacenie == 8 && Plocha->PocetOtocenych() == 0)
                Plocha->OtocKartu(x, y);
    okno_->Timer1Timer();
    QCOMPARE(pauzyPC_.size(), pocitacovychParov);
    for (const Pauza& p : pauzyPC_)
        QCOMPARE(p.hore, 0);
    QCOMPARE(Skore2, 2 + pocitacovychParov);
    QCOMPARE(okno_->ui.Label6->text(), rtl::IntToStr(Skore2));
    QCOMPARE(Plocha->KoniecHry(), pocitacovychParov > 0);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(KtoHra);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QCOMPARE(okno_->ui.Label1->text(), QStringLiteral("0"));
    QVERIFY(!okno_->Timer1->Enabled());
    QVERIFY(spravy_.isEmpty());
}

void TestKrokPC::countPastIntervalWraps_data()
{
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("zaciatok");
    QTest::addColumn<int>("tikov");
    QTest::newRow("5 s, from 10") << 3 << 10 << 251;
    QTest::newRow("5 s, from 5") << 3 << 5 << 256;
    QTest::newRow("30 s, from 255") << 1 << 255 << 31;
    QTest::newRow("15 s, from 14") << 2 << 14 << 1;
}

// A count already at or past the limit, as a load in the middle of a move leaves it, runs on
// through 255 and 0 and breaks the move off when it reaches the limit again.
void TestKrokPC::countPastIntervalWraps()
{
    QFETCH(int, uroven);
    QFETCH(int, zaciatok);
    QFETCH(int, tikov);
    Hra(2, 5, uroven, Vsetky(5));
    KtoHra = false;
    Sekundy = quint8(zaciatok);
    okno_->Timer1->SetEnabled(true);
    for (int i = 1; i < tikov; ++i) {
        okno_->Timer1Timer();
        QCOMPARE(int(Sekundy), (zaciatok + i) % 256);
        QCOMPARE(okno_->ui.Label1->text(), rtl::IntToStr((zaciatok + i) % 256));
        QVERIFY(!KtoHra);
    }
    okno_->Timer1Timer();
    QVERIFY(KtoHra);
    QCOMPARE(int(Sekundy), 0);
    QVERIFY(!okno_->Timer1->Enabled());
}

void TestKrokPC::timeOutAfterGameOverOnlyStopsTheClock_data()
{
    QTest::addColumn<int>("hraci");
    QTest::addColumn<bool>("ktoHra");
    QTest::addColumn<bool>("doska");
    QTest::newRow("against the computer, player 1") << 1 << true << true;
    QTest::newRow("two players, player 1") << 2 << true << true;
    QTest::newRow("two players, player 2") << 2 << false << true;
    QTest::newRow("no board") << 1 << true << false;
}

// A press on the finished board starts the timer; the limit passing stops it and sets the count
// back to 0, but neither hands the turn over nor starts the computer.
void TestKrokPC::timeOutAfterGameOverOnlyStopsTheClock()
{
    QFETCH(int, hraci);
    QFETCH(bool, ktoHra);
    QFETCH(bool, doska);
    Hra(hraci, 5, 3, {});
    if (!doska)
        Plocha.reset();
    KtoHra = ktoHra;
    Skore1 = 6;
    Skore2 = 4;
    Caption(okno_->ui.Label8, QStringLiteral("Hráč 2"));
    Sekundy = quint8(Interval - 2);
    okno_->Timer1->SetEnabled(true);
    Tikaj(1);
    QCOMPARE(int(Sekundy), Interval - 1);
    QVERIFY(okno_->Timer1->Enabled());
    Tikaj(1);
    QCOMPARE(int(Sekundy), 0);
    QCOMPARE(okno_->ui.Label1->text(), QStringLiteral("0"));
    QVERIFY(!okno_->Timer1->Enabled());
    QCOMPARE(KtoHra, ktoHra);
    QCOMPARE(Skore1, 6);
    QCOMPARE(Skore2, 4);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 2"));
    QVERIFY(pauzyPC_.isEmpty());
    QVERIFY(spravy_.isEmpty());
}

// The timer's own ticks, through the window's connection: player 2's press with a limit of three
// seconds is broken off three seconds later, every tick a whole second after the last to within
// a few milliseconds. The press falls just after a whole second of the monotonic clock, where a
// coarse timer would bring its ticks 30 ms early.
void TestKrokPC::realTimerBreaksOffAMoveAtTheLimit()
{
    Hra(2, 5, 3, Vsetky(5));
    Interval = 3;
    KtoHra = false;
    okno_->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    QElapsedTimer hodiny;
    QList<qint64> tiky;
    const auto spojenie = connect(okno_->Timer1, &TTimer::OnTimer, this, [&] { tiky << hodiny.elapsed(); });
    CakajNaFazu(30);
    hodiny.start();
    QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, QPoint(150, 250));
    QTest::mouseRelease(okno_->ui.Image4, Qt::LeftButton, {}, QPoint(150, 250));
    QVERIFY(Plocha->Karty[2][1].Otocene);
    QVERIFY(okno_->Timer1->Enabled());
    QTRY_VERIFY_WITH_TIMEOUT(KtoHra, 6000);
    disconnect(spojenie);
    QCOMPARE(tiky.size(), 3);
    for (int i = 0; i < tiky.size(); ++i)
        QVERIFY2(tiky[i] >= 1000 * (i + 1) && tiky[i] < 1000 * (i + 1) + 500,
                 qPrintable(QStringLiteral("tick %1 after %2 ms").arg(i + 1).arg(tiky[i])));
    QVERIFY(!Plocha->Karty[2][1].Otocene);
    QCOMPARE(okno_->ui.Label1->text(), QStringLiteral("0"));
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(!okno_->Timer1->Enabled());
}

void TestKrokPC::wholeGameAgainstComputer_data()
{
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QString>("velkost");
    QTest::addColumn<bool>("poslednyPocitac");
    for (int uroven : {1, 2, 3})
        for (const char* velkost : {"RadioButton6", "RadioButton7", "RadioButton8"})
            for (bool pocitac : {false, true})
                QTest::addRow("level %d, %s, last pair by the %s", uroven, velkost, pocitac ? "computer" : "player")
                    << uroven << QString::fromLatin1(velkost) << pocitac;
}

// Through "Nová hra" and the mouse, the computer answering inside the release. For the player
// to find the last pair, the player misses once and then finds every pair; for the computer to
// find it, the player finds a pair every third move and misses whenever two pairs are left.
// The game ends with one result message and player 1 on turn.
void TestKrokPC::wholeGameAgainstComputer()
{
    QFETCH(int, uroven);
    QFETCH(QString, velkost);
    QFETCH(bool, poslednyPocitac);
    okno_->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    okno_->ui.RadioButton1->setChecked(true);
    okno_->ui.ScrollBar1->setValue(uroven);
    okno_->findChild<QRadioButton*>(velkost)->setChecked(true);
    QTest::mouseClick(okno_->ui.Button1, Qt::LeftButton);
    const int cas = Cas;
    const auto klikni = [this](QPoint bunka) {
        const QPoint bod(100 * bunka.x() + 50, 100 * bunka.y() + 50);
        QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, bod);
        QTest::mouseRelease(okno_->ui.Image4, Qt::LeftButton, {}, bod);
    };
    bool posledny = false; // whether the player's last move found the last pair
    for (int tah = 0; tah < 1000 && !Plocha->KoniecHry(); ++tah) {
        QVERIFY(KtoHra);
        QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
        QList<QPoint> volne;
        for (int y = 0; y < Vyska; ++y)
            for (int x = 0; x < Sirka; ++x)
                if (!Plocha->Karty[y][x].Najdene)
                    volne << QPoint(x, y);
        const bool najdi = poslednyPocitac ? tah % 3 == 0 && volne.size() > 4 : tah > 0 || volne.size() == 2;
        const auto id = [](QPoint b) { return Plocha->Karty[b.y()][b.x()].Oznacenie; };
        QPoint druha = volne[1];
        for (QPoint b : volne)
            if ((id(b) == id(volne[0])) == najdi && b != volne[0])
                druha = b;
        const int skore2 = Skore2;
        klikni(volne[0]);
        klikni(druha);
        posledny = Plocha->KoniecHry() && Skore2 == skore2;
    }
    QVERIFY(Plocha->KoniecHry());
    QCOMPARE(!posledny, poslednyPocitac);
    QCOMPARE(Skore1 + Skore2, 2 * Sirka);
    QCOMPARE(okno_->ui.Label6->text(), rtl::IntToStr(Skore2));
    QCOMPARE(spravy_.size(), 1);
    QVERIFY(KtoHra);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    for (const Pauza& p : pauzyPC_)
        QCOMPARE(p.ms, p.naTahu == QStringLiteral("Počítač") ? 1000 : cas);
}

QTEST_MAIN(TestKrokPC)
#include "tst_krokpc.moc"
