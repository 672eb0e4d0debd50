// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/StringSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kymata::lab {

// Takes modes from 1 up to the smallest of soundedModes, the modes known and the amplitudes given,
// and stops at the first one at or above 0.45 of the sample rate.
std::vector<Tone> stringTones(const Spectrum& spectrum, const ModeSpectrum& modes, double volume, int sampleRate)
{
    std::vector<Tone> tones;
    const int count = std::min({soundedModes, modes.count(), static_cast<int>(spectrum.amplitudes.size())});
    double sum = 0.0;
    for (int n = 1; n <= count; ++n) {
        const double frequency = pitchFactor * modes.frequency(n);
        if (frequency >= 0.45 * sampleRate) {
            break;
        }
        const double amplitude = spectrum.amplitudes[static_cast<std::size_t>(n - 1)];
        tones.push_back({frequency, amplitude});
        sum += amplitude;
    }
    // Amplitudes that sum past fullScaleAmplitude are scaled to total exactly volume; a smaller
    // sum, say 0.05 at volume 1, gets gain 10 and totals 0.5.
    const double gain = volume / std::max(fullScaleAmplitude, sum);
    for (Tone& tone : tones) {
        tone.amplitude *= gain;
    }
    return tones;
}

ToneSynth::ToneSynth(int sampleRate)
    : sampleRate_(sampleRate), glideSamples_(std::max(1, static_cast<int>(glideSeconds * sampleRate)))
{
}

void ToneSynth::setTones(std::span<const Tone> tones)
{
    // Voices are never dropped: those past the new count glide to zero at their old frequency, so
    // a removed tone fades instead of clicking.
    if (voices_.size() < tones.size()) {
        voices_.resize(tones.size());
    }
    for (std::size_t k = 0; k < voices_.size(); ++k) {
        Voice& voice = voices_[k];
        voice.target = k < tones.size() ? tones[k].amplitude : 0.0;
        // Every voice starts a new glide from the amplitude it has now.
        voice.glideLeft = glideSamples_;
        if (k < tones.size()) {
            voice.frequency = tones[k].frequency;
        }
    }
}

void ToneSynth::render(std::span<float> out)
{
    std::fill(out.begin(), out.end(), 0.0F);
    const auto length = static_cast<std::ptrdiff_t>(out.size());
    for (Voice& voice : voices_) {
        if (voice.amplitude == 0.0 && voice.target == 0.0) {
            continue;
        }
        // The rotation by w = 2 pi f / rate a sample: (re, im) <- (re cos w - im sin w, re sin w + im cos w).
        const double w = 2 * std::numbers::pi * voice.frequency / sampleRate_;
        const double c = std::cos(w);
        const double s = std::sin(w);
        const double start = voice.amplitude;
        // Per sample: a glide of 960 samples from 0 to 0.3 rises 0.3/960 a sample; a 512-sample
        // buffer ends at 0.16 with 448 samples left.
        const double slope = voice.glideLeft > 0 ? (voice.target - start) / voice.glideLeft : 0.0;
        const std::ptrdiff_t gliding = std::min<std::ptrdiff_t>(length, voice.glideLeft);
        // A glide ending in this buffer lands on target itself, not on a rounded sum of slopes.
        const double after = gliding == voice.glideLeft ? voice.target : start + slope * static_cast<double>(gliding);
        double re = voice.re;
        double im = voice.im;
        for (std::ptrdiff_t i = 0; i < length; ++i) {
            // The i + 1 makes the last gliding sample reach after, where the next call starts.
            const double amplitude = i < gliding ? start + slope * static_cast<double>(i + 1) : after;
            out[static_cast<std::size_t>(i)] += static_cast<float>(amplitude * im);
            const double turned = re * c - im * s;
            im = re * s + im * c;
            re = turned;
        }
        // Rounding would let |(re, im)| drift from 1 over many samples.
        const double radius = std::hypot(re, im);
        voice.re = re / radius;
        voice.im = im / radius;
        voice.glideLeft -= static_cast<int>(gliding);
        voice.amplitude = after;
    }
}

} // namespace kymata::lab
