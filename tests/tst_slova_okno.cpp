// A picture and its word, and the time a missed pair stays face up, in the window: chosen on
// the menus, taken at the next "Nová hra", heard by a reader, played by the computer, and the
// real wait for a click.
#include "fixtures_okno.h"
#include "nastavenia.h"
#include "pauza.h"
#include "pristupnost.h"
#include "volby_hraca.h"
#include "zvuky.h"

#include <QtTest>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

Q_DECLARE_METATYPE(TCasNaPozretie)

class TestSlovaOkna : public TestOkna {
    Q_OBJECT
public:
    TestSlovaOkna() : TestOkna(Okno::Ukazane) {}

private slots:
    void cleanup();
    void pauseOfEachPair_data();
    void pauseOfEachPair();
    void untilAClickOrAKey_data();
    void untilAClickOrAKey();
    void closingEndsTheWait();
    void wordGameFromTheNextNewGame();
    void computerPlaysAWordGame();

private:
    TVolbyHraca* Volby() const { return okno_->findChild<TVolbyHraca*>(); }
    void Tah(std::pair<Miesto, Miesto> karty)
    {
        Klikni(karty.first);
        Klikni(karty.second);
    }
};

void TestSlovaOkna::cleanup()
{
    TestOkna::cleanup();
    UlozCasNaPozretie(TCasNaPozretie::PodlaUrovne);
    UlozObrazokASlovo(false);
}

void TestSlovaOkna::pauseOfEachPair_data()
{
    QTest::addColumn<TCasNaPozretie>("pozretie");
    QTest::addColumn<bool>("zhoda");
    QTest::addColumn<QList<int>>("pauzy");
    // Player 1's pair at "Stredná" (750 ms), then, after a miss, the computer's misses of 1000.
    QTest::newRow("a miss by the level") << TCasNaPozretie::PodlaUrovne << false << QList<int>{750, 1000};
    QTest::newRow("a miss twice as long") << TCasNaPozretie::Dvojnasobny << false << QList<int>{1500, 1000};
    QTest::newRow("a miss until a click") << TCasNaPozretie::KymNeklikne << false << QList<int>{okno::kKymNeklikne, 1000};
    QTest::newRow("a pair found keeps the level's pause") << TCasNaPozretie::KymNeklikne << true << QList<int>{750};
    QTest::newRow("a pair found, twice chosen") << TCasNaPozretie::Dvojnasobny << true << QList<int>{750};
}

// The choice holds only for a player's missed pair; a pair found, and every pair of the
// computer's, pause as the level and the rules say.
void TestSlovaOkna::pauseOfEachPair()
{
    QFETCH(TCasNaPozretie, pozretie);
    QFETCH(bool, zhoda);
    QFETCH(QList<int>, pauzy);
    Volby()->NastavPozretie(pozretie);
    NovaHra(okno_->ui.RadioButton1, 2, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    Tah(zhoda ? Par() : Nepar());
    QVERIFY(!pauzy_.isEmpty());
    QCOMPARE(pauzy_.first(), pauzy.first());
    if (pauzy.size() > 1) {
        // The computer moved after the miss, each of its pairs with its own pause.
        QVERIFY(pauzy_.size() >= 2);
        for (int i = 1; i < pauzy_.size(); ++i)
            QCOMPARE(pauzy_[i], pauzy[1]);
    } else {
        QCOMPARE(pauzy_.size(), 1);
    }
}

void TestSlovaOkna::untilAClickOrAKey_data()
{
    QTest::addColumn<int>("klaves"); // 0: a click
    QTest::newRow("a click on another card") << 0;
    QTest::newRow("a key") << int(Qt::Key_Space);
    QTest::newRow("the key of a shortcut, M") << int(Qt::Key_M);
}

// The real wait: a missed pair stays face up, past any level's pause, while the move clock
// stands; the first click or key, delivered as the window system delivers it, turns the cards
// back, and does nothing else: the card clicked stays down, the sounds stay on.
void TestSlovaOkna::untilAClickOrAKey()
{
    QFETCH(int, klaves);
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    Volby()->NastavPozretie(TCasNaPozretie::KymNeklikne);
    NovaHra(ui.RadioButton2, 3, ui.RadioButton3, ui.RadioButton6);
    const auto nepar = Nepar();
    Miesto tretia = Nenajdene().back();
    if (tretia == nepar.second)
        tretia = Nenajdene()[Nenajdene().size() - 2];
    bool hore = false, hodiny = true, cakala = false;
    QString cas;
    // Started before the timer that ends the wait: its 1.5 s are all within what is measured.
    QElapsedTimer trvanie;
    trvanie.start();
    QTimer::singleShot(1500, this, [&] {
        hore = Karta(nepar.first).Otocene && Karta(nepar.second).Otocene;
        hodiny = okno_->Timer1->Enabled();
        cas = ui.Label1->text();
        cakala = okno::PauzaBezi();
        QWindow* w = okno_->windowHandle();
        if (klaves) {
            const QString text = klaves == Qt::Key_M ? QStringLiteral("m") : QStringLiteral(" ");
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                w, QEvent::KeyPress, klaves, Qt::NoModifier, text);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                w, QEvent::KeyRelease, klaves, Qt::NoModifier, text);
            return;
        }
        const QPointF bod = ui.Image4->mapTo(okno_.get(), Stred(tretia));
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, bod, w->mapToGlobal(bod), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, bod, w->mapToGlobal(bod), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    });
    ui.Image4->setFocus();
    Tah(nepar);
    // Longer than any level's pause (1 s at most); a millisecond's rounding of the timer aside.
    QVERIFY2(trvanie.elapsed() >= 1450, qPrintable(QString::number(trvanie.elapsed())));
    QVERIFY(cakala);
    QVERIFY(hore);
    QVERIFY(!hodiny);
    QCOMPARE(cas, QStringLiteral("0"));
    QVERIFY(!Karta(nepar.first).Otocene && !Karta(nepar.second).Otocene);
    QCOMPARE(ui.Label8->text(), QStringLiteral("Hráč 2"));
    QTest::qWait(100);
    QVERIFY(!Karta(tretia).Otocene);
    QCOMPARE(Plocha->PocetOtocenych(), 0);
    QVERIFY(!okno_->findChild<TZvuky*>()->Vypnute());
    QCOMPARE(chyby_, QStringList());
}

// Closing the window while a missed pair waits for a click ends the wait at once: the game never
// hangs on a look nobody will end.
void TestSlovaOkna::closingEndsTheWait()
{
    okno::NastavPauzu({});
    auto& ui = okno_->ui;
    Volby()->NastavPozretie(TCasNaPozretie::KymNeklikne);
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    const auto nepar = Nepar();
    bool cakala = false;
    QTimer::singleShot(0, this, [&] { Tah(nepar); });
    QTimer::singleShot(300, okno_.get(), [&] {
        cakala = okno::PauzaBezi();
        okno_->close();
    });
    QElapsedTimer hodiny;
    hodiny.start();
    QApplication::exec();
    QVERIFY(cakala);
    // A wait that outlived the window would hold the run for good; a slow machine's close does not
    // take seconds.
    QVERIFY2(hodiny.elapsed() < 5000, "the wait outlived the window");
    okno_.reset();
    QVERIFY(!Plocha);
}

// "Obrázok a slovo" counts from the next "Nová hra": the game in play keeps its pictures. In a
// game of words a reader hears the word card as a word and the picture by its name.
void TestSlovaOkna::wordGameFromTheNextNewGame()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    Volby()->NastavSlova(true);
    QVERIFY(!Plocha->ObrazokASlovo);
    QVERIFY(!okno_->NastaveniaHry.ObrazokASlovo);
    QStringList povedane;
    connect(okno_->findChild<TOznam*>(), &TOznam::Oznamene, this, [&](const QString& t) { povedane << t; });
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    QVERIFY(Plocha->ObrazokASlovo);
    QVERIFY(okno_->NastaveniaHry.ObrazokASlovo);
    const auto [a, b] = Par();
    const Miesto slovo = Karta(a).Slovo ? a : b;
    const Miesto obrazok = Karta(a).Slovo ? b : a;
    QVERIFY(Karta(slovo).Slovo != Karta(obrazok).Slovo);
    const QString meno = okno_->Udalosti->MenoTvare(Karta(a).Oznacenie);
    povedane.clear();
    Klikni(slovo);
    QCOMPARE(MenoKarty(*okno_->Udalosti, slovo.x(), slovo.y()), QStringLiteral("nápis ") + meno);
    Klikni(obrazok);
    QCOMPARE(povedane.mid(0, 2), QStringList({QStringLiteral("nápis ") + meno, meno}));
    QCOMPARE(ui.Label5->text(), QStringLiteral("1"));
}

// The computer plays a game of words to its end as any other: pairs are ids.
void TestSlovaOkna::computerPlaysAWordGame()
{
    auto& ui = okno_->ui;
    Volby()->NastavSlova(true);
    NovaHra(ui.RadioButton1, 3, ui.RadioButton3, ui.RadioButton7);
    QVERIFY(Plocha->ObrazokASlovo);
    for (int tah = 0; tah < 200 && !Plocha->KoniecHry(); ++tah)
        Tah(Nenajdene().size() == 2 ? Par() : Nepar());
    QVERIFY(Plocha->KoniecHry());
    QVERIFY(Skore2 > 0);
    QCOMPARE(Skore1 + Skore2, 14);
    QCOMPARE(spravy_.size(), 1);
    QCOMPARE(chyby_, QStringList());
}

QTEST_MAIN(TestSlovaOkna)
#include "tst_slova_okno.moc"
