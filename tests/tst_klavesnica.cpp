// The game by keyboard and by screen reader, offscreen: keys do what clicks do, and the
// accessible tree tells every card, control and turn.
#include "fixtures_okno.h"
#include "mena_kariet.h"
#include "klavesnica.h"
#include "pristupnost.h"
#include "ulozena_hra.h"
#include "unit1.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
// The notices told since the last call.
QStringList Texty(QSignalSpy& oznamy)
{
    QStringList v;
    for (const auto& o : oznamy)
        v << o.front().toString();
    oznamy.clear();
    return v;
}
} // namespace

class TestKlavesnica : public TestOkna {
    Q_OBJECT
public:
    TestKlavesnica() : TestOkna(Okno::Ukazane) {}

private slots:
    void tabReachesSliderAndBoard();
    void gameAgainstComputerByKeys();
    void arrowsStopAtEdges_data();
    void arrowsStopAtEdges();
    void frameOnlyWithFocusAndNeverOnCanvas();
    void keyOnFaceUpOrFoundCardDoesWhatAPressDoes();
    void keyDuringPauseWaits();
    void controlsHaveSlovakNames();
    void boardIsATableOfNamedCards();
    void faceNamesFollowTheStripsContent();
    void turnAndPairAreAnnounced();
    void loadAnnouncesNoPair();
    void noticesWaitAndKeepTheirOrder();

private:
    void NovaHra(QAbstractButton* hraci, QAbstractButton* velkost);
    QAccessibleTableInterface* Tabulka();
};

// By keys, on the level and card set as chosen.
void TestKlavesnica::NovaHra(QAbstractButton* hraci, QAbstractButton* velkost)
{
    TestOkna::NovaHra(hraci, okno_->ui.ScrollBar1->value(), nullptr, velkost, true);
}

QAccessibleTableInterface* TestKlavesnica::Tabulka()
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(okno_->ui.Image4);
    return i ? i->tableInterface() : nullptr;
}

void TestKlavesnica::tabReachesSliderAndBoard()
{
    auto& ui = okno_->ui;
    ui.RadioButton1->setFocus();
    QList<QWidget*> poradie{ui.RadioButton1};
    for (int i = 0; i < 20 && (poradie.size() < 2 || poradie.back() != ui.RadioButton1); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        poradie << QApplication::focusWidget();
    }
    const auto miesto = [&](QWidget* w) { return poradie.indexOf(w); };
    QVERIFY(miesto(ui.ScrollBar1) > miesto(ui.RadioButton3));
    QVERIFY(miesto(ui.RadioButton6) > miesto(ui.ScrollBar1));
    QVERIFY(miesto(ui.Button3) > miesto(ui.Button1));
    QCOMPARE(miesto(ui.Image4), miesto(ui.Button3) + 1);
    // A click leaves the focus where it was: nothing changes for a mouse player.
    ui.Button1->setFocus();
    QTest::mouseClick(ui.Image4, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(ui.ScrollBar1, Qt::LeftButton, {}, QPoint(160, 9));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.Button1));
    // The slider moves by keys.
    ui.ScrollBar1->setValue(1);
    ui.ScrollBar1->setFocus();
    QTest::keyClick(ui.ScrollBar1, Qt::Key_Right);
    QCOMPARE(ui.ScrollBar1->value(), 2);
    QTest::keyClick(ui.ScrollBar1, Qt::Key_End);
    QCOMPARE(ui.ScrollBar1->value(), 3);
    QTest::keyClick(ui.ScrollBar1, Qt::Key_Left);
    QCOMPARE(ui.ScrollBar1->value(), 2);
}

// Player 1 gives the turn away twice by keys; the computer's turns run inside the key's
// release as inside a click's, and the game ends with the message of its scores.
void TestKlavesnica::gameAgainstComputerByKeys()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton1, ui.RadioButton6);
    int nezhody = 0;
    while (!Nenajdene().isEmpty()) {
        QVERIFY(KtoHra);
        const auto tah = nezhody < 2 && Nenajdene().size() > 2 ? Nepar() : Par();
        nezhody += tah == Nepar();
        Otoc(tah.first);
        Otoc(tah.second);
        QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 1"));
        QCOMPARE(Plocha->PocetOtocenych(), 0);
    }
    QCOMPARE(nezhody, 2);
    QCOMPARE(Skore1 + Skore2, 10);
    QVERIFY(Skore2 > 0 || pauzy_.contains(1000));
    QCOMPARE(ui.Label6->text(), QString::number(Skore2));
    const QString vysledok = Skore1 == Skore2 ? QStringLiteral("Remíza so skóre %1").arg(Skore1)
                           : Skore1 > Skore2  ? QStringLiteral("Vyhral Hráč 1 so skóre %1").arg(Skore1)
                                              : QStringLiteral("Vyhral Hráč 2 so skóre %1").arg(Skore2);
    QCOMPARE(spravy_, QStringList{vysledok});
}

void TestKlavesnica::arrowsStopAtEdges_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<QList<int>>("klavesy");
    QTest::addColumn<QPoint>("kurzor");
    QTest::newRow("left and up stop at 0, 0") << 5 << QList<int>{Qt::Key_Left, Qt::Key_Up} << QPoint(0, 0);
    QTest::newRow("right stops at the last column") << 5 << QList<int>(9, Qt::Key_Right) << QPoint(4, 0);
    QTest::newRow("down stops at row 3") << 7 << QList<int>(6, Qt::Key_Down) << QPoint(0, 3);
    QTest::newRow("End in a 9-wide row") << 9 << QList<int>{Qt::Key_Down, Qt::Key_End} << QPoint(8, 1);
    QTest::newRow("Home back to the row's start")
        << 7 << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Home} << QPoint(0, 1);
}

void TestKlavesnica::arrowsStopAtEdges()
{
    QFETCH(int, sirka);
    QFETCH(QList<int>, klavesy);
    QFETCH(QPoint, kurzor);
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, sirka == 5 ? ui.RadioButton6 : sirka == 7 ? ui.RadioButton7 : ui.RadioButton8);
    for (int k : klavesy)
        Klaves(Qt::Key(k));
    auto* klavesnica = ui.Image4->findChild<TKlavesnica*>();
    QCOMPARE(klavesnica->Kurzor(), kurzor);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    // A narrower new game pulls the frame back onto the board.
    ui.RadioButton6->setChecked(true);
    QTest::mouseClick(ui.Button1, Qt::LeftButton);
    QVERIFY(klavesnica->Kurzor().x() <= 4);
}

void TestKlavesnica::frameOnlyWithFocusAndNeverOnCanvas()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, ui.RadioButton6);
    const QImage predtym = ui.Image4->Obrazok();
    Klaves(Qt::Key_Right);
    Klaves(Qt::Key_Down);
    QWidget* ramcek = ui.Image4->findChild<QWidget*>();
    QVERIFY(ramcek->isVisible());
    QCOMPARE(ramcek->geometry(), QRect(100, 100, 100, 100));
    // The frame shows on the screen over the card, yet the canvas stays as it was.
    QVERIFY(ui.Image4->grab().toImage().pixel(101, 150) != predtym.pixel(101, 150));
    QCOMPARE(ui.Image4->Obrazok(), predtym);
    ui.Button1->setFocus();
    QVERIFY(!ramcek->isVisible());
}

// Space on a face-up card or a found cell turns nothing, but names the side on turn and
// starts the clock, as a press there does.
void TestKlavesnica::keyOnFaceUpOrFoundCardDoesWhatAPressDoes()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, ui.RadioButton6);
    const auto par = Par();
    Otoc(par.first);
    Otoc(par.second);
    QVERIFY(Karta(par.first).Najdene);
    Caption(ui.Label8, QStringLiteral("x"));
    Otoc(par.first);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 1"));
    QVERIFY(okno_->Timer1->Enabled());

    const Miesto ina = Nenajdene().front();
    Otoc(ina);
    Caption(ui.Label8, QStringLiteral("x"));
    Otoc(ina);
    QCOMPARE(Plocha->PocetOtocenych(), 1);
    QVERIFY(Karta(ina).Otocene);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 1"));
    QCOMPARE(pauzy_.size(), 1);
}

// Keys pressed during the real pause reach the board only after it, as clicks do.
void TestKlavesnica::keyDuringPauseWaits()
{
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    ui.ScrollBar1->setValue(3);
    NovaHra(ui.RadioButton2, ui.RadioButton6);
    const auto nepar = Nepar();
    Miesto tretia = Nenajdene().back();
    if (tretia == nepar.second)
        tretia = Nenajdene()[Nenajdene().size() - 2];
    Otoc(tretia);
    Otoc(tretia); // the frame on the third card; a second key changes nothing
    Klaves(Qt::Key_Escape);
    Plocha->OtocSpat();
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    okno_->Timer1->SetEnabled(false);

    // The mismatch is turned by the action a reader offers, the third card by a real key.
    bool tretiaPocasPauzy = true;
    QTimer::singleShot(200, this, [&] {
        QWindow* w = okno_->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QTimer::singleShot(100, this, [&] { tretiaPocasPauzy = Karta(tretia).Otocene; });
    });
    auto* klavesnica = ui.Image4->findChild<TKlavesnica*>();
    const Miesto kurzor = klavesnica->Kurzor();
    klavesnica->Otoc(nepar.first);
    QElapsedTimer hodiny;
    hodiny.start();
    klavesnica->Otoc(nepar.second);
    QVERIFY(hodiny.elapsed() >= 450);
    QVERIFY(!tretiaPocasPauzy);
    QVERIFY(!KtoHra);
    QCOMPARE(klavesnica->Kurzor(), kurzor);
    QTRY_VERIFY(Karta(kurzor).Otocene);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 2"));
}

void TestKlavesnica::controlsHaveSlovakNames()
{
    auto& ui = okno_->ui;
    const auto meno = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    // Each card set's radio button and preview carry its name from the table.
    const auto sloty = okno_->SlotySad();
    QCOMPARE(sloty.size(), size_t(3));
    for (size_t i = 0; i < sloty.size(); ++i) {
        QCOMPARE(meno(sloty[i].Volba), SadyKariet()[i].Meno);
        QCOMPARE(meno(sloty[i].Nahlad), SadyKariet()[i].Meno);
    }
    QCOMPARE(sloty.front().Volba, ui.RadioButton3);
    QCOMPARE(SadyKariet().front().Meno, QStringLiteral("Zvieratá – siluety"));
    QCOMPARE(meno(ui.ScrollBar1), QStringLiteral("Obtiažnosť: Ľahká"));
    ui.ScrollBar1->setValue(2);
    QCOMPARE(meno(ui.ScrollBar1), QStringLiteral("Obtiažnosť: Stredná"));
    QCOMPARE(meno(ui.Image4), QStringLiteral("Hracia plocha"));
    // Each number is labelled by its caption, and keeps its caption as its name.
    for (auto [nadpis, hodnota] : {std::pair{ui.Label9, ui.Label1}, {ui.Label10, ui.Label5},
                                   {ui.Label11, ui.Label6}, {ui.Label7, ui.Label8}}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(hodnota);
        const auto vztahy = i->relations(QAccessible::Label);
        QCOMPARE(vztahy.size(), 1);
        QCOMPARE(vztahy.front().first->object(), static_cast<QObject*>(nadpis));
        QCOMPARE(i->text(QAccessible::Name), hodnota->text());
    }
}

void TestKlavesnica::boardIsATableOfNamedCards()
{
    auto& ui = okno_->ui;
    QCOMPARE(Tabulka()->columnCount(), 5); // the preview
    NovaHra(ui.RadioButton2, ui.RadioButton8);
    QAccessibleTableInterface* t = Tabulka();
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(t->columnCount(), 9);
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.Image4)->childCount(), 36);
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.Image4)->role(), QAccessible::Table);
    const auto par = Par();
    const Miesto b = par.second;
    QAccessibleInterface* bunka = t->cellAt(b.y(), b.x());
    QCOMPARE(bunka->role(), QAccessible::Cell);
    QCOMPARE(bunka->tableCellInterface()->rowIndex(), b.y());
    QCOMPARE(bunka->tableCellInterface()->columnIndex(), b.x());
    QCOMPARE(bunka->text(QAccessible::Name), QStringLiteral("rubom hore"));
    Otoc(par.first);
    Otoc(b);
    QCOMPARE(bunka->text(QAccessible::Name), QStringLiteral("nájdená"));
    const Miesto ina = Nenajdene().front();
    Otoc(ina);
    // The fixture's strip is no card set of the game's: its faces are numbered.
    QCOMPARE(t->cellAt(ina.y(), ina.x())->text(QAccessible::Name),
             QStringLiteral("karta %1").arg(Karta(ina).Oznacenie + 1));
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.Image4)->focusChild(), t->cellAt(ina.y(), ina.x()));
    // The cell's "press" turns its card as a click does, once no handler runs.
    const Miesto druha = Nepar().second == ina ? Nenajdene()[1] : Nepar().second;
    t->cellAt(druha.y(), druha.x())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!Karta(druha).Otocene);
    QTRY_COMPARE(pauzy_.size(), 2);
}

// The game's own strips are told by their content: set 3 under its own name and under
// another, and the same name holding another picture.
void TestKlavesnica::faceNamesFollowTheStripsContent()
{
    const QString sada3 = QStringLiteral(PEXESO_OBRAZKY "sorvik3.bmp");
    QVERIFY(QFile::copy(sada3, QStringLiteral("moja.bmp")));
    QFile::remove(QStringLiteral("sorvik3.bmp"));
    QVERIFY(QFile::copy(sada3, QStringLiteral("sorvik3.bmp")));
    QCOMPARE(MenoTvare(QStringLiteral("sorvik3.bmp"), 0), QStringLiteral("Tyranosaurus"));
    QCOMPARE(MenoTvare(QStringLiteral("SORVIK3.BMP"), 17), QStringLiteral("Pachycefalosaurus"));
    QCOMPARE(MenoTvare(QStringLiteral("moja.bmp"), 5), QStringLiteral("Mamut"));
    QCOMPARE(MenoTvare(QStringLiteral("sorvik1.bmp"), 0), QStringLiteral("karta 1"));
    QCOMPARE(MenoTvare(QStringLiteral("sorvik1.bmp"), 17), QStringLiteral("karta 18"));
    QCOMPARE(MenoTvare(QStringLiteral("chyba.bmp"), 3), QStringLiteral("karta 4"));

    // A face up in a game of set 3 is named by what it shows.
    okno_->ui.RadioButton5->setChecked(true);
    NovaHra(okno_->ui.RadioButton2, okno_->ui.RadioButton6);
    const Miesto b = Nenajdene().front();
    Otoc(b);
    QCOMPARE(Tabulka()->cellAt(b.y(), b.x())->text(QAccessible::Name),
             MenoTvare(QStringLiteral("sorvik3.bmp"), Karta(b).Oznacenie));
    QVERIFY(!Tabulka()->cellAt(b.y(), b.x())->text(QAccessible::Name).startsWith(QStringLiteral("karta")));
}

// What a reader is told as the game goes: a new game, every card turned by its face's name, the
// pair compared, a change of turn, a move whose time ran out, the end of the game.
void TestKlavesnica::turnAndPairAreAnnounced()
{
    auto& ui = okno_->ui;
    QSignalSpy oznamy(okno_->findChild<TOznam*>(), &TOznam::Oznamene);
    const auto texty = [&] { return Texty(oznamy); };
    // The fixture's strip is no card set of the game's: its faces are numbered.
    const auto meno = [this](Miesto m) { return QStringLiteral("karta %1").arg(Karta(m).Oznacenie + 1); };
    NovaHra(ui.RadioButton2, ui.RadioButton6);
    const auto par = Par();
    Otoc(par.first);
    Otoc(par.second);
    const auto nepar = Nepar();
    Otoc(nepar.first);
    Otoc(nepar.second);
    QCOMPARE(texty(), QStringList({QStringLiteral("Nová hra, na ťahu je Hráč 1"), meno(par.first), meno(par.second),
                                   QStringLiteral("Hráč 1 našiel pár, skóre 1."), meno(nepar.first),
                                   meno(nepar.second), QStringLiteral("Nie je to pár."),
                                   QStringLiteral("Na ťahu je Hráč 2")}));
    // Player 2 lets the time run out: the turn goes back at once.
    const Miesto prva = Nenajdene().front();
    Otoc(prva);
    for (int i = 0; i < Interval; ++i)
        okno_->Timer1Timer();
    QCOMPARE(texty(), QStringList({meno(prva), QStringLiteral("Čas vypršal, ťah prepadá."),
                                   QStringLiteral("Na ťahu je Hráč 1")}));
    while (Nenajdene().size() > 2) {
        const auto p = Par();
        Otoc(p.first);
        Otoc(p.second);
    }
    texty();
    const auto posledny = Par();
    Otoc(posledny.first);
    Otoc(posledny.second);
    QCOMPARE(texty(), QStringList({meno(posledny.first), meno(posledny.second),
                                   QStringLiteral("Hráč 1 našiel pár, skóre 10. Koniec hry, všetky páry sú nájdené.")}));
    QCOMPARE(spravy_, QStringList{QStringLiteral("Vyhral Hráč 1 so skóre 10")});
}

// A load tells the game loaded and whose turn it is, and never a pair: scores of 1 : 1 loaded
// over 0 : 0 are no pairs found.
void TestKlavesnica::loadAnnouncesNoPair()
{
    QSignalSpy oznamy(okno_->findChild<TOznam*>(), &TOznam::Oznamene);
    ZaznamUdalosti udalosti(okno_->Udalosti);
    NovaHra(okno_->ui.RadioButton2, okno_->ui.RadioButton6);
    QByteArrayList r = Riadky(5);
    r[0] = "FALSE";
    r[1] = "1";
    r[2] = "1";
    r[3] = "2";
    Zapis(QStringLiteral("hra.txt"), r);
    TFileDialog::SetNahrada([](TFileDialog::Druh) { return std::optional<QString>(QStringLiteral("hra.txt")); });
    QTest::mouseClick(okno_->ui.Button3, Qt::LeftButton);
    QCOMPARE(chyby_, QStringList());
    QCOMPARE(okno_->ui.Label6->text(), QStringLiteral("1"));
    QCOMPARE(udalosti.Vyber(), QStringList({QStringLiteral("nová"), QStringLiteral("ťah Hráč 2"),
                                            QStringLiteral("nahratá Hráč 2 1:1")}));
    QCOMPARE(Texty(oznamy), QStringList({QStringLiteral("Nová hra, na ťahu je Hráč 1"), QStringLiteral("Na ťahu je Hráč 2"),
                                         QStringLiteral("Nahraná hra, skóre 1 : 1, na ťahu je Hráč 2")}));
}

// Notices made at one moment reach a reader as one, in order; one made while the last is being
// spoken waits for it, or for a key. Each is a notification of its own whose text stays, so a reader that is
// behind still reads every one.
void TestKlavesnica::noticesWaitAndKeepTheirOrder()
{
    auto* oznam = okno_->findChild<TOznam*>();
    const auto spravy = [oznam] {
        QStringList v;
        for (TSprava* s : oznam->findChildren<TSprava*>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(s);
            if (i->role() == QAccessible::Notification && s->isVisible())
                v << i->text(QAccessible::Name);
        }
        return v;
    };
    const auto posledna = [&] { return spravy().value(spravy().size() - 1); };
    oznam->Oznam(QStringLiteral("Čas vypršal, ťah prepadá."));
    oznam->Oznam(QStringLiteral("Na ťahu je Počítač"));
    const QString spolu = QStringLiteral("Čas vypršal, ťah prepadá. Na ťahu je Počítač.");
    QTRY_COMPARE(posledna(), spolu);
    oznam->Oznam(QStringLiteral("Počítač otočil: Mamut, riadok 1, stĺpec 2"));
    QTest::qWait(200);
    QCOMPARE(posledna(), spolu);
    QTRY_COMPARE_WITH_TIMEOUT(posledna(), QStringLiteral("Počítač otočil: Mamut, riadok 1, stĺpec 2."), 2000);
    QCOMPARE(spravy().mid(spravy().size() - 2, 1), QStringList{spolu});
    // A key cuts off a reader anyway: what waits goes at once.
    oznam->Oznam(QStringLiteral("Na ťahu je Hráč 1"));
    QTest::keyClick(okno_.get(), Qt::Key_Shift);
    QTRY_COMPARE_WITH_TIMEOUT(posledna(), QStringLiteral("Na ťahu je Hráč 1."), 300);
}

QTEST_MAIN(TestKlavesnica)
#include "tst_klavesnica.moc"
