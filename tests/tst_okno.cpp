/*
 * Checks the main window and its helpers from outside: the state and layout at start, the preview
 * board, the level slider, the message boxes and the clock. A test that needs a window makes a
 * Priecinok first, which supplies the picture files, then a TForm1, and reads the result from the
 * widgets, from globals such as Plocha and from chyby_, where reported errors gather. Tests of
 * real boxes take the replacements away and queue a single shot, which acts on the box from inside
 * its event loop. The pause and clock tests need no window, just a TTimer.
 */
#include "fixtures_okno.h"
#include "unit1.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QPainter>
#include <QtTest>

class TestOkno : public TestOkna {
    Q_OBJECT
public:
    TestOkno() : TestOkna(Okno::Ziadne, false) {}

private slots:
    // Qt Test runs the slots in this order. A slot ending in _data fills the table for the test of
    // the same name, which then runs once for each row.
    void startUpState();
    void layoutMatchesStoredGeometry_data();
    void layoutMatchesStoredGeometry();
    void previewBoardIsDrawnBeforeNarrowing();
    void firstPaintNeedsNoSurface();
    void startUpWithoutPictures_data();
    void startUpWithoutPictures();
    void closingReleasesBoard();
    void timerTickWaitsOutPauses();
    void levelSliderStepsOnePosition_data();
    void levelSliderStepsOnePosition();
    void boxesShowPlainText_data();
    void boxesShowPlainText();
    void errorReportText_data();
    void errorReportText();
    void errorReportEscapeAndCloseAreOk_data();
    void errorReportEscapeAndCloseAreOk();
    void clockStandsStillBehindBoxes_data();
    void clockStandsStillBehindBoxes();
};

void TestOkno::startUpState()
{
    // Stands before the window, because the window's constructor already reads the pictures; it
    // also outlives the window, as locals are destroyed in reverse order.
    Priecinok priecinok;
    TForm1 okno;
    QCOMPARE(Form1, &okno);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(okno.ui.Label1->text(), QStringLiteral("0"));
    QCOMPARE(okno.ui.Label5->text(), QStringLiteral("0"));
    QCOMPARE(okno.ui.Label6->text(), QStringLiteral("0"));
    QCOMPARE(okno.ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(okno.ui.RadioButton1->isChecked());
    QVERIFY(okno.ui.RadioButton3->isChecked());
    QVERIFY(okno.ui.RadioButton6->isChecked());
    QVERIFY(!okno.ui.RadioButton2->isChecked());
    QCOMPARE(okno.ui.ScrollBar1->value(), 1);
    QCOMPARE(okno.ui.ScrollBar1->minimum(), 1);
    QCOMPARE(okno.ui.ScrollBar1->maximum(), 3);
    QVERIFY(!okno.Timer1->Enabled());
    QCOMPARE(okno.Timer1->Interval(), 1000);
    QCOMPARE(okno.ui.Image4->width(), 500);
    QVERIFY(Plocha);
    QCOMPARE(Plocha->Sirka, 5);
    QCOMPARE(Plocha->Cas, 1000);
    QCOMPARE(Plocha->Uroven, 1);
    // The preview board carries its own values (5 columns, 1000, level 1), while the globals of a
    // game are still zero or empty. A window that filled them in at start would fail here.
    QCOMPARE(Sirka, 0);
    QCOMPARE(Hraci, 0);
    QCOMPARE(Interval, 0);
    QVERIFY(Sorvik.isEmpty());
    QVERIFY(!KtoHra);
    QVERIFY(chyby_.isEmpty());
    for (QLabel* l : {okno.ui.Label1, okno.ui.Label7, okno.ui.Label10}) {
        // The face that the name Arial Narrow gives on this machine, found without a search.
        QCOMPARE(QFontInfo(l->font()).family(), QFontInfo(QFont(QStringLiteral("Arial Narrow"))).family());
        QCOMPARE(l->font().pixelSize(), 21);
    }
    QCOMPARE(okno.ui.Label3->font().pixelSize(), 16);
}

// The name is the widget's object name, by which the test finds it. An empty text on a label row,
// as for the two previews, means that its text is not compared.
void TestOkno::layoutMatchesStoredGeometry_data()
{
    QTest::addColumn<QString>("meno");
    QTest::addColumn<QRect>("geometria");
    QTest::addColumn<QString>("text");
    QTest::newRow("Panel1") << "Panel1" << QRect(902, 0, 200, 661) << "";
    QTest::newRow("Panel2") << "Panel2" << QRect(-8, 0, 910, 661) << "";
    // The three boxes and the radio group stack without a gap: 1 + 47 = 48, 48 + 72 = 120, 120 +
    // 328 = 448. A change to one height therefore shifts the rows below it.
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(1, 1, 192, 47) << "Počet hráčov";
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(1, 120, 192, 328) << "Výber kariet";
    QTest::newRow("GroupBox3") << "GroupBox3" << QRect(1, 48, 192, 72) << "Obtiažnosť";
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(1, 448, 192, 103) << "Veľkosť hracieho poľa";
    QTest::newRow("Button1") << "Button1" << QRect(40, 552, 127, 32) << "Nová hra";
    QTest::newRow("Button2") << "Button2" << QRect(40, 584, 127, 33) << "Uložiť hru";
    QTest::newRow("Button3") << "Button3" << QRect(40, 617, 127, 33) << "Nahrať hru";
    QTest::newRow("Label9") << "Label9" << QRect(26, 424, 32, 26) << "Čas";
    QTest::newRow("Label10") << "Label10" << QRect(106, 424, 114, 26) << "Skóre Hráča 1";
    QTest::newRow("Label11") << "Label11" << QRect(256, 424, 114, 26) << "Skóre Hráča 2";
    QTest::newRow("Label7") << "Label7" << QRect(402, 424, 83, 26) << "Na ťahu je";
    QTest::newRow("Label2") << "Label2" << QRect(6, 8, 36, 21) << "Ľahká";
    QTest::newRow("Label3") << "Label3" << QRect(70, 8, 47, 21) << "Stredná";
    QTest::newRow("Label4") << "Label4" << QRect(142, 8, 36, 21) << "Ťažká";
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(6, 7, 87, 19) << "1 hráč vs. PC";
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(118, 7, 55, 19) << "2 hráči";
    QTest::newRow("RadioButton6") << "RadioButton6" << QRect(6, 6, 176, 25) << "5x4";
    QTest::newRow("RadioButton7") << "RadioButton7" << QRect(6, 31, 176, 25) << "7x4";
    QTest::newRow("RadioButton8") << "RadioButton8" << QRect(6, 56, 176, 23) << "9x4";
    QTest::newRow("Image1") << "Image1" << QRect(30, 0, 100, 100) << "";
    QTest::newRow("Image3") << "Image3" << QRect(30, 208, 100, 100) << "";
}

// Positions inside a group box count from the inside of its frame, below the caption.
void TestOkno::layoutMatchesStoredGeometry()
{
    QFETCH(QString, meno);
    QFETCH(QRect, geometria);
    QFETCH(QString, text);
    Priecinok priecinok;
    TForm1 okno;
    QCOMPARE(okno.size(), QSize(1102, 661));
    auto* w = okno.findChild<QWidget*>(meno);
    QVERIFY(w);
    // The geometry counts from the parent's corner, so a direct child of a group box is moved back
    // by the frame and caption, whose size depends on the style. Other widgets are compared as
    // they stand.
    QRect skutocna = w->geometry();
    if (auto* skupina = qobject_cast<QGroupBox*>(w->parentWidget()))
        skutocna.translate(-skupina->contentsRect().topLeft());
    QCOMPARE(skutocna.topLeft(), geometria.topLeft());
    // Position and height must match exactly; just the width of captions has slack. Label2, stored
    // as 36 wide, passes at 36 to 65.
    QCOMPARE(skutocna.height(), geometria.height());
    // Labels and radio buttons size themselves to their caption and never shrink below it.
    if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w))
        QVERIFY(skutocna.width() >= geometria.width() && skutocna.width() < geometria.width() + 30);
    else
        QCOMPARE(skutocna.width(), geometria.width());
    if (auto* l = qobject_cast<QLabel*>(w); l && !text.isEmpty())
        QCOMPARE(l->text(), text);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), text);
    if (auto* g = qobject_cast<QGroupBox*>(w))
        QCOMPARE(g->title(), text);
    // The previews are the layout's pictures, pixel for pixel as Qt's own reader sees them.
    if (meno.startsWith(QLatin1String("Image"))) {
        const QImage nahlad = qobject_cast<QLabel*>(w)->pixmap().toImage();
        QCOMPARE(nahlad.size(), QSize(100, 100));
        // The last digit of the name picks the card set, counted from 0: Image3 takes entry 2. A
        // name ending in a number of two digits would pick the wrong one.
        const QString subor = SadyKariet()[meno.back().digitValue() - 1].Nahlad;
        // Comparing two images also compares their formats, and a pixmap may come back in another
        // one than the file's, so both sides are brought to RGB32 first.
        QCOMPARE(nahlad.convertToFormat(QImage::Format_RGB32), QImage(subor).convertToFormat(QImage::Format_RGB32));
    }
}

// The surface keeps its full 902 pixels although the widget has been narrowed to 500 for five
// columns. The loop samples the centre of each card, for example (450, 150) for column 4 of row 1.
void TestOkno::previewBoardIsDrawnBeforeNarrowing()
{
    Priecinok priecinok;
    TForm1 okno;
    const QImage& obrazok = okno.ui.Image4->Obrazok();
    QCOMPARE(obrazok.size(), QSize(902, 400));
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(obrazok.pixel(100 * x + 50, 100 * y + 50), kFarbaPozadia);
}

// The window's first paint shows the preview board without making its surface; the first card
// turned after it makes the surface, the board drawn before included.
void TestOkno::firstPaintNeedsNoSurface()
{
    Priecinok priecinok;
    TForm1 okno;
    TImage* obraz = okno.ui.Image4;
    QVERIFY(obraz->Canvas()->Odlozeny());
    // Grabbing the widget makes it paint, which stands in for the first paint on a screen; the
    // canvas must still be waiting afterwards.
    QImage prvy = obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(obraz->Canvas()->Odlozeny());
    // Column 2, row 1: the card covers the pixels from (200, 100), so its centre is (250, 150),
    // the point compared with the centre of its face below.
    Plocha->OtocKartu(2, 1);
    QVERIFY(!obraz->Canvas()->Odlozeny());
    // Cut to the widget's own area, since the surface is wider than what a grab returns and images
    // of different sizes never compare equal.
    QImage povrch = obraz->Obrazok().copy(obraz->rect());
    QCOMPARE(povrch.pixel(50, 50), kFarbaPozadia);
    QCOMPARE(povrch.pixel(250, 150), Plocha->Karta(2, 1).Bmp->pixel(50, 50));
    QCOMPARE(obraz->grab().toImage().convertToFormat(QImage::Format_RGB32), povrch);
    // Beyond the turned card, the first paint showed what the surface was made with.
    for (QImage* i : {&prvy, &povrch})
        QPainter(i).fillRect(TPlocha::Obdlznik(2, 1), Qt::black);
    QCOMPARE(prvy, povrch);
}

void TestOkno::startUpWithoutPictures_data()
{
    QTest::addColumn<QString>("chyba");
    QTest::newRow("no card set") << "sorvik1.bmp";
    QTest::newRow("no card back") << "pozadie.bmp";
}

// The window opens all the same, with no board; a click on the board touches nothing.
void TestOkno::startUpWithoutPictures()
{
    QFETCH(QString, chyba);
    Priecinok priecinok;
    QVERIFY(QFile::remove(chyba));
    TForm1 okno;
    // The report quotes the name as the window asks for it, which for the card set differs in
    // letter case from the file removed here.
    const QString meno = chyba == QLatin1String("sorvik1.bmp") ? QStringLiteral("Sorvik1.Bmp") : chyba;
    QCOMPARE(chyby_, QStringList{QStringLiteral("Unable to open file \"%1\"").arg(meno)});
    QVERIFY(!Plocha);
    // With no board the picture is not narrowed to 500 and keeps its full width.
    QCOMPARE(okno.ui.Image4->width(), 902);
    QCOMPARE(okno.ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(okno.ui.RadioButton6->isChecked());
    QTest::mouseClick(okno.ui.Image4, Qt::LeftButton, {}, QPoint(50, 50));
    // Still the one report from start-up: the click, which would land on the first card of a
    // board, added no other.
    QCOMPARE(chyby_.size(), 1);
}

// Closing here means the destructor at the end of the inner block, not close(). Plocha and Form1
// are globals that outlive the window, so it has to reset them, or later code would find pointers
// to deleted objects.
void TestOkno::closingReleasesBoard()
{
    Priecinok priecinok;
    {
        TForm1 okno;
        QVERIFY(Plocha);
    }
    QVERIFY(!Plocha);
    QCOMPARE(Form1, nullptr);
}

// A tick that falls due in a pause is delivered once, after it, and not inside a pause that
// follows at once; the computer's turn pauses back to back. A command given during a pause
// waits the same way.
void TestOkno::timerTickWaitsOutPauses()
{
    // Runs from its construction, with a tick due after 1000 ms, so the first tick falls inside
    // the pause of 1100 ms below.
    TTimer casovac;
    QList<bool> tiky; // whether a pause was running at each tick
    QList<bool> prikazy; // and at each command
    connect(&casovac, &TTimer::OnTimer, this, [&] { tiky << okno::PauzaBezi(); });
    // The single shot fires some 500 ms into the first pause and only then hands over the command,
    // so MimoPauzy is called while a pause runs and has to hold the command back.
    QTimer::singleShot(500, this, [&] { okno::MimoPauzy(this, [&] { prikazy << okno::PauzaBezi(); }); });
    okno::Pauza(1100);
    QVERIFY(tiky.isEmpty());
    QVERIFY(prikazy.isEmpty());
    // Starts with the tick and the command both still waiting. Nothing returns to the event loop
    // between the two pauses, so neither may slip in as the first one ends.
    okno::Pauza(300);
    QVERIFY(tiky.isEmpty());
    QVERIFY(prikazy.isEmpty());
    // A single false proves two things: the tick came once, and no pause was running when it did.
    // Waiting here also keeps the lists alive until the delayed calls have written to them.
    QTRY_COMPARE(tiky, QList<bool>{false});
    QTRY_COMPARE(prikazy, QList<bool>{false});
    okno::MimoPauzy(this, [&] { prikazy << okno::PauzaBezi(); });
    QCOMPARE(prikazy, QList<bool>({false, false})); // at once when no pause runs
}

void TestOkno::levelSliderStepsOnePosition_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<QString>("akcia");
    QTest::addColumn<int>("po");
    QTest::newRow("trough right of the thumb") << 1 << "right" << 2;
    QTest::newRow("trough right of the thumb, from 2") << 2 << "right" << 3;
    QTest::newRow("trough left of the thumb") << 3 << "left" << 2;
    QTest::newRow("PageDown") << 1 << "PageDown" << 2;
    QTest::newRow("PageUp") << 2 << "PageUp" << 1;
}

// A click in the trough moves the slider one position toward it, as the arrows do, and the
// thumb stays as small as the style draws one.
void TestOkno::levelSliderStepsOnePosition()
{
    QFETCH(int, od);
    QFETCH(QString, akcia);
    QFETCH(int, po);
    Priecinok priecinok;
    TForm1 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QScrollBar* posuvnik = okno.ui.ScrollBar1;
    posuvnik->setValue(od);
    // Filled in by hand, because QScrollBar keeps its own initStyleOption protected. It is done
    // after setValue, so that the rectangles computed from it match the thumb's present place.
    QStyleOptionSlider opt;
    opt.initFrom(posuvnik);
    opt.subControls = QStyle::SC_All;
    opt.orientation = Qt::Horizontal;
    opt.minimum = posuvnik->minimum();
    opt.maximum = posuvnik->maximum();
    opt.sliderPosition = opt.sliderValue = posuvnik->value();
    opt.singleStep = posuvnik->singleStep();
    opt.pageStep = posuvnik->pageStep();
    QStyle* styl = posuvnik->style();
    const QRect jazdec = styl->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, posuvnik);
    // In Qt's common style the thumb grows with the page step: a step of 1 over the range 1 to 3
    // would take a third of the trough. The thumb must stay at the style's minimum instead.
    QCOMPARE(jazdec.width(), styl->pixelMetric(QStyle::PM_ScrollBarSliderMin, &opt, posuvnik));
    if (akcia == QLatin1String("right") || akcia == QLatin1String("left")) {
        // AddPage is the trough on the side of higher values, SubPage the other. At 1 there is no
        // trough to the left and at 3 none to the right, so the rows start where the clicked side
        // has room.
        const auto strana = akcia == QLatin1String("right") ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage;
        const QPoint bod = styl->subControlRect(QStyle::CC_ScrollBar, &opt, strana, posuvnik).center();
        QTest::mouseClick(posuvnik, Qt::LeftButton, {}, bod);
    } else {
        QTest::keyClick(posuvnik, akcia == QLatin1String("PageUp") ? Qt::Key_PageUp : Qt::Key_PageDown);
    }
    QCOMPARE(posuvnik->value(), po);
}

void TestOkno::boxesShowPlainText_data()
{
    QTest::addColumn<bool>("chyba");
    QTest::newRow("ShowMessage") << false;
    QTest::newRow("error report") << true;
}

// The boxes themselves, not their replacements: a quoted line of markup is shown as it stands,
// and the report keeps its own line breaks.
void TestOkno::boxesShowPlainText()
{
    QFETCH(bool, chyba);
    SetChybovaSprava({});
    const QString sprava = QStringLiteral("\"<b>7</b><br><br><img src=\"/etc/hostname\">\" is an invalid integer");
    QString text;
    // Starts as a value the test does not expect, so the last check fails if no box was ever read.
    Qt::TextFormat format = Qt::AutoText;
    // Queued before the box opens, since the call that opens it returns only once it is closed.
    // The shot fires in the box's own event loop, reads the label by the name QMessageBox gives
    // it, and ends the box with OK.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        text = label->text();
        format = label->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    if (chyba)
        ChybovaSprava(sprava);
    else
        ShowMessage(sprava);
    // ShowMessage must pass the message on unchanged, while the report wraps it with TextChyby, so
    // the expected text is built the same way.
    QCOMPARE(text, chyba ? TextChyby(sprava) : sprava);
    QCOMPARE(format, Qt::PlainText);
}

void TestOkno::errorReportText_data()
{
    QTest::addColumn<QString>("sprava");
    QTest::addColumn<QString>("text");
    QTest::newRow("full stop added") << "File not found"
        << "File not found.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    QTest::newRow("full stop kept") << "\"yes\" is not a valid boolean."
        << "\"yes\" is not a valid boolean.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    // Place markers inside a message must survive; a text put together with one arg() after
    // another could replace them.
    QTest::newRow("percent signs kept") << "%1 %2"
        << "%1 %2.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

void TestOkno::errorReportText()
{
    QFETCH(QString, sprava);
    QFETCH(QString, text);
    QCOMPARE(TextChyby(sprava), text);
}

void TestOkno::errorReportEscapeAndCloseAreOk_data()
{
    QTest::addColumn<QString>("ako");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("the title bar's close") << "close";
    QTest::newRow("OK") << "OK";
}

// The real report: only its Cancel button ends the program; had Escape or the close button
// meant Cancel, this test program would end here.
void TestOkno::errorReportEscapeAndCloseAreOk()
{
    QFETCH(QString, ako);
    SetChybovaSprava({});
    // Shows that the shot really met a box; without it, a report that never opened would pass as
    // well.
    bool videny = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        videny = true;
        // Left to itself, QMessageBox takes a Cancel button as the answer to Escape and to the
        // close button, so the report has to name OK for both.
        if (ako == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (ako == QLatin1String("close"))
            box->close();
        else
            box->button(QMessageBox::Ok)->click();
    });
    ChybovaSprava(QStringLiteral("File not found"));
    QVERIFY(videny);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestOkno::clockStandsStillBehindBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("ShowMessage") << "sprava";
    QTest::newRow("error report") << "chyba";
    QTest::newRow("save dialog") << "dialog";
}

// 600 ms into a second a real box opens for 1.5 s. No tick comes while it is open, and the
// second goes on where it stood: the next tick comes some 400 ms after the box closes.
void TestOkno::clockStandsStillBehindBoxes()
{
    QFETCH(QString, box);
    SetChybovaSprava({});
    SetShowMessage({});
    TTimer casovac;
    QElapsedTimer hodiny;
    QList<qint64> tiky;
    // The readings count from the box's closing, when hodiny is started. A tick before that has no
    // meaningful time, but the check for an empty list catches it.
    connect(&casovac, &TTimer::OnTimer, this, [&] { tiky << hodiny.elapsed(); });
    QTest::qWait(600);
    // Runs from just before the box opens, so the box closes some 2100 ms after the timer began.
    // Anything modal that is not a message box is taken for a dialog and rejected, which makes
    // Execute return false.
    QTimer::singleShot(1500, this, [] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        if (auto* b = qobject_cast<QMessageBox*>(w))
            b->button(QMessageBox::Ok)->click();
        else
            static_cast<QDialog*>(w)->reject();
    });
    if (box == QLatin1String("sprava"))
        ShowMessage(QStringLiteral("Uloženie prebehlo úspešne"));
    else if (box == QLatin1String("chyba"))
        ChybovaSprava(QStringLiteral("Disk full"));
    else
        QVERIFY(!TFileDialog(TFileDialog::Druh::Ulozit).Execute(nullptr));
    hodiny.start();
    QCOMPARE(tiky.size(), 0);
    QVERIFY(casovac.Enabled());
    QTRY_COMPARE_WITH_TIMEOUT(tiky.size(), 2, 3000);
    // About 400 is expected. A clock that ran on behind the box would tick next at 3000 ms, some
    // 900 after the closing, and one started afresh after 1000; both lie outside the limits.
    QVERIFY2(tiky[0] > 200 && tiky[0] < 700, qPrintable(QString::number(tiky[0])));
    // After the shortened wait the full interval of 1000 ms must be back, not the 400 ms remainder
    // again.
    QVERIFY2(tiky[1] - tiky[0] > 850 && tiky[1] - tiky[0] < 1200, qPrintable(QString::number(tiky[1] - tiky[0])));
}

// Makes the application object that widgets need before the tests run. The moc output is included
// below because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestOkno)
#include "tst_okno.moc"
