#include "pamat.h"

#include "rtl.h"

#include <algorithm>
#include <array>

namespace {
// "Ľahká" keeps 6 cards in 10 and loses each kept one with a chance of 8 % at every card turned
// after it, so it holds a card for about a dozen cards; "Stredná" keeps 85 in 100 and holds one
// for about 40; "Ťažká" keeps 99 in 100 and holds one for about 300, longer than any game.
// Against a player who forgets nothing that is about a tenth, a quarter and over two fifths of
// the pairs on 7 x 4 (bench/pamat_meranie.cpp, bench/README.md).
constexpr std::array<TSilaPamate, 3> kSily{{{600, 80}, {850, 25}, {990, 3}}};

bool Sanca(int tisiciny)
{
    return rtl::Random(1000) < tisiciny;
}

bool Volna(const TPlocha& p, const TPamat::TBunka& b)
{
    const TZaznam& z = p.Karta(b.first, b.second);
    return !z.Otocene && !z.Najdene;
}

template <class T> const T& Nahodne(const std::vector<T>& z)
{
    return z[size_t(rtl::Random(qint32(z.size())))];
}
} // namespace

TSilaPamate SilaPamate(qint32 uroven)
{
    return kSily[size_t(std::clamp(uroven, 1, 3) - 1)];
}

void TPamat::Zacni(qint32 uroven)
{
    Zacni(SilaPamate(uroven));
}

void TPamat::Zacni(TSilaPamate sila)
{
    sila_ = sila;
    karty_.clear();
}

void TPamat::Videl(qint32 x, qint32 y, qint32 oznacenie)
{
    const TBunka videna{x, y};
    for (auto it = karty_.begin(); it != karty_.end();) {
        if (it->first != videna && Sanca(sila_.Zabudne))
            it = karty_.erase(it);
        else
            ++it;
    }
    // A card seen again that is still remembered stays; one lost or never kept may be kept now.
    if (karty_.count(videna) || Sanca(sila_.Zapamata))
        karty_[videna] = oznacenie;
}

void TPamat::Zapamataj(qint32 x, qint32 y, qint32 oznacenie)
{
    karty_[{x, y}] = oznacenie;
}

std::optional<qint32> TPamat::Pamata(qint32 x, qint32 y) const
{
    const auto it = karty_.find({x, y});
    if (it == karty_.end())
        return std::nullopt;
    return it->second;
}

// Only cells still face down and unfound count: the board shows which those are.
std::optional<std::pair<TPamat::TBunka, TPamat::TBunka>> TPamat::ZapamatanyPar(const TPlocha& p) const
{
    std::vector<std::pair<TBunka, TBunka>> pary;
    for (const auto& [a, id] : karty_) {
        if (!p.NaPloche(a.first, a.second) || !Volna(p, a))
            continue;
        if (const auto b = Partner(p, a, id); b && a < *b)
            pary.push_back({a, *b});
    }
    if (pary.empty())
        return std::nullopt;
    return Nahodne(pary);
}

std::optional<TPamat::TBunka> TPamat::Partner(const TPlocha& p, TBunka prva, qint32 znacka) const
{
    for (const auto& [b, id] : karty_)
        if (id == znacka && b != prva && p.NaPloche(b.first, b.second) && Volna(p, b))
            return b;
    return std::nullopt;
}

std::vector<TPamat::TBunka> TPamat::Nezname(const TPlocha& p, std::optional<TBunka> okrem) const
{
    std::vector<TBunka> nezname;
    std::vector<TBunka> volne;
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < p.Sirka; ++x) {
            const TBunka b{x, y};
            if (!Volna(p, b) || b == okrem)
                continue;
            volne.push_back(b);
            if (!karty_.count(b))
                nezname.push_back(b);
        }
    return nezname.empty() ? volne : nezname;
}

void TPamat::Tahaj(TPlocha& p)
{
    rtl::Randomize();
    if (const auto par = ZapamatanyPar(p)) {
        p.OtocKartu(par->first.first, par->first.second);
        p.OtocKartu(par->second.first, par->second.second);
        return;
    }
    const std::vector<TBunka> prve = Nezname(p, std::nullopt);
    if (prve.empty())
        return;
    const TBunka prva = Nahodne(prve);
    p.OtocKartu(prva.first, prva.second);
    // Face up now, so its id is seen, not guessed.
    const qint32 znacka = p.Karta(prva.first, prva.second).Oznacenie;
    if (const auto partner = Partner(p, prva, znacka)) {
        p.OtocKartu(partner->first, partner->second);
        return;
    }
    const std::vector<TBunka> druhe = Nezname(p, prva);
    if (druhe.empty())
        return;
    const TBunka druha = Nahodne(druhe);
    p.OtocKartu(druha.first, druha.second);
}
