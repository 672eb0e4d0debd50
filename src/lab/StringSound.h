// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/ModeSpectrum.h"

#include <span>
#include <vector>

namespace kymata::lab {

// The sound of the string: each mode a sine at its frequency times one pitch
// factor for the whole laboratory, with the mode's amplitude. The default
// string (c = 2 m/s, fixed end: f_1 = 1 Hz) sounds at 220 Hz; a tighter or
// lighter string sounds higher, as a real one does.
inline constexpr double pitchFactor = 220.0;
inline constexpr int soundRate = 48000; // samples per second
// The modes that sound, from the first: above them a plucked string's
// amplitudes are below a thousandth of the fundamental's.
inline constexpr int soundedModes = 64;
// The string's motion, m, that sounds at full volume; a larger one is scaled
// down to it, so that the sound never clips.
inline constexpr double fullScaleAmplitude = 0.1;

// One sine: its frequency, Hz, and amplitude, a share of full scale.
struct Tone {
    double frequency;
    double amplitude;
};

// The tones of a spectrum: mode n at pitchFactor f_n with the amplitude
//
//   volume A_n / max(A_ref, sum_m A_m),
//
// A_n the mode's amplitude, A_ref = fullScaleAmplitude, the sum over the
// modes that sound; those at or above 0.45 of the sample rate (or past
// soundedModes) are left out.
std::vector<Tone> stringTones(const Spectrum& spectrum, const ModeSpectrum& modes, double volume, int sampleRate);

// A bank of sines played sample by sample. A change of the tones glides:
// each amplitude goes in a straight line from what it was to its new value
// over glideSeconds, and each sine keeps its phase, so that nothing clicks.
class ToneSynth {
public:
    static constexpr double glideSeconds = 0.02;

    explicit ToneSynth(int sampleRate);

    int sampleRate() const { return sampleRate_; }
    void setTones(std::span<const Tone> tones);
    // Writes the next samples, sum_k a_k sin(phi_k), phi_k advancing by
    // 2 pi f_k / rate a sample.
    void render(std::span<float> out);

private:
    struct Voice {
        double frequency = 0.0;
        double amplitude = 0.0;
        double target = 0.0;
        int glideLeft = 0; // samples until the amplitude reaches its target
        double re = 1.0; // cos(phi)
        double im = 0.0; // sin(phi)
    };

    int sampleRate_;
    int glideSamples_;
    std::vector<Voice> voices_;
};

} // namespace kymata::lab
