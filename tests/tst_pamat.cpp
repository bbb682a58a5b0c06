#include "fixtures.h"
#include "hraunit.h"
#include "pamat.h"
#include "rtl.h"

#include <QtTest>

#include <cmath>
#include <map>

namespace {
// A board of known layout: the cells in reading order carry ids 0, 0, 1, 1, 2, 2, ... so a
// pair lies side by side; `nenajdene` lists the cells (reading-order index) still in play.
struct Stol {
    Priecinok priecinok;
    QImage podklad{902, 400, QImage::Format_RGB32};
    TCanvas canvas{podklad};
    TPlocha plocha;
    QList<int> otocene; // the cells the move turned, in order

    explicit Stol(qint32 sirka) : plocha(sirka, &canvas, 1000, 3, QStringLiteral("sorvik1.bmp"))
    {
        for (int i = 0; i < Vyska * sirka; ++i)
            Bunka(i).Oznacenie = i / 2;
        plocha.PriOtoceni = [this](qint32 x, qint32 y) { otocene << y * plocha.Sirka + x; };
    }
    TZaznam& Bunka(int i) { return plocha.Karty[i / plocha.Sirka][i % plocha.Sirka]; }
    void Nechaj(const QList<int>& nenajdene)
    {
        for (int i = 0; i < Vyska * plocha.Sirka; ++i)
            Bunka(i).Najdene = !nenajdene.contains(i);
    }
    void Zapamataj(TPamat& pamat, const QList<int>& bunky)
    {
        for (int i : bunky)
            pamat.Zapamataj(i % plocha.Sirka, i / plocha.Sirka, Bunka(i).Oznacenie);
    }
    // One move from a board with only `hore` face up; the cells it turned.
    QList<int> Tah(TPamat& pamat, const QList<int>& hore)
    {
        for (int i = 0; i < Vyska * plocha.Sirka; ++i)
            Bunka(i).Otocene = hore.contains(i);
        otocene.clear();
        pamat.Tahaj(plocha);
        return otocene;
    }
};

double ChiKvadrat(const std::map<int, int>& pocty, int kategorii, double ocakavane)
{
    double chi = (kategorii - int(pocty.size())) * ocakavane; // categories never drawn
    for (const auto& [k, n] : pocty)
        chi += (n - ocakavane) * (n - ocakavane) / ocakavane;
    return chi;
}
} // namespace

class TestPamat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { rtl::NastavZdrojTikov({}); }
    void movesFromMemory_data();
    void movesFromMemory();
    void firstCardSpreadsEvenlyOverUnseen();
    void unseenIdsAreNeverUsed();
    void forgetsAtTheLevelsRate_data();
    void forgetsAtTheLevelsRate();
    void strongerFromLevelToLevel();

private:
    quint32 tik_ = 0;
};

// Every move reseeds from the clock, so the ticks 1, 2, 3 ... are a fixed range of seeds.
void TestPamat::init()
{
    tik_ = 0;
    rtl::NastavZdrojTikov([this] { return ++tik_; });
}

void TestPamat::movesFromMemory_data()
{
    QTest::addColumn<QList<int>>("nenajdene");
    QTest::addColumn<QList<int>>("pamat");
    QTest::addColumn<QList<int>>("hore");
    QTest::addColumn<QList<int>>("moznePrve"); // the cells the first card may be
    QTest::addColumn<bool>("vzdyPar");
    const QList<int> vsetky{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    QTest::newRow("a remembered pair is taken") << vsetky << QList<int>{0, 3, 6, 7, 9}
                                                << QList<int>{} << QList<int>{6, 7} << true;
    QTest::newRow("a remembered pair among found cells")
        << QList<int>{0, 1, 12, 13, 18, 19} << QList<int>{1, 12, 13} << QList<int>{}
        << QList<int>{12, 13} << true;
    QTest::newRow("a remembered partner is taken") << QList<int>{0, 1, 2, 3, 4, 5}
                                                   << QList<int>{1, 2, 4} << QList<int>{}
                                                   << QList<int>{0, 3, 5} << true;
    QTest::newRow("nothing remembered: never a found or face-up cell")
        << QList<int>{0, 1, 2, 3, 10, 11, 18, 19} << QList<int>{} << QList<int>{10}
        << QList<int>{0, 1, 2, 3, 11, 18, 19} << false;
    QTest::newRow("remembered cards without partner are not turned first")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QList<int>{0, 2, 4} << QList<int>{}
        << QList<int>{1, 3, 5, 6, 7} << false;
    QTest::newRow("a found card remembered is no pair") << QList<int>{2, 3, 4, 5}
                                                        << QList<int>{0, 1, 4} << QList<int>{}
                                                        << QList<int>{2, 3, 5} << false;
}

// Over a fixed range of seeds: two cards of the board, neither found nor up before, the first
// from those allowed, the partner when remembered, and another card it does not remember when
// it has one.
void TestPamat::movesFromMemory()
{
    QFETCH(QList<int>, nenajdene);
    QFETCH(QList<int>, pamat);
    QFETCH(QList<int>, hore);
    QFETCH(QList<int>, moznePrve);
    QFETCH(bool, vzdyPar);
    Stol s(5);
    s.Nechaj(nenajdene);
    for (int semienko = 0; semienko < 300; ++semienko) {
        TPamat p;
        s.Zapamataj(p, pamat);
        const QList<int> tah = s.Tah(p, hore);
        QCOMPARE(tah.size(), 2);
        const int prva = tah[0];
        const int druha = tah[1];
        QVERIFY2(moznePrve.contains(prva), qPrintable(QString::number(prva)));
        QVERIFY(prva != druha);
        for (int i : tah) {
            QVERIFY(nenajdene.contains(i));
            QVERIFY(!hore.contains(i));
        }
        const bool par = prva / 2 == druha / 2;
        if (vzdyPar)
            QVERIFY(par);
        const int partner = prva ^ 1;
        if (pamat.contains(partner) && nenajdene.contains(partner))
            QCOMPARE(druha, partner);
        else if (!par) {
            bool neznama = false;
            for (int i : nenajdene)
                neznama |= i != prva && !hore.contains(i) && !pamat.contains(i);
            QCOMPARE(pamat.contains(druha), !neznama);
        }
    }
}

// With nothing remembered, the first card over 6000 seeds on 12 cells in play: chi-square with
// 11 degrees of freedom below 31.3, the 0.1 % bound.
void TestPamat::firstCardSpreadsEvenlyOverUnseen()
{
    const QList<int> nenajdene{0, 1, 4, 5, 8, 9, 10, 11, 14, 15, 18, 19};
    Stol s(5);
    s.Nechaj(nenajdene);
    std::map<int, int> pocty;
    const int tahov = 6000;
    for (int i = 0; i < tahov; ++i) {
        TPamat p;
        ++pocty[s.Tah(p, {}).value(0)];
    }
    for (const auto& [bunka, n] : pocty)
        QVERIFY(nenajdene.contains(bunka));
    const double chi = ChiKvadrat(pocty, int(nenajdene.size()), double(tahov) / nenajdene.size());
    QVERIFY2(chi < 31.3, qPrintable(QString::number(chi)));
}

// Eight unseen cards whose partners are unseen too, beside remembered cards of other ids: one
// that read the ids under the backs would pair at every move; one that does not pairs only when
// the second card, one of the 11 other cards it does not remember, happens to be the partner.
void TestPamat::unseenIdsAreNeverUsed()
{
    Stol s(5);
    s.Nechaj({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    const int tahov = 3000;
    int parov = 0;
    for (int i = 0; i < tahov; ++i) {
        TPamat p;
        // Cells 8, 10, 12, 14 seen: their partners 9, 11, 13, 15 pair, the rest only by chance.
        s.Zapamataj(p, {8, 10, 12, 14});
        const QList<int> tah = s.Tah(p, {});
        if (tah.value(0) < 8)
            parov += tah.value(0) / 2 == tah.value(1) / 2 ? 1 : 0;
        else
            QCOMPARE(tah.value(1), tah.value(0) ^ 1);
    }
    // The first card lies among 0 .. 7 at 2 moves in 3; 4 standard deviations above chance.
    const double n = tahov * 8.0 / 12.0;
    const double ocakavane = n / 11.0;
    QVERIFY2(parov < ocakavane + 4 * std::sqrt(n * (1.0 / 11) * (10.0 / 11)),
             qPrintable(QString::number(parov)));
}

void TestPamat::forgetsAtTheLevelsRate_data()
{
    QTest::addColumn<int>("uroven");
    QTest::newRow("Ľahká") << 1;
    QTest::newRow("Stredná") << 2;
    QTest::newRow("Ťažká") << 3;
}

// A card seen is kept with the level's chance, and a kept card outlives k cards seen after it
// with (1 - the level's chance to lose it) to the k; each within 4 standard deviations.
void TestPamat::forgetsAtTheLevelsRate()
{
    QFETCH(int, uroven);
    const TSilaPamate sila = SilaPamate(uroven);
    rtl::Randomize();
    const int pokusov = 20000;
    const int neskor = 10;
    int zapamatane = 0;
    int preziju = 0;
    for (int i = 0; i < pokusov; ++i) {
        TPamat p;
        p.Zacni(uroven);
        p.Videl(0, 0, 7);
        zapamatane += p.Pamata(0, 0) ? 1 : 0;
        p.Zapamataj(0, 0, 7);
        for (int k = 0; k < neskor; ++k)
            p.Videl(1 + k % 4, 1, k);
        preziju += p.Pamata(0, 0) == std::optional<qint32>(7) ? 1 : 0;
    }
    const auto vMedziach = [pokusov](int pocet, double sanca) {
        const double odchylka = std::sqrt(pokusov * sanca * (1 - sanca));
        return std::abs(pocet - pokusov * sanca) <= 4 * odchylka + 1;
    };
    QVERIFY2(vMedziach(zapamatane, sila.Zapamata / 1000.0), qPrintable(QString::number(zapamatane)));
    const double prezitie = std::pow(1 - sila.Zabudne / 1000.0, neskor);
    QVERIFY2(vMedziach(preziju, prezitie), qPrintable(QString::number(preziju)));
}

// A person would recognise the levels: more kept, and kept longer, at each level above.
void TestPamat::strongerFromLevelToLevel()
{
    for (int uroven = 1; uroven < 3; ++uroven) {
        QVERIFY(SilaPamate(uroven).Zapamata < SilaPamate(uroven + 1).Zapamata);
        QVERIFY(SilaPamate(uroven).Zabudne > SilaPamate(uroven + 1).Zabudne);
    }
    QCOMPARE(SilaPamate(0).Zapamata, SilaPamate(1).Zapamata);
    QCOMPARE(SilaPamate(4).Zabudne, SilaPamate(3).Zabudne);
}

QTEST_MAIN(TestPamat)
#include "tst_pamat.moc"
