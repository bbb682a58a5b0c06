// make-sounds OUTDIR: writes the game's sounds, each a few notes of the synthesiser in
// synth.h, as mono 16-bit PCM WAV files at 44.1 kHz. The output depends on nothing but this
// code, so it is the same byte for byte on every run.
#include "synth.h"

#include <cstdio>
#include <vector>

namespace {
// Every note fades in and out over 6 ms, so no sound starts or ends with a click.
constexpr double kFade = 0.006;
// -3 dBFS is 0.708 of full scale; the events' sounds stay just below it.
constexpr double kPeak = 0.70;

struct Sound {
    const char* file;
    double peak;
    std::vector<Note> notes;
};

// Notes of the equal-tempered scale by their number above A4 (440 Hz).
double Tone(int semitones)
{
    double f = 440;
    for (int i = 0; i < semitones; ++i)
        f *= 1.0594630943592953;
    for (int i = 0; i > semitones; --i)
        f /= 1.0594630943592953;
    return f;
}

const double C4 = Tone(-9), E4 = Tone(-5), G4 = Tone(-2), A3 = Tone(-12), Eb4 = Tone(-6);
const double C5 = Tone(3), E5 = Tone(7), G5 = Tone(10), C6 = Tone(15);

std::vector<Sound> Sounds()
{
    return {
        // A card turned: a soft wooden tap, 60 ms, falling quickly in pitch and level.
        {"otocenie.wav", 0.45, {{0, 0.060, 900, 600, 1, 0.3, 45}}},
        // A pair found: three bright notes rising, C-E-G.
        {"par.wav", kPeak, {{0.00, 0.12, C5, 0, 1, 0.6, 6},
                            {0.08, 0.12, E5, 0, 1, 0.6, 6},
                            {0.16, 0.22, G5, 0, 1, 0.6, 8}}},
        // No pair: two soft pure notes falling, G-E flat.
        {"nepar.wav", 0.55, {{0.00, 0.14, G4, 0, 1, 0, 4},
                             {0.12, 0.22, Eb4, Eb4 * 0.97, 1, 0, 6}}},
        // A move whose time ran out: two low buzzing pulses.
        {"cas.wav", kPeak, {{0.00, 0.14, Tone(-17), 0, 1, 1, 3},
                            {0.18, 0.20, Tone(-17), Tone(-19), 1, 1, 3}}},
        // A won game: the rising chord broken, then held on the octave.
        {"vyhra.wav", kPeak, {{0.00, 0.14, C5, 0, 1, 0.6, 4},
                              {0.11, 0.14, E5, 0, 1, 0.6, 4},
                              {0.22, 0.14, G5, 0, 1, 0.6, 4},
                              {0.33, 0.45, C6, 0, 1, 0.5, 3},
                              {0.33, 0.45, C5, 0, 0.6, 0.3, 3}}},
        // A game lost to the computer or drawn: three slow notes going down.
        {"prehra.wav", 0.6, {{0.00, 0.22, E4, 0, 1, 0.2, 3},
                             {0.20, 0.22, C4, 0, 1, 0.2, 3},
                             {0.40, 0.40, A3, A3 * 0.98, 1, 0.2, 3}}},
        // One of the last three seconds of a move: a quiet high tick, 30 ms.
        {"tik.wav", 0.25, {{0, 0.030, 2000, 0, 1, 0, 60}}},
    };
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds OUTDIR\n");
        return 2;
    }
    for (const Sound& s : Sounds()) {
        const std::string path = std::string(argv[1]) + "/" + s.file;
        if (!WriteWav(path, Render(s.notes, kFade, s.peak))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
