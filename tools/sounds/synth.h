// A tiny additive synthesiser: every sound is a sum of notes, each a sine with a few
// harmonics under an envelope, mixed into one mono buffer and scaled to a fixed peak.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kRate = 44100;

struct Note {
    double start = 0;      // seconds from the sound's beginning
    double length = 0;     // seconds, fades included
    double freq = 0;       // Hz at the start
    double freqEnd = 0;    // Hz at the end (a glide); 0 keeps `freq`
    double gain = 1;       // relative loudness before the sound is scaled
    double brightness = 0; // share of the 2nd and 3rd harmonics, 0 (pure) to 1 (bright)
    double decay = 0;      // exponential decay per second after the attack; 0 holds the level
};

// The notes mixed, each with a raised-cosine fade of `fade` seconds at both ends, then scaled
// so that the loudest sample is `peak` (a fraction of full scale).
std::vector<double> Render(const std::vector<Note>& notes, double fade, double peak);

// Writes a mono 16-bit PCM WAV file; false if it cannot be written.
bool WriteWav(const std::string& path, const std::vector<double>& samples);
