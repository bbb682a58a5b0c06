// The game's sounds mixed into one stream. Sounds that start together (two cards turned at the
// end of a pause and the miss they make) add up beyond what 16 bits hold; a limiter lowers the
// mix just enough that no sum clips, and lets it back up over a tenth of a second. A sound
// heard alone is never touched: the loudest of zvuky/ stays below the ceiling.
#pragma once

#include <cstdint>
#include <vector>

using TVzorky = std::vector<std::int16_t>;

class TMix {
public:
    // The loudest sample the mix ever gives: about 90 % of full scale.
    static constexpr std::int32_t kStrop = 29491;

    // `vzorky` must outlive its playing.
    void Pridaj(const TVzorky* vzorky);
    bool Ticho() const { return hlasy_.empty(); }
    void Vycisti() { hlasy_.clear(); }
    // The next `n` samples of the mix; after the last sound has ended, silence.
    void Zmiesaj(std::int16_t* von, int n);

private:
    struct THlas {
        const TVzorky* vzorky = nullptr;
        std::size_t poloha = 0;
    };

    std::vector<THlas> hlasy_;
    std::vector<std::int32_t> sucet_;
    // The limiter's gain at the end of the last block: 1 when nothing was too loud.
    float zisk_ = 1.0f;
};
