/*
 * Tests saving and loading a game through the window's own buttons, Button2 to save and Button3 to
 * load, with the file dialogs answered by the test. A test usually starts a game with NovaHra or
 * writes a save file with Zapis, sets the dialog's answer, clicks, and then compares the game's
 * global variables, the labels and the board with what it expects. Stav turns that state into
 * text, so that "nothing changed" is one comparison of before and after. Errors, messages and
 * opened dialogs are collected in lists, which the tests check too, since a button that does
 * nothing must leave them empty.
 */
#include "fixtures_okno.h"
#include "ulozena_hra.h"
#include "unit1.h"

#include <QtTest>

namespace {
// Everything of the window and the board that a load may change, as one text.
QString Stav(const TForm1& okno)
{
    // The order of these lines matters: saveAndLoadAGameInProgress takes the first three by
    // position and compares the cards, which stand in the fourth, on their own.
    return QStringList{
        QStringLiteral("KtoHra=%1 Skore=%2:%3 Hraci=%4 Sirka=%5 Uroven=%6 Interval=%7 Cas=%8 Sorvik=%9")
            .arg(KtoHra).arg(Skore1).arg(Skore2).arg(Hraci).arg(Sirka).arg(Uroven).arg(Interval).arg(Cas)
            .arg(Sorvik),
        QStringLiteral("Sekundy=%1 Timer=%2 Image4=%3").arg(Sekundy).arg(okno.Timer1->Enabled())
            .arg(okno.ui.Image4->width()),
        okno.ui.Label1->text() + u'|' + okno.ui.Label5->text() + u'|' + okno.ui.Label6->text() + u'|'
            + okno.ui.Label8->text(),
        QStringLiteral("Plocha %1 %2 %3: ").arg(Plocha->Sirka).arg(Plocha->Uroven).arg(Plocha->Cas)
            + Popis(Plocha->Karty),
    }.join(u'\n');
}

QString Volby(const TForm1& okno)
{
    QStringList zapnute;
    for (QRadioButton* r : okno.findChildren<QRadioButton*>())
        if (r->isChecked())
            zapnute << r->objectName();
    // Sorted by name, so the text does not depend on the order in which the window holds its
    // buttons.
    zapnute.sort();
    return zapnute.join(u' ') + QStringLiteral(" level %1").arg(okno.ui.ScrollBar1->value());
}
} // namespace

// The window, the test folder and the lists of errors, messages and pauses come from TestOkna;
// only the record of dialogs is added here. Qt Test finds the tests as private slots, and a slot
// ending in _data supplies the rows for the test of the same name.
class TestUkladanie : public TestOkna {
    Q_OBJECT
public:
    TestUkladanie() : TestOkna(Okno::Skryte) {}

private slots:
    void init();
    void saveAndLoadAGameInProgress();
    void loadSetsTurnAndMoveTime_data();
    void loadSetsTurnAndMoveTime();
    void cancelledDialogsDoNothing();
    void failedLoadLeavesWindowAsItWas_data();
    void failedLoadLeavesWindowAsItWas();
    void failedSaveIsNoSuccess();
    void chosenSaveIsTheFileWritten_data();
    void chosenSaveIsTheFileWritten();
    void withoutBoardNothingHappens();
    void computerOnTurnMovesAtFirstRelease();

private:
    // The next dialog answers with this name; an empty one cancels it.
    void Dialog(const QString& meno);
    // Loads through the window: sets the dialog's answer, then clicks Button3.
    void Nahraj(const QString& meno);

    // The kinds of dialog opened since init, in order, cancelled ones included.
    QList<TFileDialog::Druh> dialogy_;
};

void TestUkladanie::init()
{
    // Qt Test calls this init before each test and each data row. It hides the one in TestOkna,
    // which therefore has to be called by hand.
    TestOkna::init();
    dialogy_.clear();
}

void TestUkladanie::Dialog(const QString& meno)
{
    // The name is captured by value because the answer is used after this method has returned. It
    // is not used up by one dialog: cancelledDialogsDoNothing sets it once for two clicks.
    TFileDialog::SetNahrada([this, meno](TFileDialog::Druh druh) -> std::optional<QString> {
        dialogy_ << druh;
        if (meno.isEmpty())
            return std::nullopt;
        return meno;
    });
}

void TestUkladanie::Nahraj(const QString& meno)
{
    Dialog(meno);
    QTest::mouseClick(okno_->ui.Button3, Qt::LeftButton);
}

// Two players on 7 columns: player 1 finds a pair, misses, player 2 turns a card; saved there.
// A new game on other options, then the load: the saved game is back, the options stay.
void TestUkladanie::saveAndLoadAGameInProgress()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 2, ui.RadioButton4, ui.RadioButton7);
    const auto par = Par();
    Klikni(par.first);
    Klikni(par.second);
    // Asked for again after every move, because the pair just found has changed which cards are
    // left to turn.
    const auto nepar = Nepar();
    Klikni(nepar.first);
    Klikni(nepar.second);
    Klikni(Nepar().first);
    QCOMPARE(Plocha->PocetOtocenych(), 1);
    // The pair kept player 1 on turn with 1:0, the miss passed the turn on, so KtoHra is now
    // false.
    QVERIFY(!KtoHra);
    // A saved game keeps no card face up.
    const QString ulozene = Popis(Plocha->Karty, false).remove(u'^');

    // Given without an ending; the file is expected as partia.txt.
    Dialog(priecinok_->Cesta(QStringLiteral("partia")));
    QTest::mouseClick(ui.Button2, Qt::LeftButton);
    QCOMPARE(spravy_, QStringList{QStringLiteral("Uloženie prebehlo úspešne")});
    QVERIFY(QFile::exists(priecinok_->Cesta(QStringLiteral("partia.txt"))));

    // Differs from the saved game in players, card set and level, so values left over from this
    // game would show up after the load.
    NovaHra(ui.RadioButton1, 1, ui.RadioButton3, ui.RadioButton6);
    // The clock is no part of a saved game: running at 7 seconds before the load, it must still
    // run at 7 afterwards.
    okno_->Timer1->SetEnabled(true);
    Sekundy = 7;
    Caption(ui.Label1, QStringLiteral("7"));
    const QString volby = Volby(*okno_);
    Nahraj(priecinok_->Cesta(QStringLiteral("partia.txt")));

    QVERIFY(chyby_.isEmpty());
    QCOMPARE(dialogy_, QList<TFileDialog::Druh>({TFileDialog::Druh::Ulozit, TFileDialog::Druh::Otvorit}));
    const QString stav = Stav(*okno_);
    // Image4 is 700 wide because a card takes 100 pixels and the saved board has 7 columns.
    QCOMPARE(stav.section(u'\n', 0, 2),
             QStringLiteral("KtoHra=0 Skore=1:0 Hraci=2 Sirka=7 Uroven=2 Interval=15 Cas=750 Sorvik=sorvik2.bmp\n"
                            "Sekundy=7 Timer=1 Image4=700\n"
                            "7|1|0|Hráč 2"));
    QCOMPARE(Popis(Plocha->Karty, false), ulozene);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    // The marks alone could be right while the pictures are wrong, so the middle pixel of each
    // card's picture is checked against the colour that belongs to its mark.
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(Plocha->Karty[y][x].Bmp->pixel(50, 50), FarbaTvare(Plocha->Karty[y][x].Oznacenie));
    QCOMPARE(Volby(*okno_), volby);
}

void TestUkladanie::loadSetsTurnAndMoveTime_data()
{
    QTest::addColumn<QByteArray>("ktoHra");
    QTest::addColumn<QByteArray>("hraci");
    QTest::addColumn<QByteArray>("uroven");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("naTahu");
    // KtoHra true gives player 1; false gives player 2 in a game of two and the computer in a game
    // of one. The truth value may be a word in capitals or small letters, or a number.
    QTest::newRow("player 1, level 1") << QByteArray("TRUE") << QByteArray("1") << QByteArray("1") << 30 << "Hráč 1";
    QTest::newRow("player 2, level 2") << QByteArray("FALSE") << QByteArray("2") << QByteArray("2") << 15 << "Hráč 2";
    QTest::newRow("computer, level 3") << QByteArray("false") << QByteArray("1") << QByteArray("3") << 5 << "Počítač";
    // Levels 1, 2 and 3 set 30, 15 and 5. Levels 7 and 0 load without an error but leave Interval
    // alone, so the 99 set by the test remains.
    QTest::newRow("computer, level 7") << QByteArray("0") << QByteArray("1") << QByteArray("7") << 99 << "Počítač";
    QTest::newRow("player 1, level 0") << QByteArray("1") << QByteArray("2") << QByteArray("0") << 99 << "Hráč 1";
}

void TestUkladanie::loadSetsTurnAndMoveTime()
{
    QFETCH(QByteArray, ktoHra);
    QFETCH(QByteArray, hraci);
    QFETCH(QByteArray, uroven);
    QFETCH(int, interval);
    QFETCH(QString, naTahu);
    // A valid save of width 9. By index, the lines used here are 0 the turn, 1 and 2 the scores, 3
    // the number of players and 6 the level.
    QByteArrayList r = Riadky(9);
    r[0] = ktoHra;
    r[1] = "4";
    r[2] = "6";
    r[3] = hraci;
    r[6] = uroven;
    Zapis(QStringLiteral("hra.txt"), r);
    Interval = 99;
    Nahraj(QStringLiteral("hra.txt"));
    QVERIFY(chyby_.isEmpty());
    QCOMPARE(Interval, interval);
    QCOMPARE(Uroven, uroven.toInt());
    QCOMPARE(Plocha->Uroven, uroven.toInt());
    QCOMPARE(Hraci, hraci.toInt());
    QCOMPARE(okno_->ui.Label8->text(), naTahu);
    QCOMPARE(okno_->ui.Label5->text(), QStringLiteral("4"));
    QCOMPARE(okno_->ui.Label6->text(), QStringLiteral("6"));
    QCOMPARE(okno_->ui.Image4->width(), 900);
}

void TestUkladanie::cancelledDialogsDoNothing()
{
    NovaHra(okno_->ui.RadioButton2, 3, okno_->ui.RadioButton5, okno_->ui.RadioButton8);
    const QString pred = Stav(*okno_);
    // The folder listing shows that a cancelled save has left no file behind.
    const QStringList subory = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Dialog(QString());
    QTest::mouseClick(okno_->ui.Button2, Qt::LeftButton);
    QTest::mouseClick(okno_->ui.Button3, Qt::LeftButton);
    QCOMPARE(dialogy_.size(), 2);
    QCOMPARE(Stav(*okno_), pred);
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), subory);
    QVERIFY(spravy_.isEmpty());
    QVERIFY(chyby_.isEmpty());
}

void TestUkladanie::failedLoadLeavesWindowAsItWas_data()
{
    QTest::addColumn<QByteArrayList>("riadky");
    QTest::addColumn<QString>("chyba");
    const QByteArrayList r = Riadky(9);
    const auto zmen = [&r](int i, const QByteArray& t) { QByteArrayList z = r; z[i] = t; return z; };
    QTest::newRow("width 12") << zmen(5, "12") << "Súbor nie je uložená hra: na riadku 6 je šírka 12, povolené je 1 až 9.";
    QTest::newRow("line 1 no truth value") << zmen(0, "áno") << "\"áno\" is not a valid boolean.";
    QTest::newRow("line 3 no number") << zmen(2, "1.5") << "\"1.5\" is an invalid integer";
    QTest::newRow("no such card set") << zmen(4, "sorvik9.bmp") << "Unable to open file \"sorvik9.bmp\"";
    // An empty list means that the test writes no file at all.
    QTest::newRow("no such file") << QByteArrayList() << "File not found";
}

// A game of two players in progress, a pair found, a card up, the clock running.
void TestUkladanie::failedLoadLeavesWindowAsItWas()
{
    QFETCH(QByteArrayList, riadky);
    QFETCH(QString, chyba);
    if (!riadky.isEmpty())
        Zapis(QStringLiteral("hra.txt"), riadky);
    NovaHra(okno_->ui.RadioButton2, 2, okno_->ui.RadioButton4, okno_->ui.RadioButton6);
    const auto par = Par();
    Klikni(par.first);
    Klikni(par.second);
    // A press without a release leaves the card face up and the move unfinished while the load
    // fails.
    QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, Stred(Nepar().first));
    const QString pred = Stav(*okno_);
    const QImage obrazok = okno_->ui.Image4->Obrazok();
    Nahraj(QStringLiteral("hra.txt"));
    QCOMPARE(chyby_, QStringList{chyba});
    QCOMPARE(Stav(*okno_), pred);
    // The picture is compared as well, since Stav sees only its width.
    QCOMPARE(okno_->ui.Image4->Obrazok(), obrazok);
}

void TestUkladanie::failedSaveIsNoSuccess()
{
    // The folder "nie" is never created, so the file cannot be opened for writing.
    Dialog(priecinok_->Cesta(QStringLiteral("nie/partia")));
    QTest::mouseClick(okno_->ui.Button2, Qt::LeftButton);
    QCOMPARE(chyby_, QStringList{QStringLiteral("Path not found")});
    QVERIFY(spravy_.isEmpty());
}

void TestUkladanie::chosenSaveIsTheFileWritten_data()
{
    QTest::addColumn<QString>("zvolene");
    QTest::addColumn<QString>("zapisane");
    QTest::newRow("a saved game") << "kontrola.txt" << "kontrola.txt";
    QTest::newRow("capitals") << "kontrola.TXT" << "kontrola.txt";
    QTest::newRow("mixed case") << "kontrola.Txt" << "kontrola.txt";
    // One ending is taken off and one added: a.txt.txt becomes a.txt and then a.txt.txt again. In
    // the same way, ".txt" alone comes back as ".txt".
    QTest::newRow("twice, one goes") << "a.txt.txt" << "a.txt.txt";
    QTest::newRow("no ending") << "kontrola" << "kontrola.txt";
    QTest::newRow("txt without a dot") << "kontrolatxt" << "kontrolatxt.txt";
    QTest::newRow("another ending") << "kontrola.bmp" << "kontrola.bmp.txt";
    QTest::newRow("only the ending") << ".txt" << ".txt";
}

// The name chosen in the save dialog, as the dialog gives it (a full path), is the file that
// is written, once Save has added its ".txt"; an existing file of that name is replaced.
void TestUkladanie::chosenSaveIsTheFileWritten()
{
    QFETCH(QString, zvolene);
    QFETCH(QString, zapisane);
    QDir priecinok(priecinok_->Cesta(QStringLiteral("ulozene")));
    QVERIFY(priecinok.mkpath(QStringLiteral(".")));
    // Puts an old file under the expected name, so the save has to overwrite it.
    Zapis(priecinok.filePath(zapisane), {"stara hra"});
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    Dialog(priecinok.filePath(zvolene));
    QTest::mouseClick(okno_->ui.Button2, Qt::LeftButton);
    QCOMPARE(chyby_, QStringList());
    // Exactly one entry may remain, which rules out a second file such as kontrola.txt.txt. Hidden
    // files are listed because .txt counts as hidden on Unix.
    QCOMPARE(priecinok.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{zapisane});
    QFile subor(priecinok.filePath(zapisane));
    QVERIFY(subor.open(QIODevice::ReadOnly));
    // The old content was a single line, so 48 line ends show that a game has replaced it.
    QCOMPARE(subor.readAll().count("\r\n"), 48);
}

// After a start-up whose card set failed there is no board to save or to load into.
void TestUkladanie::withoutBoardNothingHappens()
{
    // The old window has to go first: a plain assignment would build the new one while the old
    // still existed, and both work with the same global Plocha.
    okno_.reset();
    QVERIFY(QFile::remove(QStringLiteral("sorvik1.bmp")));
    okno_ = std::make_unique<TForm1>();
    QVERIFY(!Plocha);
    // Drops the error from the failed start-up, so that only errors from the two clicks would
    // count.
    chyby_.clear();
    Zapis(QStringLiteral("hra.txt"), Riadky(5));
    Nahraj(QStringLiteral("hra.txt"));
    QTest::mouseClick(okno_->ui.Button2, Qt::LeftButton);
    // Neither button gets as far as opening its dialog, although a valid file is waiting.
    QVERIFY(dialogy_.isEmpty());
    QVERIFY(chyby_.isEmpty());
    QVERIFY(spravy_.isEmpty());
    QVERIFY(!Plocha);
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Hráč 1"));
}

// The press turns nothing; the release hands the move to the computer, which pauses 1000 ms
// after each of its pairs and gives the turn back.
void TestUkladanie::computerOnTurnMovesAtFirstRelease()
{
    QByteArrayList r = Riadky(5);
    r[0] = "FALSE";
    r[3] = "1";
    Zapis(QStringLiteral("hra.txt"), r);
    Nahraj(QStringLiteral("hra.txt"));
    QCOMPARE(okno_->ui.Label8->text(), QStringLiteral("Počítač"));
    QTest::mousePress(okno_->ui.Image4, Qt::LeftButton, {}, Stred({0, 0}));
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(pauzy_.isEmpty());
    QTest::mouseRelease(okno_->ui.Image4, Qt::LeftButton, {}, Stred({0, 0}));
    QVERIFY(chyby_.isEmpty());
    QVERIFY(!pauzy_.isEmpty());
    // How many pauses there are depends on the course of the game, so the expected list takes its
    // length from the real one and only the values are fixed.
    QCOMPARE(pauzy_, QList<int>(pauzy_.size(), 1000));
    QVERIFY(KtoHra);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestUkladanie)
#include "tst_ukladanie.moc"
