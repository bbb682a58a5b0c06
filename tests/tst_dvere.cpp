// Every box, dialog and menu of the window opens through its one door: while it is open no
// command runs and the move clock stands still, for as long as a player reads or types. The
// table holds one row for each way one opens; a new box is covered by adding its row.
#include "dvere.h"
#include "fixtures_okno.h"
#include "pauza.h"
#include "pomoc.h"
#include "vlastne_fotky.h"
#include "volby_hraca.h"
#include "vysledky_okno.h"

#include <QDialog>
#include <QMenu>
#include <QtTest>

using Otvorenie = std::function<void(TForm1&)>;
Q_DECLARE_METATYPE(Otvorenie)

class TestDvere : public TestOkna {
    Q_OBJECT
public:
    // The boxes are the real ones; only the error report is recorded until a row wants it.
    TestDvere() : TestOkna(Okno::Ukazane, false) {}

private slots:
    void cleanup();
    void everyBoxStopsTheClockAndShutsTheGate_data();
    void everyBoxStopsTheClockAndShutsTheGate();
    void helpStopsTheClockOnlyWhileActive();
    void afterThePauseNeitherDuringItNorBehindTheGate();

private:
    // A game of two at "Ťažká" with its first card up: the clock runs.
    void TahBezi();
};

void TestDvere::cleanup()
{
    okno::NastavPozorovatela({});
    TestOkna::cleanup();
}

void TestDvere::TahBezi()
{
    NovaHra(okno_->ui.RadioButton2, 3, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    Klikni(Miesto(0, 0));
    QVERIFY(okno_->Timer1->Enabled());
    QCOMPARE(int(Sekundy), 0);
}

void TestDvere::everyBoxStopsTheClockAndShutsTheGate_data()
{
    QTest::addColumn<Otvorenie>("otvor");
    QTest::addColumn<QString>("trieda");
    QTest::newRow("message box") << Otvorenie([](TForm1&) { ShowMessage(QStringLiteral("Správa")); })
                                 << "QMessageBox";
    QTest::newRow("error report") << Otvorenie([](TForm1&) {
        SetChybovaSprava({});
        ChybovaSprava(QStringLiteral("Chyba"));
    }) << "QMessageBox";
    QTest::newRow("save dialog") << Otvorenie([](TForm1& o) { o.ui.Button2->click(); }) << "QFileDialog";
    QTest::newRow("load dialog") << Otvorenie([](TForm1& o) { o.ui.Button3->click(); }) << "QFileDialog";
    QTest::newRow("card set's menu") << Otvorenie([](TForm1& o) {
        o.findChild<TVlastneFotky*>()->Ponuka(0, o.mapToGlobal(QPoint(0, 0)));
    }) << "QMenu";
    QTest::newRow("question") << Otvorenie([](TForm1&) { Otazka(QStringLiteral("Otázka?")); })
                              << "QMessageBox";
    QTest::newRow("opponent's menu") << Otvorenie([](TForm1& o) {
        o.findChild<TVolbyHraca*>()->PonukaSupera(o.mapToGlobal(QPoint(0, 0)));
    }) << "QMenu";
    QTest::newRow("move time's menu") << Otvorenie([](TForm1& o) {
        o.findChild<TVolbyHraca*>()->PonukaCasu(o.mapToGlobal(QPoint(0, 0)));
    }) << "QMenu";
    QTest::newRow("results window") << Otvorenie([](TForm1& o) { UkazVysledky(&o); }) << "TOknoVysledkov";
    QTest::newRow("photo dialog") << Otvorenie([](TForm1& o) { o.findChild<TVlastneFotky*>()->VlastneFotky(0); })
                                  << "QFileDialog";
}

// The door shows each box to the test once it is up; the test waits there longer than a
// second of the move, looks, and closes it as a player would with Escape.
void TestDvere::everyBoxStopsTheClockAndShutsTheGate()
{
    QFETCH(Otvorenie, otvor);
    QFETCH(QString, trieda);
    TahBezi();
    QStringList videne;
    bool prikaz = false;
    qint64 hodinyPotom = 0;
    okno::NastavPozorovatela([&](QWidget* box) {
        // A command that comes now waits until the box is gone.
        okno::Prikaz(okno_.get(), [&] { prikaz = true; });
        // The game clock, which times a game for its best, stands still as the move's does.
        const qint64 hodiny = okno::CasNaHodinach();
        QTest::qWait(1300);
        hodinyPotom = okno::CasNaHodinach();
        videne << QStringLiteral("%1 príkaz %2 čas %3 hodiny %4")
                      .arg(box->metaObject()->className())
                      .arg(prikaz ? "bežal" : "čaká")
                      .arg(Sekundy)
                      .arg(hodinyPotom - hodiny);
        box->close();
    });
    otvor(*okno_);
    QTRY_COMPARE(videne, QStringList{trieda + QStringLiteral(" príkaz čaká čas 0 hodiny 0")});
    QTRY_VERIFY(okno::CasNaHodinach() > hodinyPotom);
    QTRY_VERIFY(prikaz);
    // The clock goes on once the box is gone.
    QTRY_COMPARE_WITH_TIMEOUT(int(Sekundy), 1, 2500);
}

// The help is modeless: its window stops the clock while it is the active one, and a player
// who goes back to the board plays on the clock with the help open.
void TestDvere::helpStopsTheClockOnlyWhileActive()
{
    TahBezi();
    QTest::keyClick(okno_.get(), Qt::Key_F1);
    auto* pomoc = okno_->findChild<TPomoc*>();
    QVERIFY(pomoc);
    QVERIFY(QTest::qWaitForWindowActive(pomoc));
    QTest::qWait(1300);
    QCOMPARE(int(Sekundy), 0);
    QVERIFY(!okno::Zaneprazdnene());
    okno_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
    QVERIFY(pomoc->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(int(Sekundy), 1, 2500);
}

// What waits for the pause alone (a close request) runs after it, also in the loop of the result
// box that the same handler opens next with its gate still shut; never during the pause.
void TestDvere::afterThePauseNeitherDuringItNorBehindTheGate()
{
    okno::NastavPauzu({});
    QStringList poradie;
    QObject kontext;
    const auto zapis = [&] { poradie << (okno::PauzaBezi() ? QStringLiteral("počas pauzy") : QStringLiteral("po pauze")); };
    okno::KedPauzaSkonci(&kontext, zapis);
    QTRY_COMPARE(poradie, QStringList{QStringLiteral("po pauze")});
    poradie.clear();
    {
        const okno::Brana handler;
        QTimer::singleShot(0, &kontext, [&] { okno::KedPauzaSkonci(&kontext, zapis); });
        okno::Pauza(100);
        poradie << QStringLiteral("pauza skončila");
        QTRY_COMPARE(poradie, (QStringList{QStringLiteral("pauza skončila"), QStringLiteral("po pauze")}));
        QVERIFY(okno::Zaneprazdnene());
    }
}

QTEST_MAIN(TestDvere)
#include "tst_dvere.moc"
