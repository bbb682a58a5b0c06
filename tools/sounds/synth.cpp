/*
 * Mixes notes into one buffer of samples and stores such a buffer as a WAV file. Render scales
 * only after all notes are added, so a note's gain counts only relative to the others. The file is
 * written byte by byte, low byte first, whatever the machine's own byte order.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {
constexpr double kPi = 3.14159265358979323846;

// 0 at the ends, 1 between them, rising and falling along half a cosine.
double Envelope(double t, double length, double fade)
{
    // With a fade of 0 neither branch is taken, so nothing is divided by zero.
    if (t < fade)
        return 0.5 - 0.5 * std::cos(kPi * t / fade);
    if (t > length - fade)
        return 0.5 - 0.5 * std::cos(kPi * (length - t) / fade);
    return 1;
}

void Mix(std::vector<double>& out, const Note& n, double fade)
{
    const int first = int(std::lround(n.start * kRate));
    const int count = int(std::lround(n.length * kRate));
    const double end = n.freqEnd > 0 ? n.freqEnd : n.freq;
    // The buffer only grows, so notes may overlap or come in any order, and gaps stay silent.
    if (int(out.size()) < first + count)
        out.resize(size_t(first + count), 0.0);
    // Adding up the phase sample by sample keeps the wave continuous while the frequency glides;
    // 900 to 600 Hz passes about 735 Hz halfway.
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        // A glide is exponential in frequency, so it sounds even across the octave.
        const double f = n.freq * std::pow(end / n.freq, t / n.length);
        phase += 2 * kPi * f / kRate;
        const double tone = std::sin(phase) + n.brightness * (0.5 * std::sin(2 * phase)
                                                              + 0.25 * std::sin(3 * phase));
        const double level = n.gain * std::exp(-n.decay * t) * Envelope(t, n.length, fade);
        out[size_t(first + i)] += level * tone;
    }
}

void PutLe(std::ofstream& f, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        f.put(char((value >> (8 * i)) & 0xff));
}
} // namespace

std::vector<double> Render(const std::vector<Note>& notes, double fade, double peak)
{
    std::vector<double> out;
    for (const Note& n : notes)
        Mix(out, n, fade);
    double loudest = 0;
    for (double s : out)
        loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale from and is left as it is.
    if (loudest > 0)
        for (double& s : out)
            s *= peak / loudest;
    return out;
}

// RIFF "WAVE" with one "fmt " chunk (PCM, 1 channel, 16 bits) and one "data" chunk.
bool WriteWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream f(path, std::ios::binary);
    const uint32_t data = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    // This size leaves out the first 8 of the 44 header bytes, hence 36.
    PutLe(f, 36 + data, 4);
    f.write("WAVEfmt ", 8);
    PutLe(f, 16, 4);
    PutLe(f, 1, 2);
    PutLe(f, 1, 2);
    PutLe(f, kRate, 4);
    PutLe(f, kRate * 2, 4);
    PutLe(f, 2, 2);
    PutLe(f, 16, 2);
    f.write("data", 4);
    PutLe(f, data, 4);
    for (double s : samples) {
        // A factor of 32767 keeps +1.0 within int16_t; the clamp catches samples beyond full
        // scale.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767);
        PutLe(f, uint32_t(int16_t(v)) & 0xffff, 2);
    }
    // A failed open is still seen here, because the writes don't clear the stream's error state.
    return bool(f);
}
