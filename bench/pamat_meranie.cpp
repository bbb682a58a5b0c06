// How strong the two computers play: simulated games on the board library alone, at every level
// and size, against a player who forgets nothing and one who turns at random. Prints each
// computer's share of the pairs, averaged over the games; the opponent starts, as player 1 does.
//
//   pamat_meranie [GAMES]   (10000 by default)
//
// The board is the game's own and the computers turn their cards through OtocKartu; only the
// pair is settled here instead of by RovnajuSa, which redraws the whole board from the card
// back's file at every pair. The canvas is one pixel, so drawing costs next to nothing.
#include "hraunit.h"
#include "pamat.h"
#include "rtl.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
enum class TSuper { Dokonaly, Nahodny };
enum class TPocitac { Povodny, Pamatajuci };

void PripravObrazky(const QDir& dir)
{
    QImage pas(100 * 18, 100, QImage::Format_RGB32);
    pas.fill(Qt::gray);
    pas.save(dir.filePath(QStringLiteral("sada.bmp")), "BMP");
    QImage rub(100, 100, QImage::Format_RGB32);
    rub.fill(Qt::blue);
    rub.save(dir.filePath(QStringLiteral("pozadie.bmp")), "BMP");
}

// A new deal on the same board: every card face down and in play, the ids shuffled.
void Rozdaj(TPlocha& p)
{
    for (auto& riadok : p.Karty)
        for (TZaznam& z : riadok)
            z.Otocene = z.Najdene = false;
    p.Zamiesaj();
}

void NahodnyTah(TPlocha& p)
{
    for (int karta = 0; karta < 2; ++karta) {
        std::vector<std::pair<qint32, qint32>> volne;
        for (qint32 y = 0; y < Vyska; ++y)
            for (qint32 x = 0; x < p.Sirka; ++x)
                if (!p.Karta(x, y).Otocene && !p.Karta(x, y).Najdene)
                    volne.push_back({x, y});
        const auto& b = volne[size_t(rtl::Random(qint32(volne.size())))];
        p.OtocKartu(b.first, b.second);
    }
}

// Settles the two face-up cards; true for a pair.
bool Vyrovnaj(TPlocha& p)
{
    std::vector<TZaznam*> hore;
    for (auto& riadok : p.Karty)
        for (TZaznam& z : riadok)
            if (z.Otocene)
                hore.push_back(&z);
    const bool par = hore.size() == 2 && hore[0]->Oznacenie == hore[1]->Oznacenie;
    for (TZaznam* z : hore) {
        z->Otocene = false;
        z->Najdene = par;
    }
    return par;
}

// The computer's share of the pairs over `hier` games.
double Podiel(qint32 sirka, qint32 uroven, TSuper super, TPocitac pocitac, int hier)
{
    QImage povrch(1, 1, QImage::Format_RGB32);
    TCanvas canvas(povrch);
    TPlocha p(sirka, &canvas, 1000, uroven, QStringLiteral("sada.bmp"));
    TPamat pamat;
    TPamat dokonaly;
    p.PriOtoceni = [&](qint32 x, qint32 y) {
        pamat.Videl(x, y, p.Karta(x, y).Oznacenie);
        dokonaly.Videl(x, y, p.Karta(x, y).Oznacenie);
    };
    const std::function<void()> tahSupera = [&] {
        super == TSuper::Dokonaly ? dokonaly.Tahaj(p) : NahodnyTah(p);
    };
    const std::function<void()> tahPocitaca = [&] {
        pocitac == TPocitac::Pamatajuci ? pamat.Tahaj(p) : p.Pocitac();
    };
    const int parov = Vyska * sirka / 2;
    long long parovPocitaca = 0;
    for (int hra = 0; hra < hier; ++hra) {
        Rozdaj(p);
        pamat.Zacni(uroven);
        dokonaly.Zacni(TSilaPamate{1000, 0});
        bool pocitacNaTahu = false;
        for (int najdene = 0; najdene < parov;) {
            (pocitacNaTahu ? tahPocitaca : tahSupera)();
            if (Vyrovnaj(p)) {
                ++najdene;
                parovPocitaca += pocitacNaTahu ? 1 : 0;
            } else {
                pocitacNaTahu = !pocitacNaTahu;
            }
        }
    }
    return double(parovPocitaca) / (double(parov) * hier);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int hier = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    PripravObrazky(QDir(dir.path()));
    QDir::setCurrent(dir.path());
    // Randomize reads a tick that rises at every call, so each move and deal draws anew and a
    // run repeats exactly.
    quint32 tik = 0;
    rtl::NastavZdrojTikov([&tik] { return ++tik; });

    std::printf("| level | board | opponent | computer of the rules | remembering computer |\n");
    std::printf("|---|---|---|---|---|\n");
    const char* urovne[] = {"Ľahká", "Stredná", "Ťažká"};
    for (qint32 uroven = 1; uroven <= 3; ++uroven)
        for (qint32 sirka : {5, 7, 9})
            for (TSuper super : {TSuper::Dokonaly, TSuper::Nahodny}) {
                const double povodny = Podiel(sirka, uroven, super, TPocitac::Povodny, hier);
                const double pamatajuci = Podiel(sirka, uroven, super, TPocitac::Pamatajuci, hier);
                std::printf("| %s | %d × 4 | %s | %.3f | %.3f |\n", urovne[uroven - 1], sirka,
                            super == TSuper::Dokonaly ? "perfect memory" : "random", povodny,
                            pamatajuci);
                std::fflush(stdout);
            }
    return 0;
}
