// The help window and the window's keyboard shortcuts.
#include "fixtures_okno.h"
#include "pomoc.h"
#include "unit1.h"

#include <QtTest>

// Drives the game's window by key events, as a player without a mouse would, and checks what comes
// back: the help window, its text, the board, a saved file. The tests reach the help through
// Pomoc() and TextPomoci(), never by building one themselves, so they also prove that F1 is what
// creates it.
class TestPomoc : public TestOkna {
    Q_OBJECT
public:
    TestPomoc() : TestOkna(Okno::Ukazane) {}

private slots:
    void init();
    void f1OpensHelpEscapeClosesIt();
    void helpNamesEveryLevelAsPlayed_data();
    void helpNamesEveryLevelAsPlayed();
    void helpNamesEveryKey_data();
    void helpNamesEveryKey();
    void shortcutsWaitOutThePause_data();
    void shortcutsWaitOutThePause();
    void buttonsNameTheirShortcut_data();
    void buttonsNameTheirShortcut();
    void ctrlQClosesTheWindow();

private:
    // Searches the window's children by type, so it gives null until F1 has created the help, and
    // afterwards finds it even while it is hidden.
    TPomoc* Pomoc() const { return okno_->findChild<TPomoc*>(); }
    QString TextPomoci();
};

// The base init comes first because okno_ is used right after it. The window must then be active,
// since Qt matches a window's shortcuts only while that window is active; without the wait a key
// could arrive too early and do nothing.
void TestPomoc::init()
{
    TestOkna::init();
    okno_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
}

// Gives an empty text when F1 opened nothing, so the callers' contains() checks fail with a
// message instead of following a null pointer.
QString TestPomoc::TextPomoci()
{
    QTest::keyClick(okno_.get(), Qt::Key_F1);
    return Pomoc() ? Pomoc()->Text() : QString();
}

// Modeless: the game goes on behind it, and a second F1 brings back the same window.
void TestPomoc::f1OpensHelpEscapeClosesIt()
{
    QVERIFY(!Pomoc());
    QTest::keyClick(okno_.get(), Qt::Key_F1);
    TPomoc* pomoc = Pomoc();
    QVERIFY(pomoc);
    QVERIFY(QTest::qWaitForWindowActive(pomoc));
    QCOMPARE(pomoc->windowTitle(), QStringLiteral("Pexeso – pomoc"));
    QVERIFY(!pomoc->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(pomoc->focusWidget());
    QCOMPARE(pomoc->focusWidget()->accessibleName(), QStringLiteral("Pomoc"));

    QTest::keyClick(pomoc->focusWidget(), Qt::Key_Escape);
    QVERIFY(!pomoc->isVisible());
    QVERIFY(okno_->isVisible());

    // F1 belongs to the game's window, so that window has to be active again before the second
    // press.
    okno_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
    QTest::keyClick(okno_.get(), Qt::Key_F1);
    // Both checks are needed: had F1 built a second help, Pomoc() would return either the new one,
    // which differs from the first, or the first, which is still hidden.
    QCOMPARE(Pomoc(), pomoc);
    QVERIFY(pomoc->isVisible());
}

void TestPomoc::helpNamesEveryLevelAsPlayed_data()
{
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QString>("meno");
    QTest::newRow("1") << 1 << "Ľahká";
    QTest::newRow("2") << 2 << "Stredná";
    QTest::newRow("3") << 3 << "Ťažká";
}

// The figures are those the game plays by, written as a Slovak reader writes them (0,75 s).
void TestPomoc::helpNamesEveryLevelAsPlayed()
{
    QFETCH(int, uroven);
    QFETCH(QString, meno);
    const TNarocnost n = Narocnost(uroven).value();
    // Dividing by 1000.0 keeps the fraction: a Cas of 750 gives 0.75, written 0,75 in the Slovak
    // locale. The first arg() fills %1 and %2 together, which leaves %3 for Interval.
    const QString riadok = QStringLiteral("%1: pauza po dvojici %2 s, na ťah máte %3 s.")
                               .arg(meno, QLocale(QLocale::Slovak).toString(n.Cas / 1000.0))
                               .arg(n.Interval);
    const QString text = TextPomoci();
    QVERIFY2(text.contains(riadok), qPrintable(riadok));
}

void TestPomoc::helpNamesEveryKey_data()
{
    QTest::addColumn<QString>("klaves");
    // The match is exact, including case, accents and the single character "…", so a reworded help
    // text needs its entry here changed with it.
    for (const char* k : {"Tab", "Šípky", "Home", "End", "Medzerník", "Enter", "F1", "Escape", "Ctrl+N",
                          "Ctrl+S", "Ctrl+O", "Ctrl+Q", "Nová hra", "Vlastné fotky…", "Pôvodné obrázky",
                          "Počítač si pamätá karty", "Čas na ťah podľa obtiažnosti",
                          "Dvojnásobný čas na ťah", "Bez časového limitu",
                          "Pozretie kariet: podľa obtiažnosti", "Pozretie kariet: dvojnásobne",
                          "Pozretie kariet: kým hráč neklikne", "Obrázok a slovo",
                          "Ctrl+R", "Vymazať výsledky", "Ctrl+plus", "Ctrl+mínus", "Ctrl+0",
                          "M: vypne alebo znova zapne zvuky", "S: povie celý stav hry"})
        QTest::newRow(k) << QString::fromUtf8(k);
}

void TestPomoc::helpNamesEveryKey()
{
    QFETCH(QString, klaves);
    QVERIFY(TextPomoci().contains(klaves));
}

void TestPomoc::shortcutsWaitOutThePause_data()
{
    QTest::addColumn<int>("klaves");
    QTest::newRow("Ctrl+N, Nová hra") << int(Qt::Key_N);
    QTest::newRow("Ctrl+S, Uložiť hru") << int(Qt::Key_S);
    QTest::newRow("Ctrl+O, Nahrať hru") << int(Qt::Key_O);
}

// A shortcut pressed while player 1's mismatch pauses waits until the pair is settled and
// player 2 is on turn, as a click does: run inside the pause, the settling would pass the turn
// on the new or loaded game, or the save would catch the turn before it passed.
void TestPomoc::shortcutsWaitOutThePause()
{
    QFETCH(int, klaves);
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 3, ui.RadioButton3, ui.RadioButton6);
    const QString ulozena = priecinok_->Cesta(QStringLiteral("ulozena"));
    // The game that Ctrl+O will load: player 1 is on turn (true) and Skore1 comes back as 2. It is
    // written before the mismatch, so a turn passed on after loading would show as KtoHra being
    // false.
    Plocha->Save(ulozena, true, 2, 1, 2, Sorvik);
    QList<bool> dialogPocasPauzy;
    // Stands in for both dialogs and notes at each call whether the pause is still running.
    // Opening names the file with its .txt, while saving gives a bare name that ends up as
    // nova.txt.
    TFileDialog::SetNahrada([&](TFileDialog::Druh druh) {
        dialogPocasPauzy << okno::PauzaBezi();
        return std::optional<QString>(druh == TFileDialog::Druh::Otvorit ? ulozena + QStringLiteral(".txt")
                                                                          : priecinok_->Cesta(QStringLiteral("nova")));
    });
    const TPlocha* stara = Plocha.get();
    bool pocasPauzy = false;
    // The second click returns only once the pause is over, so the key must come from a timer that
    // fires inside it. The flag is read before the key is pressed, to prove that the press really
    // fell within the pause.
    QTimer::singleShot(100, this, [&] {
        pocasPauzy = okno::PauzaBezi();
        QTest::keyClick(okno_.get(), Qt::Key(klaves), Qt::ControlModifier);
    });
    const auto nepar = Nepar();
    Klikni(nepar.first);
    Klikni(nepar.second);
    QVERIFY(pocasPauzy);
    QVERIFY(!okno::PauzaBezi());
    QVERIFY(chyby_.isEmpty());
    if (klaves == Qt::Key_N) {
        // The shortcut held back may run only when events are next handled, hence the retrying
        // check. Ctrl+N opens no dialog, so a new board is the sign that it ran.
        QTRY_VERIFY(Plocha.get() != stara);
        QVERIFY(KtoHra);
        QCOMPARE(Plocha->PocetOtocenych(), 0);
        return;
    }
    // One entry, false: exactly one dialog was asked for, and not during the pause.
    QTRY_COMPARE(dialogPocasPauzy, QList<bool>{false});
    if (klaves == Qt::Key_S) {
        QFile nova(priecinok_->Cesta(QStringLiteral("nova.txt")));
        QVERIFY(nova.open(QIODevice::ReadOnly));
        // The first line holds who is on turn. FALSE is player 2, so the save was made after the
        // mismatch had passed the turn. The file is opened without text mode, which keeps the \r.
        QCOMPARE(nova.readLine(), QByteArray("FALSE\r\n"));
    } else {
        QVERIFY(KtoHra);
        QCOMPARE(Skore1, 2);
        QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 1"));
    }
}

void TestPomoc::buttonsNameTheirShortcut_data()
{
    QTest::addColumn<QString>("tlacidlo");
    QTest::addColumn<QString>("popis");
    QTest::newRow("Nová hra") << "Button1" << "Začne novú hru so zvolenými možnosťami; skratka Ctrl+N";
    QTest::newRow("Uložiť hru") << "Button2" << "Uloží rozohranú hru do súboru; skratka Ctrl+S";
    QTest::newRow("Nahrať hru") << "Button3" << "Nahrá uloženú hru zo súboru; skratka Ctrl+O";
}

void TestPomoc::buttonsNameTheirShortcut()
{
    QFETCH(QString, tlacidlo);
    QFETCH(QString, popis);
    QCOMPARE(okno_->findChild<QPushButton*>(tlacidlo)->accessibleDescription(), popis);
}

// The help open beside the game does not keep the program running once the game's window
// is gone.
void TestPomoc::ctrlQClosesTheWindow()
{
    QTest::keyClick(okno_.get(), Qt::Key_F1);
    QVERIFY(Pomoc()->isVisible());
    okno_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
    bool poistka = false;
    // Sent from a timer so that it arrives once exec() is running; closing the last window can end
    // only a loop that has started.
    QTimer::singleShot(0, this, [this] { QTest::keyClick(okno_.get(), Qt::Key_Q, Qt::ControlModifier); });
    // If the open help kept the loop alive, this would end it after 3 seconds, so the test fails
    // with a message instead of hanging.
    QTimer::singleShot(3000, this, [&poistka] {
        poistka = true;
        QApplication::quit();
    });
    QApplication::exec();
    QVERIFY(!okno_->isVisible());
    QVERIFY2(!poistka, "the program ran on with the help open");
}

QTEST_MAIN(TestPomoc)
#include "tst_pomoc.moc"
