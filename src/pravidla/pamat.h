// The computer that remembers, the player's other choice of opponent: it plays as a person
// does, from the cards it has seen face up, and never from a card it has not seen.
//
// It is told of every card that turns face up, whoever turned it (Videl). It keeps each with
// the level's chance, and every card turned later may push a kept one out of its memory with
// the level's chance, so cards seen long ago fade first. Its move:
//   - a pair it remembers whole is taken first;
//   - otherwise its first card is one it does not remember, and its second the first card's
//     partner when it remembers that, else another card it does not remember, else any.
// Every choice among several cells is one Random(n) over them, after Randomize at the start of
// the move, as the other computer reseeds; the cards turn through OtocKartu.
#pragma once

#include "hraunit.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

// How well a level remembers, in thousandths: the chance that a card seen face up is kept, and
// the chance that a kept card is lost each time another card turns face up.
struct TSilaPamate {
    int Zapamata = 0;
    int Zabudne = 0;
};
// Levels 1 to 3; a level outside them, which only a loaded game brings, remembers as the
// nearest of them.
TSilaPamate SilaPamate(qint32 uroven);

class TPamat {
public:
    using TBunka = std::pair<qint32, qint32>; // column, row

    // Forgets every card and remembers from now on as level `uroven` does.
    void Zacni(qint32 uroven);
    // The same with a strength of its own: the benchmark's player who forgets nothing.
    void Zacni(TSilaPamate sila);
    // Card `oznacenie` has been seen face up at (x, y).
    void Videl(qint32 x, qint32 y, qint32 oznacenie);
    // A card kept for certain, as a test or the benchmark sets a memory up.
    void Zapamataj(qint32 x, qint32 y, qint32 oznacenie);
    // The id remembered at (x, y), if any.
    std::optional<qint32> Pamata(qint32 x, qint32 y) const;
    int Pocet() const { return int(karty_.size()); }

    // Turns two cards of `p` face up. The board has an unfound pair and no card face up, as
    // for the other computer; on a damaged board it turns what it can, down to none.
    void Tahaj(TPlocha& p);

private:
    std::optional<std::pair<TBunka, TBunka>> ZapamatanyPar(const TPlocha& p) const;
    std::optional<TBunka> Partner(const TPlocha& p, TBunka prva, qint32 znacka) const;
    // The face-down unfound cells other than `okrem`, those it does not remember when any is.
    std::vector<TBunka> Nezname(const TPlocha& p, std::optional<TBunka> okrem) const;

    TSilaPamate sila_ = SilaPamate(1);
    std::map<TBunka, qint32> karty_;
};
