#include "mix.h"

#include <algorithm>
#include <cstdlib>

namespace {
// How fast the gain returns after a loud moment: per sample at 44.1 kHz, 50 ms from half to full.
constexpr float kUvolnenieNaVzorku = 1.0f / 4410.0f;
} // namespace

void TMix::Pridaj(const TVzorky* vzorky)
{
    if (vzorky && !vzorky->empty())
        hlasy_.push_back({vzorky, 0});
}

// The gain for a block is decided knowing the whole block: it drops at once to what the block's
// loudest sum allows, and rises only slowly and never above that, so every sample fits.
void TMix::Zmiesaj(std::int16_t* von, int n)
{
    sucet_.assign(std::size_t(n), 0);
    for (THlas& h : hlasy_) {
        const std::size_t kolko = std::min(std::size_t(n), h.vzorky->size() - h.poloha);
        for (std::size_t i = 0; i < kolko; ++i)
            sucet_[i] += (*h.vzorky)[h.poloha + i];
        h.poloha += kolko;
    }
    hlasy_.erase(std::remove_if(hlasy_.begin(), hlasy_.end(),
                                [](const THlas& h) { return h.poloha >= h.vzorky->size(); }),
                 hlasy_.end());

    std::int32_t spicka = 0;
    for (std::int32_t s : sucet_)
        spicka = std::max(spicka, std::abs(s));
    const float dovoleny = spicka > kStrop ? float(kStrop) / float(spicka) : 1.0f;
    zisk_ = std::min(zisk_, dovoleny);
    for (int i = 0; i < n; ++i) {
        zisk_ = std::min(dovoleny, zisk_ + kUvolnenieNaVzorku);
        const std::int32_t s = zisk_ >= 1.0f ? sucet_[std::size_t(i)] : std::int32_t(float(sucet_[std::size_t(i)]) * zisk_);
        von[i] = std::int16_t(std::clamp(s, -kStrop, kStrop));
    }
}
