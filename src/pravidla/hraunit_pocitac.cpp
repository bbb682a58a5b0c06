// The computer's move: a first card anywhere among the unfound cells, a second one by level.
//
// Every choice is a run of draws, each draw Random(Sirka) for the column and then Random(4)
// for the row, until a cell qualifies; the generator is reseeded from the clock at every
// call, so the same tick gives the same move. Before a search starts, the board is checked
// for a cell that qualifies at all: a damaged board (nothing unfound, a level-3 window of
// negative radius on one column, a card without an unfound partner) ends the move instead
// of drawing for ever. On every board the game can reach the check changes no draw.
#include "hraunit.h"

#include "rtl.h"

#include <functional>

namespace {
using Podmienka = std::function<bool(qint32 x, qint32 y)>;

bool NiektoraVyhovuje(const TPlocha& p, const Podmienka& vyhovuje)
{
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < p.Sirka; ++x)
            if (vyhovuje(x, y))
                return true;
    return false;
}

// Draws until the cell qualifies; the caller has made sure that one does.
void Hladaj(const TPlocha& p, const Podmienka& vyhovuje, qint32& X, qint32& Y)
{
    do {
        X = rtl::Random(p.Sirka);
        Y = rtl::Random(Vyska);
    } while (!vyhovuje(X, Y));
}

// Level 1 takes any free card as the second. Levels 2 and 3 keep the second card's id within
// a window around the first card's id, of half-width Sirka div 2 at level 2 and one less at 3.
// Levels outside 1 to 3 choose no second card at all.
Podmienka DruhaKarta(const TPlocha& p, qint32 X, qint32 Y)
{
    const auto volna = [&p](qint32 x, qint32 y) {
        return !p.Karta(x, y).Otocene && !p.Karta(x, y).Najdene;
    };
    if (p.Uroven == 1)
        return volna;
    if (p.Uroven != 2 && p.Uroven != 3)
        return {};
    const qint64 Polomer = p.Sirka / 2 - (p.Uroven == 3 ? 1 : 0);
    const qint64 Znacka = p.Karta(X, Y).Oznacenie;
    return [&p, volna, X, Y, Polomer, Znacka](qint32 XX, qint32 YY) {
        const qint64 id = p.Karta(XX, YY).Oznacenie;
        return (XX != X || YY != Y) && volna(XX, YY) && Znacka - Polomer <= id
               && id <= Znacka + Polomer;
    };
}
} // namespace

void TPlocha::Pocitac()
{
    rtl::Randomize();
    // Whether the first card is face up is not asked: only a card turned before the call
    // could be, and turning it again changes nothing.
    const Podmienka nenajdena = [this](qint32 x, qint32 y) { return !Karta(x, y).Najdene; };
    if (!NiektoraVyhovuje(*this, nenajdena))
        return;
    qint32 X = 0;
    qint32 Y = 0;
    Hladaj(*this, nenajdena, X, Y);
    OtocKartu(X, Y);
    const Podmienka druha = DruhaKarta(*this, X, Y);
    if (!druha || !NiektoraVyhovuje(*this, druha))
        return;
    qint32 XX = 0;
    qint32 YY = 0;
    Hladaj(*this, druha, XX, YY);
    OtocKartu(XX, YY);
}
