#include "brana.h"
#include "fixtures_okno.h"
#include "nastavenia.h"
#include "pocitac_s_pamatou.h"
#include "pristupnost.h"
#include "unit1.h"
#include "volby_hraca.h"

#include <QtTest>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
const QString kPamata = QStringLiteral("Počítač si pamätá karty");

QString PolozkaCasu(TCasNaTah cas)
{
    switch (cas) {
    case TCasNaTah::Dvojnasobny: return QStringLiteral("Dvojnásobný čas na ťah");
    case TCasNaTah::BezLimitu: return QStringLiteral("Bez časového limitu");
    case TCasNaTah::PodlaUrovne: break;
    }
    return QStringLiteral("Čas na ťah podľa obtiažnosti");
}

const QString kPozretieNeklikne = QStringLiteral("Pozretie kariet: kým hráč neklikne");
const QString kPozretieUroven = QStringLiteral("Pozretie kariet: podľa obtiažnosti");
const QString kSlova = QStringLiteral("Obrázok a slovo");
} // namespace

// The player's two choices: the menus that set them, the file that keeps them, and what each
// does to a game started after it.
class TestVolby : public TestOkna {
    Q_OBJECT
public:
    TestVolby() : TestOkna(Okno::Ziadne) {}

private slots:
    void init();
    void cleanup();
    void moveRunsOutByTheChosenTime_data();
    void moveRunsOutByTheChosenTime();
    void choicesCountFromTheNextGame();
    void menusOpenFromMouseAndKeys_data();
    void menusOpenFromMouseAndKeys();
    void menuChoiceIsKeptAndDescribed();
    void rememberingComputerTakesWhatItSaw();
    void loadStartsAnEmptyMemoryAndTakesTheChoices();
    void rura_namiesto_nastaveni();
    void twoGamesKeepEachOthersChoices();

private:
    // The window, made now, so that it reads the settings as they stand.
    void Otvor();
    QMenu* OtvorenaPonuka() const;
    // Opens the context menu of the control `ovladac` as a right click does.
    QMenu* OtvorPonuku(const char* ovladac);
    // Chooses `polozka` from the control's menu, as a player does.
    void Zvol(const char* ovladac, const QString& polozka);
    // The items checked in the control's menu now.
    QStringList Zvolene(const char* ovladac);

    quint32 tik_ = 0;
};

void TestVolby::init()
{
    TestOkna::init();
    UlozPamat(false);
    UlozCasNaTah(TCasNaTah::PodlaUrovne);
    UlozCasNaPozretie(TCasNaPozretie::PodlaUrovne);
    UlozObrazokASlovo(false);
    tik_ = 0;
    rtl::NastavZdrojTikov([this] { return ++tik_; });
}

void TestVolby::cleanup()
{
    TestOkna::cleanup();
    UlozPamat(false);
    UlozCasNaTah(TCasNaTah::PodlaUrovne);
    UlozCasNaPozretie(TCasNaPozretie::PodlaUrovne);
    UlozObrazokASlovo(false);
    QVERIFY(chyby_.isEmpty());
}

void TestVolby::Otvor()
{
    // In this order: the old folder gives the current folder back before the new one takes it.
    okno_.reset();
    priecinok_.reset();
    priecinok_ = std::make_unique<Priecinok>();
    okno_ = std::make_unique<TForm1>();
}

QMenu* TestVolby::OtvorenaPonuka() const
{
    for (QMenu* m : okno_->findChildren<QMenu*>())
        if (m->isVisible())
            return m;
    return nullptr;
}

QMenu* TestVolby::OtvorPonuku(const char* ovladac)
{
    auto* w = okno_->findChild<QWidget*>(QString::fromLatin1(ovladac));
    if (!w)
        return nullptr;
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &udalost);
    return OtvorenaPonuka();
}

void TestVolby::Zvol(const char* ovladac, const QString& polozka)
{
    const QPointer<QMenu> ponuka = OtvorPonuku(ovladac);
    QVERIFY(ponuka);
    QAction* zvolena = nullptr;
    for (QAction* a : ponuka->actions())
        if (a->text() == polozka)
            zvolena = a;
    QVERIFY2(zvolena, qPrintable(polozka));
    // A checkable item that is checked already would be unchecked by a trigger.
    if (!zvolena->isChecked() || !zvolena->actionGroup())
        zvolena->trigger();
    ponuka->close();
    QTRY_VERIFY(!ponuka);
    QTRY_VERIFY(Zvolene(ovladac).contains(polozka));
}

QStringList TestVolby::Zvolene(const char* ovladac)
{
    const QPointer<QMenu> ponuka = OtvorPonuku(ovladac);
    QStringList zvolene;
    if (!ponuka)
        return zvolene;
    for (QAction* a : ponuka->actions())
        if (a->isChecked())
            zvolene << a->text();
    ponuka->close();
    return zvolene;
}

void TestVolby::moveRunsOutByTheChosenTime_data()
{
    QTest::addColumn<int>("cas");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<int>("limit"); // seconds; 0 for none in a move of 300 s
    const std::array<int, 3> sekundy{30, 15, 5};
    for (int uroven = 1; uroven <= 3; ++uroven) {
        const int s = sekundy[size_t(uroven - 1)];
        QTest::addRow("by level, level %d", uroven) << int(TCasNaTah::PodlaUrovne) << uroven << s;
        QTest::addRow("doubled, level %d", uroven) << int(TCasNaTah::Dvojnasobny) << uroven << 2 * s;
        QTest::addRow("no limit, level %d", uroven) << int(TCasNaTah::BezLimitu) << uroven << 0;
    }
}

// Player 1 of two turns a card and waits: "Čas" counts every second, and the card turns back
// with "0" shown at the chosen limit, or never; past 255 the count goes on.
void TestVolby::moveRunsOutByTheChosenTime()
{
    QFETCH(int, cas);
    QFETCH(int, uroven);
    QFETCH(int, limit);
    Otvor();
    Zvol("ScrollBar1", PolozkaCasu(TCasNaTah(cas)));
    NovaHra(okno_->ui.RadioButton2, uroven, nullptr, okno_->ui.RadioButton6);
    QCOMPARE(Cas, Narocnost(uroven)->Cas);
    okno_->Image4MouseDown(Qt::LeftButton, Qt::LeftButton, 50, 50);
    QVERIFY(Plocha->Karta(0, 0).Otocene);
    // Each second is told to listeners (the sounds' last ticks) with the chosen limit.
    QPair<qint32, qint32> ohlasena;
    connect(okno_->Udalosti, &TUdalosti::SekundaUbehla, this,
            [&ohlasena](qint32 sekundy, qint32 hranica) { ohlasena = {sekundy, hranica}; });
    const int posledna = limit ? limit - 1 : 300;
    for (int s = 1; s <= posledna; ++s) {
        okno_->Timer1Timer();
        QCOMPARE(okno_->ui.Label1->text(), QString::number(s));
        QCOMPARE(ohlasena, qMakePair(s, limit));
    }
    QVERIFY(Plocha->Karta(0, 0).Otocene);
    QVERIFY(KtoHra);
    if (!limit)
        return;
    okno_->Timer1Timer();
    QCOMPARE(okno_->ui.Label1->text(), QStringLiteral("0"));
    QVERIFY(!Plocha->Karta(0, 0).Otocene);
    QVERIFY(!okno_->Timer1->Enabled());
    // The computer has played player 2's move; the next move counts from 0 again.
    okno_->Image4MouseDown(Qt::LeftButton, Qt::LeftButton, 150, 50);
    okno_->Timer1Timer();
    QCOMPARE(okno_->ui.Label1->text(), QStringLiteral("1"));
}

// A choice made during a game leaves that game as it was; the next "Nová hra" takes it.
void TestVolby::choicesCountFromTheNextGame()
{
    Otvor();
    NovaHra(okno_->ui.RadioButton1, 3, nullptr, okno_->ui.RadioButton6);
    Zvol("ScrollBar1", PolozkaCasu(TCasNaTah::BezLimitu));
    Zvol("RadioButton1", kPamata);
    QCOMPARE(okno_->NastaveniaHry.CasNaTah, TCasNaTah::PodlaUrovne);
    QVERIFY(!okno_->NastaveniaHry.PocitacSiPamata);
    NovaHra(okno_->ui.RadioButton1, 3, nullptr, okno_->ui.RadioButton6);
    QCOMPARE(okno_->NastaveniaHry.CasNaTah, TCasNaTah::BezLimitu);
    QVERIFY(okno_->NastaveniaHry.PocitacSiPamata);
}

void TestVolby::menusOpenFromMouseAndKeys_data()
{
    QTest::addColumn<QString>("ovladac");
    QTest::addColumn<QString>("sposob");
    QTest::addColumn<QStringList>("polozky");
    const QStringList super{QStringLiteral("Počítač si pamätá karty")};
    const QStringList cas{QStringLiteral("Čas na ťah podľa obtiažnosti"), QStringLiteral("Dvojnásobný čas na ťah"),
                          QStringLiteral("Bez časového limitu"), kPozretieUroven,
                          QStringLiteral("Pozretie kariet: dvojnásobne"), kPozretieNeklikne};
    for (const QString& sposob : {QStringLiteral("mouse"), QStringLiteral("menu key"), QStringLiteral("shift+f10")}) {
        QTest::addRow("radio button, %s", qPrintable(sposob)) << QStringLiteral("RadioButton1") << sposob << super;
        QTest::addRow("slider, %s", qPrintable(sposob)) << QStringLiteral("ScrollBar1") << sposob << cas;
    }
}

void TestVolby::menusOpenFromMouseAndKeys()
{
    QFETCH(QString, ovladac);
    QFETCH(QString, sposob);
    QFETCH(QStringList, polozky);
    Otvor();
    auto* w = okno_->findChild<QWidget*>(ovladac);
    QVERIFY(w);
    if (sposob == u"shift+f10") {
        QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        const bool mys = sposob == u"mouse";
        QContextMenuEvent udalost(mys ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard,
                                  QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &udalost);
    }
    QMenu* ponuka = OtvorenaPonuka();
    QVERIFY(ponuka);
    QStringList texty;
    for (QAction* a : ponuka->actions()) {
        if (a->isSeparator())
            continue;
        texty << a->text();
        QVERIFY(a->isCheckable());
    }
    QCOMPARE(texty, polozky);
    // The choice as it stands is the one checked: no remembering, the level's time.
    QCOMPARE(ponuka->actions().constFirst()->isChecked(), polozky.size() > 1);
    ponuka->close();
}

// A choice from each menu is written at once and read back by the next window, and the
// tooltips and descriptions name it; the time to look is spoken as it is chosen.
void TestVolby::menuChoiceIsKeptAndDescribed()
{
    Otvor();
    QCOMPARE(okno_->ui.RadioButton1->toolTip(), PopisSupera(false));
    QVERIFY(okno_->ui.ScrollBar1->accessibleDescription().endsWith(PopisCasu(TCasNaTah::PodlaUrovne)));
    QVERIFY(okno_->ui.ScrollBar1->accessibleDescription().contains(PopisPozretia(TCasNaPozretie::PodlaUrovne)));
    QCOMPARE(okno_->ui.RadioButton4->accessibleDescription(), QStringLiteral("Výber kariet"));
    QVERIFY(!okno_->ui.Image2->toolTip().contains(PopisSlov()));
    QStringList povedane;
    connect(okno_->findChild<TOznam*>(), &TOznam::Oznamene, this, [&](const QString& t) { povedane << t; });
    Zvol("RadioButton1", kPamata);
    Zvol("ScrollBar1", PolozkaCasu(TCasNaTah::BezLimitu));
    Zvol("ScrollBar1", kPozretieNeklikne);
    Zvol("Image2", kSlova);
    QCOMPARE(povedane, QStringList{PopisPozretia(TCasNaPozretie::KymNeklikne) + u'.'});
    QCOMPARE(Zvolene("RadioButton1"), QStringList{kPamata});
    QCOMPARE(Zvolene("ScrollBar1"), QStringList({PolozkaCasu(TCasNaTah::BezLimitu), kPozretieNeklikne}));
    QCOMPARE(Zvolene("RadioButton3"), QStringList{kSlova});
    QCOMPARE(NacitajNastavenia().PocitacSiPamata, true);
    QCOMPARE(NacitajNastavenia().CasNaTah, TCasNaTah::BezLimitu);
    QCOMPARE(NacitajNastavenia().CasNaPozretie, TCasNaPozretie::KymNeklikne);
    QCOMPARE(NacitajNastavenia().ObrazokASlovo, true);
    QCOMPARE(okno_->ui.RadioButton1->toolTip(), PopisSupera(true));
    QCOMPARE(okno_->ui.RadioButton1->accessibleDescription(), PopisSupera(true));
    QVERIFY(okno_->ui.ScrollBar1->accessibleDescription().startsWith(QStringLiteral("Ľahká, Stredná alebo Ťažká")));
    QVERIFY(okno_->ui.ScrollBar1->accessibleDescription().endsWith(PopisCasu(TCasNaTah::BezLimitu)));
    QVERIFY(okno_->ui.ScrollBar1->accessibleDescription().contains(PopisPozretia(TCasNaPozretie::KymNeklikne)));
    QCOMPARE(okno_->ui.RadioButton1->text(), QStringLiteral("1 hráč vs. PC"));

    Otvor();
    QCOMPARE(Zvolene("RadioButton1"), QStringList{kPamata});
    QCOMPARE(Zvolene("ScrollBar1"), QStringList({PolozkaCasu(TCasNaTah::BezLimitu), kPozretieNeklikne}));
    QCOMPARE(Zvolene("Image1"), QStringList{kSlova});
    QCOMPARE(okno_->ui.RadioButton1->toolTip(), PopisSupera(true));
    // Every card-set control says the word pairs are on; a radio button tells a reader too.
    for (QWidget* w : std::initializer_list<QWidget*>{okno_->ui.RadioButton3, okno_->ui.Image1, okno_->ui.RadioButton5})
        QVERIFY2(w->toolTip().endsWith(PopisSlov() + u'.'), qPrintable(w->toolTip()));
    QCOMPARE(okno_->ui.RadioButton4->accessibleDescription(), QStringLiteral("Výber kariet; ") + PopisSlov());
}

// Two pairs are left and player 1 turns one card of each, which turn back: the remembering
// computer, at "Ťažká", takes both pairs whenever it kept both cards, and it keeps them nearly
// always. The computer of the rules, which remembers nothing, misses one time in three here.
void TestVolby::rememberingComputerTakesWhatItSaw()
{
    Otvor();
    Zvol("RadioButton1", kPamata);
    int videl = 0;
    const int hier = 20;
    for (int hra = 0; hra < hier; ++hra) {
        NovaHra(okno_->ui.RadioButton1, 3, nullptr, okno_->ui.RadioButton6);
        QVERIFY(okno_->NastaveniaHry.PocitacSiPamata);
        for (auto& riadok : Plocha->Karty)
            for (TZaznam& b : riadok)
                b.Najdene = b.Oznacenie > 1;
        Plocha->Kresli();
        QList<Miesto> prve;
        for (const Miesto& b : Nenajdene())
            if (prve.size() < 2 && (prve.isEmpty() || Karta(prve[0]).Oznacenie != Karta(b).Oznacenie))
                prve << b;
        Klikni(prve[0]);
        Klikni(prve[1]);
        const TPamat& pamat = okno_->PocitacSPamatou->Pamat();
        if (!pamat.Pamata(prve[0].x(), prve[0].y()) || !pamat.Pamata(prve[1].x(), prve[1].y()))
            continue;
        ++videl;
        QCOMPARE(Skore2, 2);
        QVERIFY(Plocha->KoniecHry());
        QCOMPARE(spravy_.constLast(), QStringLiteral("Vyhral Hráč 2 so skóre 2"));
    }
    QVERIFY2(videl >= hier - 2, qPrintable(QString::number(videl)));
}

// A load is a game the computer has seen nothing of, played with the choices as they stand;
// the saved file holds neither choice.
void TestVolby::loadStartsAnEmptyMemoryAndTakesTheChoices()
{
    Otvor();
    Zvol("RadioButton1", kPamata);
    NovaHra(okno_->ui.RadioButton1, 3, nullptr, okno_->ui.RadioButton6);
    for (int tah = 0; tah < 3; ++tah) {
        okno_->PocitacSPamatou->Tahaj(*Plocha);
        Plocha->OtocSpat();
    }
    QVERIFY(okno_->PocitacSPamatou->Pamat().Pocet() > 0);
    const QString ulozena = priecinok_->Cesta(QStringLiteral("ulozena"));
    Plocha->Save(ulozena, true, 0, 0, 1, Sorvik);
    QFile subor(ulozena + QStringLiteral(".txt"));
    QVERIFY(subor.open(QIODevice::ReadOnly));
    const QByteArray obsah = subor.readAll();
    Zvol("ScrollBar1", PolozkaCasu(TCasNaTah::Dvojnasobny));
    TFileDialog::SetNahrada([&](TFileDialog::Druh) { return std::optional<QString>(ulozena + QStringLiteral(".txt")); });
    okno_->Button3Click();
    QCOMPARE(okno_->PocitacSPamatou->Pamat().Pocet(), 0);
    QCOMPARE(okno_->NastaveniaHry.CasNaTah, TCasNaTah::Dvojnasobny);
    QVERIFY(okno_->NastaveniaHry.PocitacSiPamata);
    okno_->Button2Click();
    QFile znova(ulozena + QStringLiteral(".txt"));
    QVERIFY(znova.open(QIODevice::ReadOnly));
    QCOMPARE(znova.readAll(), obsah);
}

namespace {
QString SuborNastaveni()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/pexeso/pexeso.conf");
}
} // namespace

// A pipe of the settings file's name never stops the game: the choices read as the defaults,
// hold for the run, and the player is told once that they cannot be kept.
void TestVolby::rura_namiesto_nastaveni()
{
    QVERIFY(QFile::remove(SuborNastaveni()));
    QCOMPARE(::mkfifo(QFile::encodeName(SuborNastaveni()).constData(), 0600), 0);
    // The pipe must not stay for the next test, whatever happens here.
    const auto upratat = qScopeGuard([] {
        NastavHlasenieNastaveni({});
        QFile::remove(SuborNastaveni());
    });
    Otvor();
    QStringList povedane;
    NastavHlasenieNastaveni([&](const QString& text) { povedane << text; });
    QCOMPARE(NacitajNastavenia().PocitacSiPamata, false);
    QCOMPARE(UlozPamat(true), QStringLiteral("Access denied"));
    Zvol("ScrollBar1", PolozkaCasu(TCasNaTah::BezLimitu));
    QCOMPARE(Zvolene("ScrollBar1"), QStringList({PolozkaCasu(TCasNaTah::BezLimitu), kPozretieUroven}));
    QCOMPARE(povedane, QStringList{QStringLiteral("Voľba platí, ale nedá sa uložiť: Access denied.")});
}

// Two games at once, each holding the choices it read at its start: what one chooses never
// puts back what the other chose since.
void TestVolby::twoGamesKeepEachOthersChoices()
{
    Otvor();
    TForm1 druha;
    const auto zvol = [](TForm1& okno, QMenu* (TVolbyHraca::*otvor)(QPoint), const QString& polozka) {
        const QPointer<QMenu> ponuka = (okno.findChild<TVolbyHraca*>()->*otvor)(QPoint(10, 10));
        QVERIFY(ponuka);
        for (QAction* a : ponuka->actions())
            if (a->text() == polozka)
                a->trigger();
        ponuka->close();
        QTRY_VERIFY(!ponuka);
    };
    zvol(druha, &TVolbyHraca::PonukaCasu, PolozkaCasu(TCasNaTah::BezLimitu));
    QTRY_COMPARE(NacitajNastavenia().CasNaTah, TCasNaTah::BezLimitu);
    zvol(*okno_, &TVolbyHraca::PonukaSupera, kPamata);
    QTRY_COMPARE(NacitajNastavenia().PocitacSiPamata, true);
    QCOMPARE(NacitajNastavenia().CasNaTah, TCasNaTah::BezLimitu);
}

QTEST_MAIN(TestVolby)
#include "tst_volby.moc"
