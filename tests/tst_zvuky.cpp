// The game's sounds: which event sounds which way, the ticks of a move's last seconds, the
// switch M kept across runs, the state spoken by S, and the mix of sounds that overlap. The
// output is a recorder here; the real one plays in the real-window tests (e2e_zvuky,
// e2e_zvuky_server), and every other window test runs it against no sound server.
#include "fixtures_okno.h"
#include "mix.h"
#include "nastavenia.h"
#include "pristupnost.h"
#include "veta_stavu.h"
#include "ulozena_hra.h"
#include "unit1.h"
#include "vysledky.h"
#include "zvuky.h"

#include <QSettings>
#include <QtTest>

namespace {
QString Meno(TZvuk z)
{
    switch (z) {
    case TZvuk::Otocenie: return QStringLiteral("otočenie");
    case TZvuk::Par: return QStringLiteral("pár");
    case TZvuk::Nepar: return QStringLiteral("nepár");
    case TZvuk::CasVyprsal: return QStringLiteral("čas");
    case TZvuk::Vyhra: return QStringLiteral("výhra");
    case TZvuk::Prehra: return QStringLiteral("prehra");
    case TZvuk::Tik: return QStringLiteral("tik");
    }
    return QString();
}

struct Nahravka {
    bool pripravena = false;
    QStringList zvuky;
    int zastavene = 0;
};

class TNahravac : public TVystupZvuku {
public:
    explicit TNahravac(Nahravka* n) : n_(n) {}
    void Priprav() override { n_->pripravena = true; }
    void Hraj(TZvuk z) override { n_->zvuky << Meno(z); }
    void Zastav() override { ++n_->zastavene; }

private:
    Nahravka* n_;
};
} // namespace

class TestZvuky : public TestOkna {
    Q_OBJECT
public:
    TestZvuky() : TestOkna(Okno::Ukazane) {}

private slots:
    void initTestCase();
    void init();
    void eachEventHasItsSound();
    void lastThreeSecondsTick_data();
    void lastThreeSecondsTick();
    void endOfGame_data();
    void endOfGame();
    void lastPairIsHeardAsTheEnd();
    void muteSilencesAndIsKeptAcrossRuns();
    void stateSpokenByS();
    void stateText_data();
    void stateText();
    void mixNeverClips_data();
    void mixNeverClips();

private:
    TZvuky* Zvuky() const { return okno_->findChild<TZvuky*>(); }
    QStringList Vyber() { return std::exchange(nahravka_.zvuky, {}); }
    void Tah(std::pair<Miesto, Miesto> karty)
    {
        Klikni(karty.first);
        Klikni(karty.second);
    }
    Nahravka nahravka_;
    QStringList oznamy_;
};

void TestZvuky::initTestCase()
{
    // The tests' own configuration folder (CMake); nothing of a player's is read or written.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
}

void TestZvuky::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pexeso"), QStringLiteral("pexeso")).clear();
    TestOkna::init();
    nahravka_ = {};
    oznamy_.clear();
    Zvuky()->NastavVystup(std::make_unique<TNahravac>(&nahravka_));
    // The sounds are read only after the first frame.
    QTRY_VERIFY(nahravka_.pripravena);
    connect(okno_->findChild<TOznam*>(), &TOznam::Oznamene, this, [this](const QString& t) { oznamy_ << t; });
}

void TestZvuky::eachEventHasItsSound()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    QCOMPARE(Vyber(), QStringList());
    Tah(Par());
    QCOMPARE(Vyber(), QStringList({"otočenie", "otočenie", "pár"}));
    // Player 1's move runs out; the computer plays it on for player 2 and sounds like a player.
    Klikni(Nenajdene().front());
    for (int i = 0; i < Interval; ++i)
        okno_->Timer1Timer();
    const QStringList v = Vyber();
    QCOMPARE(v.mid(0, 5), QStringList({"otočenie", "tik", "tik", "tik", "čas"}));
    QCOMPARE(v.mid(5, 3).mid(0, 2), QStringList({"otočenie", "otočenie"}));
    QVERIFY2(v.mid(7, 1) == QStringList{"pár"} || v.mid(7, 1) == QStringList{"nepár"}, qPrintable(v.join(u' ')));
    Tah(Nepar());
    QCOMPARE(Vyber(), QStringList({"otočenie", "otočenie", "nepár"}));
    QCOMPARE(chyby_, QStringList());
}

void TestZvuky::lastThreeSecondsTick_data()
{
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QList<int>>("tiky");
    QTest::newRow("Ľahká, 30 s") << 1 << QList<int>{27, 28, 29};
    QTest::newRow("Stredná, 15 s") << 2 << QList<int>{12, 13, 14};
    QTest::newRow("Ťažká, 5 s") << 3 << QList<int>{2, 3, 4};
}

// At every level the last three seconds before the limit tick, and the limit itself is the
// time-out's sound; a move settled before it stays silent.
void TestZvuky::lastThreeSecondsTick()
{
    QFETCH(int, uroven);
    QFETCH(QList<int>, tiky);
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, uroven, ui.RadioButton3, ui.RadioButton6);
    Klikni(Nenajdene().front());
    Vyber();
    QList<int> tikajuce;
    for (int s = 1; s <= Interval; ++s) {
        okno_->Timer1Timer();
        const QStringList v = Vyber();
        if (v.contains("tik"))
            tikajuce << s;
        QCOMPARE(v.contains("čas"), s == Interval);
    }
    QCOMPARE(tikajuce, tiky);
}

void TestZvuky::endOfGame_data()
{
    QTest::addColumn<int>("hraci");
    QTest::addColumn<int>("skore1"); // before player 1 takes the last pair
    QTest::addColumn<int>("skore2");
    QTest::addColumn<QString>("zvuk");
    QTest::addColumn<QString>("sprava");
    QTest::newRow("player 1 beats the computer") << 1 << 5 << 4 << "výhra" << "Vyhral Hráč 1 so skóre 6";
    QTest::newRow("the computer wins") << 1 << 2 << 7 << "prehra" << "Vyhral Hráč 2 so skóre 7";
    QTest::newRow("a draw with the computer") << 1 << 4 << 5 << "prehra" << "Remíza so skóre 5";
    QTest::newRow("player 1 wins a game of two") << 2 << 5 << 4 << "výhra" << "Vyhral Hráč 1 so skóre 6";
    QTest::newRow("player 2 wins a game of two") << 2 << 2 << 7 << "výhra" << "Vyhral Hráč 2 so skóre 7";
    QTest::newRow("a draw of two") << 2 << 4 << 5 << "prehra" << "Remíza so skóre 5";
}

// A saved game with one pair left, player 1 on turn, loaded through the load button: player 1
// takes the last pair, and the end sounds, the result box and the results kept all say who
// won. No card of the computer's turned in this run, so only the loaded mode can tell them.
void TestZvuky::endOfGame()
{
    QFETCH(int, hraci);
    QFETCH(int, skore1);
    QFETCH(int, skore2);
    QFETCH(QString, zvuk);
    QFETCH(QString, sprava);
    QFile::remove(vysledky::Subor());
    QByteArrayList r = Riadky(5);
    r[1] = QByteArray::number(skore1);
    r[2] = QByteArray::number(skore2);
    r[3] = QByteArray::number(hraci);
    for (int k = 0; k < 20; ++k)
        if (k % 10 != 0)
            r[RiadokId(k) + 1] = "TRUE";
    const QString ulozena = priecinok_->Cesta(QStringLiteral("posledny-par.txt"));
    Zapis(ulozena, r);
    TFileDialog::SetNahrada([&](TFileDialog::Druh) { return std::optional<QString>(ulozena); });
    okno_->ui.Button3->click();
    QTRY_COMPARE(okno_->ui.Label6->text(), QString::number(skore2));
    Vyber();
    Klikni(Miesto(0, 0));
    Klikni(Miesto(0, 2));
    QCOMPARE(Vyber(), QStringList({"otočenie", "otočenie", zvuk}));
    QCOMPARE(spravy_.value(spravy_.size() - 1), sprava);
    // The result is written by a thread of its own.
    vysledky::TPrehlad prehlad;
    QTRY_COMPARE((prehlad = vysledky::Zhrn(vysledky::Citaj(vysledky::Subor()))).Posledne.size(), size_t(1));
    const vysledky::THra& hra = prehlad.Posledne.front().Hra;
    QCOMPARE(hra.Hraci, hraci);
    QCOMPARE(hra.Nahrana, true);
    QCOMPARE(vysledky::Vysledok(hra), skore1 + 1 > skore2   ? vysledky::TVysledok::Vyhral1
                                      : skore1 + 1 < skore2 ? vysledky::TVysledok::Vyhral2
                                                            : vysledky::TVysledok::Remiza);
}

// The last pair, found by the real board, is heard once: as the end of the game.
void TestZvuky::lastPairIsHeardAsTheEnd()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton1, 1, ui.RadioButton3, ui.RadioButton6);
    while (Nenajdene().size() > 2)
        Tah(Par());
    Vyber();
    Tah(Par());
    QCOMPARE(Vyber(), QStringList({"otočenie", "otočenie", "výhra"}));
}

// M silences every sound at once and lets them be heard again; a reader hears which, and the
// choice is the next window's too.
void TestZvuky::muteSilencesAndIsKeptAcrossRuns()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 1, ui.RadioButton3, ui.RadioButton6);
    ui.Image4->setFocus();
    oznamy_.clear();
    QTest::keyClick(okno_.get(), Qt::Key_M);
    QCOMPARE(nahravka_.zastavene, 1);
    QTRY_COMPARE(oznamy_, QStringList{"Zvuky vypnuté"});
    Tah(Nepar());
    QCOMPARE(Vyber(), QStringList());
    QCOMPARE(NacitajNastavenia().ZvukyVypnute, true);
    // The board keeps its keys: M and S move no frame and turn no card.
    QCOMPARE(Plocha->PocetOtocenych(), 0);

    // The game closed and started again.
    okno_.reset();
    VynulujStav();
    nahravka_ = {};
    okno_ = std::make_unique<TForm1>();
    okno_->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    Zvuky()->NastavVystup(std::make_unique<TNahravac>(&nahravka_));
    QVERIFY(Zvuky()->Vypnute());
    connect(okno_->findChild<TOznam*>(), &TOznam::Oznamene, this, [this](const QString& t) { oznamy_ << t; });
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    QTRY_VERIFY(nahravka_.pripravena);
    Klikni(Nenajdene().front());
    QCOMPARE(Vyber(), QStringList());
    QTest::keyClick(okno_.get(), Qt::Key_M);
    QTRY_COMPARE(oznamy_.last(), QStringLiteral("Zvuky zapnuté"));
    QCOMPARE(NacitajNastavenia().ZvukyVypnute, false);
    Klikni(Nenajdene().back());
    QCOMPARE(Vyber().mid(0, 1), QStringList{"otočenie"});
}

// S tells what the labels show, with the limit and the pairs left, as one notice.
void TestZvuky::stateSpokenByS()
{
    auto& ui = okno_->ui;
    NovaHra(ui.RadioButton2, 2, ui.RadioButton3, ui.RadioButton6);
    Tah(Par());
    Tah(Nepar());
    Klikni(Nenajdene().back());
    for (int i = 0; i < 7; ++i)
        okno_->Timer1Timer();
    oznamy_.clear();
    ui.ScrollBar1->setFocus();
    QTest::keyClick(okno_.get(), Qt::Key_S);
    QCOMPARE(oznamy_, QStringList{"Skóre 1 : 0. Na ťahu je Hráč 2. Čas 7 z 15 sekúnd. Zostáva 9 párov."});
    QCOMPARE(ui.ScrollBar1->value(), 2);
}

void TestZvuky::stateText_data()
{
    QTest::addColumn<int>("sekundy");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("pary");
    QTest::addColumn<QString>("text");
    const QString zac = QStringLiteral("Skóre 3 : 2. Na ťahu je Počítač. ");
    QTest::newRow("the example") << 7 << 15 << 6 << zac + "Čas 7 z 15 sekúnd. Zostáva 6 párov.";
    QTest::newRow("one pair") << 0 << 5 << 1 << zac + "Čas 0 z 5 sekúnd. Zostáva 1 pár.";
    QTest::newRow("three pairs") << 4 << 30 << 3 << zac + "Čas 4 z 30 sekúnd. Zostávajú 3 páry.";
    QTest::newRow("no limit, one second") << 1 << 0 << 18 << zac + "Čas 1 sekunda, bez limitu. Zostáva 18 párov.";
    QTest::newRow("no limit, two seconds") << 2 << 0 << 5 << zac + "Čas 2 sekundy, bez limitu. Zostáva 5 párov.";
    QTest::newRow("all found") << 0 << 15 << 0 << zac + "Čas 0 z 15 sekúnd. Všetky páry sú nájdené.";
}

void TestZvuky::stateText()
{
    QFETCH(int, sekundy);
    QFETCH(int, limit);
    QFETCH(int, pary);
    QFETCH(QString, text);
    QCOMPARE(VetaStavu({3, 2, TStrana::Pocitac, sekundy, limit, pary}), text);
}

namespace {
// The samples of a sound of zvuky/: the "data" chunk of its WAV file, 16-bit mono.
TVzorky Wav(const QString& meno)
{
    QFile subor(QStringLiteral(TESTS_DIR "../zvuky/%1.wav").arg(meno));
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = subor.readAll();
    const qsizetype data = b.indexOf("data", 12) + 8;
    TVzorky v(std::size_t(b.size() - data) / 2);
    std::memcpy(v.data(), b.constData() + data, v.size() * 2);
    return v;
}

using TZaznamy = QList<QPair<QString, int>>;
constexpr int kBlok = 441;
} // namespace

// Sounds started at the start of a block of 10 ms, as the output does. The mix never passes
// its ceiling, however many sounds overlap, yet stays loud; a sound heard alone, and one heard
// once an overlap has passed, is its own samples unchanged.
void TestZvuky::mixNeverClips_data()
{
    QTest::addColumn<TZaznamy>("zvuky"); // the sound and the block it starts in
    QTest::addColumn<int>("samaOd");     // from this block on the mix is the plain sum; -1: nowhere

    QTest::newRow("a card alone") << TZaznamy{{"otocenie", 0}} << 0;
    QTest::newRow("a pair alone, the loudest") << TZaznamy{{"par", 0}} << 0;
    QTest::newRow("two cards and the miss at once") << TZaznamy{{"otocenie", 0}, {"otocenie", 0}, {"nepar", 0}} << -1;
    QTest::newRow("a tick in the win") << TZaznamy{{"vyhra", 0}, {"tik", 3}, {"tik", 7}} << -1;
    QTest::newRow("every sound at once, then a card") << TZaznamy{{"otocenie", 0}, {"par", 0}, {"nepar", 0}, {"cas", 0},
                                                                   {"vyhra", 0}, {"prehra", 0}, {"tik", 0}, {"otocenie", 100}}
                                                       << 100;
}

void TestZvuky::mixNeverClips()
{
    QFETCH(TZaznamy, zvuky);
    QFETCH(int, samaOd);
    std::vector<TVzorky> vzorky;
    for (const auto& [meno, blok] : zvuky) {
        vzorky.push_back(Wav(meno));
        QVERIFY2(!vzorky.back().empty(), qPrintable(meno));
    }
    std::size_t dlzka = 0;
    for (std::size_t i = 0; i < vzorky.size(); ++i)
        dlzka = std::max(dlzka, std::size_t(zvuky[int(i)].second * kBlok) + vzorky[i].size());
    std::vector<qint32> sucet(dlzka, 0);
    for (std::size_t i = 0; i < vzorky.size(); ++i)
        for (std::size_t k = 0; k < vzorky[i].size(); ++k)
            sucet[std::size_t(zvuky[int(i)].second * kBlok) + k] += vzorky[i][k];

    TMix mix;
    TVzorky von(dlzka + kBlok);
    for (int blok = 0; std::size_t(blok) * kBlok < dlzka; ++blok) {
        for (std::size_t i = 0; i < vzorky.size(); ++i)
            if (zvuky[int(i)].second == blok)
                mix.Pridaj(&vzorky[i]);
        mix.Zmiesaj(von.data() + blok * kBlok, kBlok);
    }
    QVERIFY(mix.Ticho());

    // A mix cut flat at the ceiling would stay under it too: a lowered block reaches the ceiling
    // at its loudest sample alone.
    qint32 spicka = 0, spickaSuctu = 0;
    std::size_t naStrope = 0;
    for (std::size_t k = 0; k < dlzka; ++k) {
        spicka = std::max(spicka, std::abs(qint32(von[k])));
        spickaSuctu = std::max(spickaSuctu, std::abs(sucet[k]));
        naStrope += std::abs(qint32(von[k])) >= TMix::kStrop;
    }
    QVERIFY2(spicka <= TMix::kStrop, qPrintable(QString::number(spicka)));
    QVERIFY2(spicka >= std::min(spickaSuctu, TMix::kStrop) - 1, qPrintable(QString::number(spicka)));
    QVERIFY2(naStrope <= dlzka / kBlok + 1, qPrintable(QString::number(naStrope)));
    if (samaOd >= 0)
        for (std::size_t k = std::size_t(samaOd * kBlok); k < dlzka; ++k)
            QCOMPARE(qint32(von[k]), sucet[k]);
}

QTEST_MAIN(TestZvuky)
#include "tst_zvuky.moc"
