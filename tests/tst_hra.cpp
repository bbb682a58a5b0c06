#include "fixtures_okno.h"
#include "unit1.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <utility>

namespace {
// The cell named in an event's line.
Miesto BunkaUdalosti(const QString& riadok)
{
    const auto m = QRegularExpression(QStringLiteral("(\\d+),(\\d+)")).match(riadok);
    return Miesto(m.captured(1).toInt(), m.captured(2).toInt());
}

int NaTahu()
{
    return KtoHra ? 1 : 2;
}

} // namespace

class TestHra : public TestOkna {
    Q_OBJECT
public:
    TestHra() : TestOkna(Okno::Ukazane) {}

private slots:
    void newGameTakesOptions_data();
    void newGameTakesOptions();
    void wholeGame_data();
    void wholeGame();
    void matchKeepsTurnMismatchPasses();
    void pressMapsToCell_data();
    void pressMapsToCell();
    void onlyLeftPressTurns();
    void pressOnFoundCellOnlyStartsTimer();
    void finishedBoardTurnsNothing();
    void newGameInTheMiddleOfAMove();
    void failedNewGameChangesNothing_data();
    void failedNewGameChangesNothing();
    void realPauseShowsFacesAndDefersInput();
    void closingDuringPauseEndsPromptly();
    void commandsWaitOutThePause_data();
    void commandsWaitOutThePause();
    void eventsOfAGameOfTwo();
    void computersCardsAreSignalled();
    void commandsWaitForTheRunningHandlersBox_data();
    void commandsWaitForTheRunningHandlersBox();

private:
    void Tah(std::pair<Miesto, Miesto> karty);
};

void TestHra::Tah(std::pair<Miesto, Miesto> karty)
{
    Klikni(karty.first);
    Klikni(karty.second);
}

void TestHra::newGameTakesOptions_data()
{
    QTest::addColumn<int>("hraci");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("sada");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("cas");
    QTest::addColumn<int>("interval");
    QTest::newRow("2 players, medium, set 2, 7x4") << 2 << 2 << 2 << 7 << 750 << 15;
    QTest::newRow("vs computer, easy, set 1, 5x4") << 1 << 1 << 1 << 5 << 1000 << 30;
    QTest::newRow("vs computer, hard, set 3, 9x4") << 1 << 3 << 3 << 9 << 500 << 5;
}

void TestHra::newGameTakesOptions()
{
    QFETCH(int, hraci);
    QFETCH(int, uroven);
    QFETCH(int, sada);
    QFETCH(int, sirka);
    QFETCH(int, cas);
    QFETCH(int, interval);
    auto& ui = okno_->ui;
    Caption(ui.Label8, QStringLiteral("Počítač"));
    QAbstractButton* sady[] = {ui.RadioButton3, ui.RadioButton4, ui.RadioButton5};
    QAbstractButton* velkost = sirka == 5 ? ui.RadioButton6 : sirka == 7 ? ui.RadioButton7 : ui.RadioButton8;
    NovaHra(hraci == 1 ? ui.RadioButton1 : ui.RadioButton2, uroven, sady[sada - 1], velkost);

    QVERIFY(chyby_.isEmpty());
    QCOMPARE(Hraci, hraci);
    QCOMPARE(Cas, cas);
    QCOMPARE(Interval, interval);
    QCOMPARE(Sorvik, QStringLiteral("sorvik%1.bmp").arg(sada));
    QCOMPARE(Sirka, sirka);
    QCOMPARE(ui.Image4->width(), 100 * sirka);
    // Beyond the board, up to the surface's far corner, the surface stays as it was: white.
    const QImage& obraz = ui.Image4->Obrazok();
    QCOMPARE(obraz.size(), QSize(902, 400));
    for (const QPoint& p : {Stred(Miesto(sirka, 0)), QPoint(901, 0), QPoint(901, 399)})
        if (obraz.rect().contains(p))
            QCOMPARE(obraz.pixel(p), kBiela);
    QCOMPARE(Plocha->Sirka, sirka);
    QCOMPARE(Plocha->Uroven, uroven);
    QCOMPARE(Plocha->Cas, cas);
    QCOMPARE(Nenajdene().size(), 4 * sirka);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(KtoHra);
    QCOMPARE(Uroven, 0);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Počítač")); // left for the first press to set
    QVERIFY(!okno_->Timer1->Enabled());
}

void TestHra::wholeGame_data()
{
    QTest::addColumn<bool>("klavesmi"); // every card turned by arrows and Space, not by the mouse
    QTest::addColumn<int>("hraci");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("sirka");
    // Who finds each pair, in order; the last two by the same side, since a side cannot give the
    // turn away once a single pair is left.
    QTest::addColumn<QList<int>>("vlastnici");
    QTest::addColumn<QString>("vysledok");
    struct Hra {
        const char* meno;
        int hraci, uroven, sirka;
        QList<int> vlastnici;
        const char* vysledok;
    };
    const Hra hry[] = {
        {"two players, 5x4 easy 6 : 4", 2, 1, 5, {2, 2, 2, 2, 1, 1, 1, 1, 1, 1}, "Vyhral Hráč 1 so skóre 6"},
        {"two players, 5x4 easy 5 : 5", 2, 1, 5, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, "Remíza so skóre 5"},
        {"two players, 5x4 easy 3 : 7", 2, 1, 5, {1, 2, 1, 2, 2, 2, 1, 2, 2, 2}, "Vyhral Hráč 2 so skóre 7"},
        {"two players, 7x4 medium 7 : 7", 2, 2, 7, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 2}, "Remíza so skóre 7"},
        {"two players, 9x4 hard 10 : 8", 2, 3, 9, {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 1},
         "Vyhral Hráč 1 so skóre 10"},
        {"two players, 9x4 easy 8 : 10", 2, 1, 9, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2, 2},
         "Vyhral Hráč 2 so skóre 10"},
        {"against the computer, 7x4 easy 14 : 0", 1, 1, 7, QList<int>(14, 1), "Vyhral Hráč 1 so skóre 14"},
    };
    for (bool klavesmi : {false, true})
        for (const Hra& h : hry)
            QTest::newRow((klavesmi ? "keys, " : "mouse, ") + QByteArray(h.meno))
                << klavesmi << h.hraci << h.uroven << h.sirka << h.vlastnici << QString::fromUtf8(h.vysledok);
}

// The sides play at one mouse or by keys; a side that is not to find the next pair gives the
// turn away.
void TestHra::wholeGame()
{
    QFETCH(bool, klavesmi);
    QFETCH(int, hraci);
    QFETCH(int, uroven);
    QFETCH(int, sirka);
    QFETCH(QList<int>, vlastnici);
    QFETCH(QString, vysledok);
    auto& ui = okno_->ui;
    NovaHra(hraci == 1 ? ui.RadioButton1 : ui.RadioButton2, uroven, ui.RadioButton3,
            sirka == 5 ? ui.RadioButton6 : sirka == 7 ? ui.RadioButton7 : ui.RadioButton8, klavesmi);
    const auto otoc = [&](Miesto b) { klavesmi ? Otoc(b) : Klikni(b); };
    QCOMPARE(Plocha->Sirka, sirka);
    QCOMPARE(Nenajdene().size(), 4 * sirka);
    int tahy = 0;
    for (int vlastnik : vlastnici) {
        while (NaTahu() != vlastnik) {
            const int predtym = NaTahu();
            const auto nepar = Nepar();
            otoc(nepar.first);
            otoc(nepar.second);
            ++tahy;
            QCOMPARE(NaTahu(), 3 - predtym);
            QCOMPARE(ui.Label8->text(), NaTahu() == 1 ? QStringLiteral("Hráč 1") : QStringLiteral("Hráč 2"));
            QCOMPARE(Plocha->PocetOtocenych(), 0);
        }
        QVERIFY(spravy_.isEmpty());
        const auto par = Par();
        otoc(par.first);
        QVERIFY(Karta(par.first).Otocene);
        otoc(par.second);
        ++tahy;
        QVERIFY(Karta(par.second).Najdene);
    }
    QCOMPARE(Skore1, int(vlastnici.count(1)));
    QCOMPARE(Skore2, int(vlastnici.count(2)));
    QCOMPARE(ui.Label5->text(), QString::number(Skore1));
    QCOMPARE(ui.Label6->text(), QString::number(Skore2));
    QCOMPARE(spravy_, QStringList{vysledok});
    QCOMPARE(pauzy_, QList<int>(tahy, Cas));
    // The last pair passes no turn: the side that found it is still on turn.
    QCOMPARE(NaTahu(), vlastnici.last());
    QCOMPARE(ui.Label8->text(), NaTahu() == 1 ? QStringLiteral("Hráč 1") : QStringLiteral("Hráč 2"));
    QCOMPARE(Cas, Narocnost(uroven)->Cas);

    // Every later click on the board says it again, whatever the button, and so does Enter.
    if (klavesmi)
        Klaves(Qt::Key_Return);
    else
        Klikni(Miesto(0, 0), Qt::RightButton);
    QCOMPARE(spravy_, QStringList({vysledok, vysledok}));
}

void TestHra::matchKeepsTurnMismatchPasses()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 3, ui.RadioButton3, ui.RadioButton6);
    Tah(Par());
    QCOMPARE(Skore1, 1);
    QCOMPARE(ui.Label5->text(), QStringLiteral("1"));
    QVERIFY(KtoHra);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 1"));
    QCOMPARE(pauzy_, QList<int>{500});

    const auto nepar = Nepar();
    Klikni(nepar.first);
    QVERIFY(okno_->Timer1->Enabled());
    Klikni(nepar.second);
    QVERIFY(!okno_->Timer1->Enabled());
    QVERIFY(!KtoHra);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 2"));
    QVERIFY(!Karta(nepar.first).Otocene);
    QVERIFY(!Karta(nepar.second).Otocene);
    QCOMPARE(ui.Image4->Obrazok().pixel(Stred(nepar.first)), kFarbaPozadia);

    Tah(Par());
    QCOMPARE(Skore2, 1);
    QCOMPARE(ui.Label6->text(), QStringLiteral("1"));
    QVERIFY(!KtoHra);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 2"));
}

void TestHra::pressMapsToCell_data()
{
    QTest::addColumn<QPoint>("bod");
    QTest::addColumn<QPoint>("bunka");
    QTest::newRow("x 0") << QPoint(0, 50) << QPoint(0, 0);
    QTest::newRow("x 100") << QPoint(100, 50) << QPoint(0, 0);
    QTest::newRow("x 101") << QPoint(101, 50) << QPoint(1, 0);
    QTest::newRow("y 399") << QPoint(50, 399) << QPoint(0, 3);
    QTest::newRow("y 101") << QPoint(450, 101) << QPoint(4, 1);
}

void TestHra::pressMapsToCell()
{
    QFETCH(QPoint, bod);
    QFETCH(QPoint, bunka);
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, bod);
    QVERIFY(Karta(Miesto(bunka.x(), bunka.y())).Otocene);
    QCOMPARE(Plocha->PocetOtocenych(), 1);
    QTest::mouseRelease(okno_->ui.Image4, Qt::LeftButton, {}, bod);
}

void TestHra::onlyLeftPressTurns()
{
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    for (Qt::MouseButton tlacidlo : {Qt::RightButton, Qt::MiddleButton}) {
        Klikni(Miesto(2, 2), tlacidlo);
        QCOMPARE(Plocha->PocetOtocenych(), 0);
        QVERIFY(!okno_->Timer1->Enabled());
    }
    // A release of another button still settles two face-up cards.
    const auto nepar = Nepar();
    Klikni(nepar.first);
    QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, Stred(nepar.second));
    QTest::mousePress(okno_->ui.Image4, Qt::RightButton, {}, Stred(nepar.second));
    QTest::mouseRelease(okno_->ui.Image4, Qt::RightButton, {}, Stred(nepar.second));
    QVERIFY(!KtoHra);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
}

void TestHra::pressOnFoundCellOnlyStartsTimer()
{
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    const auto par = Par();
    Tah(par);
    Caption(okno_->ui.Label8, QStringLiteral("x"));
    Klikni(par.first);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(Karta(par.first).Najdene);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(okno_->Timer1->Enabled());
    QCOMPARE(okno_->ui.Image4->Obrazok().pixel(Stred(par.first)), kBiela);
}

void TestHra::finishedBoardTurnsNothing()
{
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    while (!Nenajdene().isEmpty())
        Tah(Par());
    QCOMPARE(spravy_, QStringList{QStringLiteral("Vyhral Hráč 1 so skóre 10")});
    QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, Stred(Miesto(1, 1)));
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(okno_->Timer1->Enabled());
    QTest::mouseRelease(okno_->ui.Image4, Qt::LeftButton, {}, Stred(Miesto(1, 1)));
    QCOMPARE(spravy_.size(), 2);
}

void TestHra::newGameInTheMiddleOfAMove()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton8);
    Tah(Par());
    Klikni(Nenajdene().front());
    QVERIFY(okno_->Timer1->Enabled());
    const TPlocha* stara = Plocha.get();
    NovaHra(ui.RadioButton2, 1, ui.RadioButton4, ui.RadioButton7);
    QVERIFY(Plocha.get() != stara);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QCOMPARE(Nenajdene().size(), 28);
    QCOMPARE(Skore1, 0);
    QCOMPARE(ui.Label5->text(), QStringLiteral("0"));
    QVERIFY(!okno_->Timer1->Enabled());
    QVERIFY(KtoHra);
    for (int x = 0; x < 7; ++x)
        QCOMPARE(ui.Image4->Obrazok().pixel(Stred(Miesto(x, 3))), kFarbaPozadia);
    // The old board's last two columns are painted over, and the new board draws on the image.
    for (int x = 7; x < 9; ++x)
        QCOMPARE(ui.Image4->Obrazok().pixel(Stred(Miesto(x, 0))), kBiela);
    QCOMPARE(ui.Image4->width(), 700);
    QCOMPARE(Plocha->Canvas, ui.Image4->Canvas());
    Klikni(Miesto(6, 3));
    QCOMPARE(ui.Image4->Obrazok().pixel(Stred(Miesto(6, 3))), FarbaTvare(Karta(Miesto(6, 3)).Oznacenie));
}

void TestHra::failedNewGameChangesNothing_data()
{
    QTest::addColumn<QString>("chyba");
    QTest::newRow("no card set") << "sorvik3.bmp";
    QTest::newRow("no card back") << "pozadie.bmp";
}

// Started 5 wide and failing at 9 x 4: the running game goes on exactly as it was, board, game
// values, labels, timer and image alike.
void TestHra::failedNewGameChangesNothing()
{
    QFETCH(QString, chyba);
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    Tah(Par());
    Tah(Nepar());
    Klikni(Nenajdene().front());
    Sekundy = 3;
    Caption(ui.Label1, QStringLiteral("3"));
    const TPlocha* stara = Plocha.get();
    const QImage obraz = ui.Image4->Obrazok();
    const auto popis = [&ui] {
        return QStringList{QString::number(KtoHra), QString::number(Skore1), QString::number(Skore2),
                           QString::number(Hraci), QString::number(Cas), QString::number(Interval), Sorvik,
                           QString::number(Sirka), QString::number(Sekundy), ui.Label1->text(),
                           ui.Label5->text(), ui.Label6->text(), ui.Label8->text(),
                           QString::number(ui.Image4->width())};
    };
    const QStringList pred = popis();
    QVERIFY(QFile::remove(chyba));
    NovaHra(ui.RadioButton1, 2, ui.RadioButton5, ui.RadioButton8);

    QCOMPARE(chyby_, QStringList{QStringLiteral("Unable to open file \"%1\"").arg(chyba)});
    QCOMPARE(Plocha.get(), stara);
    QCOMPARE(Plocha->Sirka, 5);
    QCOMPARE(Plocha->PocetOtocenych(), 1);
    QCOMPARE(Nenajdene().size(), 18);
    QCOMPARE(popis(), pred);
    QVERIFY(okno_->Timer1->Enabled());
    QCOMPARE(ui.Image4->Obrazok(), obraz);
    QCOMPARE(Plocha->Canvas, ui.Image4->Canvas());
}

// The real pause: the two faces are on the screen while it lasts, and a click made meanwhile
// waits in the queue and is handled afterwards.
void TestHra::realPauseShowsFacesAndDefersInput()
{
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 3, ui.RadioButton3, ui.RadioButton6);
    const auto nepar = Nepar();
    Miesto tretia = Nenajdene().back();
    if (tretia == nepar.second)
        tretia = Nenajdene()[Nenajdene().size() - 2];

    QRgb vidno = 0;
    bool tretiaPocasPauzy = true;
    QTimer::singleShot(250, this, [&] {
        vidno = ui.Image4->grab().toImage().pixel(Stred(nepar.second));
        QWindow* w = okno_->windowHandle();
        const QPointF bod = ui.Image4->mapTo(okno_.get(), Stred(tretia));
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, bod, w->mapToGlobal(bod), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, bod, w->mapToGlobal(bod), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QTimer::singleShot(100, this, [&] { tretiaPocasPauzy = Karta(tretia).Otocene; });
    });
    QElapsedTimer hodiny;
    hodiny.start();
    Klikni(nepar.first);
    Klikni(nepar.second);
    QVERIFY(hodiny.elapsed() >= 500);
    QCOMPARE(vidno, FarbaTvare(Karta(nepar.second).Oznacenie));
    QVERIFY(!tretiaPocasPauzy);
    QVERIFY(!KtoHra);
    QTRY_VERIFY(Karta(tretia).Otocene);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 2"));
}

// Closing the window in the middle of a pause ends the event loop at once; the handler that
// was pausing runs to its end without further waits, and nothing is touched after release.
void TestHra::closingDuringPauseEndsPromptly()
{
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    const auto nepar = Nepar();
    QTimer::singleShot(0, this, [&] { Tah(nepar); });
    QTimer::singleShot(300, okno_.get(), &QWidget::close);
    QElapsedTimer hodiny;
    hodiny.start();
    QApplication::exec();
    QVERIFY2(hodiny.elapsed() < 900, "the pause outlived the window");
    QVERIFY(!KtoHra);
    okno_.reset();
    QVERIFY(!Plocha);
}

void TestHra::commandsWaitOutThePause_data()
{
    QTest::addColumn<QString>("tlacidlo");
    QTest::newRow("Nová hra") << "Button1";
    QTest::newRow("Uložiť hru") << "Button2";
    QTest::newRow("Nahrať hru") << "Button3";
}

// An accessibility tool presses a command button while player 1's mismatch pauses. The command
// waits, as a click does, until the pair is settled and player 2 is on turn; run inside the
// pause, the rest of the settling would pass the turn on the new game, or the save would catch
// the turn before it passed.
void TestHra::commandsWaitOutThePause()
{
    QFETCH(QString, tlacidlo);
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 3, ui.RadioButton3, ui.RadioButton6);
    Plocha->Save(priecinok_->Cesta(QStringLiteral("ulozena")), true, 2, 1, 2, Sorvik);
    const QString subor = priecinok_->Cesta(tlacidlo == QLatin1String("Button2") ? QStringLiteral("nova")
                                                                                : QStringLiteral("ulozena.txt"));
    QList<bool> dialogPocasPauzy;
    TFileDialog::SetNahrada([&](TFileDialog::Druh) {
        dialogPocasPauzy << okno::PauzaBezi();
        return std::optional<QString>(subor);
    });
    const TPlocha* stara = Plocha.get();
    auto* tlacidloWidget = okno_->findChild<QPushButton*>(tlacidlo);
    QTimer::singleShot(100, this, [&] {
        QAccessibleInterface* pristup = QAccessible::queryAccessibleInterface(tlacidloWidget);
        QVERIFY(pristup && pristup->actionInterface());
        pristup->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    Tah(Nepar());
    QVERIFY(okno::PauzaBezi() == false);
    if (tlacidlo == QLatin1String("Button1")) {
        QTRY_VERIFY(Plocha.get() != stara);
        QVERIFY(KtoHra);
        QCOMPARE(Skore1, 0);
        QCOMPARE(Plocha->PocetOtocenych(), 0);
        QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 2"));
        return;
    }
    QTRY_COMPARE(dialogPocasPauzy, QList<bool>{false});
    if (tlacidlo == QLatin1String("Button2")) {
        QFile ulozena(subor + QStringLiteral(".txt"));
        QVERIFY(ulozena.open(QIODevice::ReadOnly));
        QCOMPARE(ulozena.readLine(), QByteArray("FALSE\r\n"));
        QCOMPARE(spravy_, QStringList{QStringLiteral("Uloženie prebehlo úspešne")});
    } else {
        QVERIFY(chyby_.isEmpty());
        QVERIFY(KtoHra);
        QCOMPARE(Skore1, 2);
        QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 1"));
    }
    QCOMPARE(Plocha->PocetOtocenych(), 0);
}

// Each event of a game of two is sent once, from where it happens, in the order it happens.
void TestHra::eventsOfAGameOfTwo()
{
    auto& ui = okno_->ui;
    ZaznamUdalosti udalosti(okno_->Udalosti);
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    QCOMPARE(udalosti.Vyber(), QStringList{QStringLiteral("nová")});
    const auto par = Par();
    Tah(par);
    QCOMPARE(udalosti.Vyber(), QStringList({Otocena(TStrana::Hrac1, par.first), Otocena(TStrana::Hrac1, par.second),
                                            QStringLiteral("pár Hráč 1 zhoda 1")}));
    const auto nepar = Nepar();
    Tah(nepar);
    QCOMPARE(udalosti.Vyber(), QStringList({Otocena(TStrana::Hrac1, nepar.first), Otocena(TStrana::Hrac1, nepar.second),
                                            QStringLiteral("pár Hráč 1 nezhoda 1"), QStringLiteral("ťah Hráč 2")}));
    // A press on a card already up turns nothing and tells nothing.
    const Miesto jedna = Nenajdene().front();
    Klikni(jedna);
    Klikni(jedna);
    for (int i = 0; i < Interval; ++i)
        okno_->Timer1Timer();
    QCOMPARE(udalosti.Vyber(), QStringList({Otocena(TStrana::Hrac2, jedna), QStringLiteral("čas"),
                                            QStringLiteral("ťah Hráč 1")}));
    // Player 1's move runs out: the computer plays it on for player 2, and its cards and pair
    // are told as the computer's, the pair counting for the second score.
    const Miesto druha = Nenajdene().front();
    Klikni(druha);
    for (int i = 0; i < Interval; ++i)
        okno_->Timer1Timer();
    const QStringList zaCas = udalosti.Vyber();
    QCOMPARE(zaCas.mid(0, 3), QStringList({Otocena(TStrana::Hrac1, druha), QStringLiteral("čas"),
                                           QStringLiteral("ťah Počítač")}));
    QCOMPARE(zaCas.value(3).section(u' ', 0, 1), QStringLiteral("karta Počítač"));
    QCOMPARE(zaCas.value(4).section(u' ', 0, 1), QStringLiteral("karta Počítač"));
    QCOMPARE(zaCas.value(5).section(u' ', 0, 1), QStringLiteral("pár Počítač"));
    const QStringList pary = zaCas.filter(QRegularExpression(QStringLiteral("^pár ")));
    QCOMPARE(pary.constLast().section(u' ', 3, 3), okno_->ui.Label6->text());
    QCOMPARE(zaCas.constLast(), QStringLiteral("ťah Hráč 1"));
    while (Nenajdene().size() > 2)
        Tah(Par());
    udalosti.Vyber();
    const auto posledny = Par();
    Tah(posledny);
    // The computer turns its cards at random: a pair it finds by chance counts for player 2.
    const QString skore = QString::number(10 - Skore2);
    QCOMPARE(udalosti.Vyber(), QStringList({Otocena(TStrana::Hrac1, posledny.first),
                                            Otocena(TStrana::Hrac1, posledny.second),
                                            QStringLiteral("pár Hráč 1 zhoda ") + skore,
                                            QStringLiteral("koniec Vyhral Hráč 1 so skóre ") + skore}));
    QCOMPARE(spravy_, QStringList{QStringLiteral("Vyhral Hráč 1 so skóre ") + skore});
}

// The computer's cards are told as it turns them, with their cells and faces, each pair
// followed by its outcome; then the turn comes back to player 1.
void TestHra::computersCardsAreSignalled()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton1, 1, ui.RadioButton3, ui.RadioButton6);
    ZaznamUdalosti udalosti(okno_->Udalosti);
    Tah(Nepar());
    const QStringList v = udalosti.Vyber();
    QCOMPARE(v.mid(2, 2), QStringList({QStringLiteral("pár Hráč 1 nezhoda 0"), QStringLiteral("ťah Počítač")}));
    QCOMPARE(v.back(), QStringLiteral("ťah Hráč 1"));
    const QStringList pocitac = v.mid(4, v.size() - 5);
    QVERIFY2(!pocitac.isEmpty() && pocitac.size() % 3 == 0, qPrintable(v.join(u'|')));
    for (qsizetype i = 0; i < pocitac.size(); i += 3) {
        const Miesto a = BunkaUdalosti(pocitac[i]);
        const Miesto b = BunkaUdalosti(pocitac[i + 1]);
        QCOMPARE(pocitac[i], Otocena(TStrana::Pocitac, a));
        QCOMPARE(pocitac[i + 1], Otocena(TStrana::Pocitac, b));
        const bool zhoda = Karta(a).Oznacenie == Karta(b).Oznacenie;
        QCOMPARE(pocitac[i + 2].section(u' ', 0, 2),
                 zhoda ? QStringLiteral("pár Počítač zhoda") : QStringLiteral("pár Počítač nezhoda"));
    }
}

void TestHra::commandsWaitForTheRunningHandlersBox_data()
{
    QTest::addColumn<bool>("posledny");
    QTest::newRow("the last pair, then the result box") << true;
    QTest::newRow("a load and a save that fail, each with its error report") << false;
}

// Commands pressed by an accessibility tool during a pause wait out the pause and then the
// boxes of the handler that paused: a new game never starts under the result box, and a second
// command never runs, nor opens a second report, under the error report of the first. The
// pause and the boxes are the real ones.
void TestHra::commandsWaitForTheRunningHandlersBox()
{
    QFETCH(bool, posledny);
    okno::NastavPauzu({});
    SetShowMessage({});
    SetChybovaSprava({});
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 3, ui.RadioButton3, ui.RadioButton6);
    const auto par = Par();
    if (posledny)
        for (int y = 0; y < Vyska; ++y)
            for (int x = 0; x < Plocha->Sirka; ++x)
                Plocha->Karty[y][x].Najdene = Karta(Miesto(x, y)).Oznacenie != Karta(par.first).Oznacenie;
    TFileDialog::SetNahrada([](TFileDialog::Druh druh) {
        return std::optional<QString>(druh == TFileDialog::Druh::Otvorit ? QStringLiteral("nie.txt")
                                                                         : QStringLiteral("nie/hra"));
    });
    const TPlocha* stara = Plocha.get();
    QStringList boxy; // each box's text as it is closed, whether the old game is still there, how many are open
    QTimer hliadka;
    connect(&hliadka, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("videny").toBool())
            return;
        box->setProperty("videny", true);
        QTimer::singleShot(300, box, [&, box] {
            int otvorene = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                otvorene += qobject_cast<QMessageBox*>(w) && w->isVisible();
            boxy << QStringLiteral("%1 | %2 | %3 open").arg(box->text().section(u'\n', 0, 0),
                                                            Plocha.get() == stara ? "stará hra" : "nová hra")
                                                       .arg(otvorene);
            box->button(QMessageBox::Ok)->click();
        });
    });
    hliadka.start(20);
    QTimer::singleShot(100, this, [&] {
        const QList<QPushButton*> tlacidla = posledny ? QList<QPushButton*>{ui.Button1}
                                                      : QList<QPushButton*>{ui.Button3, ui.Button2, ui.Button1};
        for (QPushButton* t : tlacidla)
            QAccessible::queryAccessibleInterface(t)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
    });
    Tah(posledny ? par : Nepar());
    QTRY_VERIFY(Plocha.get() != stara);
    const QStringList ocakavane = posledny ? QStringList{QStringLiteral("Vyhral Hráč 1 so skóre 1 | stará hra | 1 open")}
                                           : QStringList{QStringLiteral("File not found. | stará hra | 1 open"),
                                                         QStringLiteral("Path not found. | stará hra | 1 open")};
    QCOMPARE(boxy, ocakavane);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestHra)
#include "tst_hra.moc"
