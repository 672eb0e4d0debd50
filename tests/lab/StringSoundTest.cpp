// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound of the string, read back from its samples by a discrete Fourier
// transform: a plucked string sounds at the pitch factor times each mode's
// frequency n c / 2L, each with its mode's share of the amplitude, and a
// string in one mode as one pure tone. A WAV file's header says what
// follows it.

#include "LabStrings.h"
#include "core/WavFormat.h"
#include "lab/ModeSpectrum.h"
#include "lab/ModeTable.h"
#include "lab/StringSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

using namespace labtest;
using kymata::lab::ModeSpectrum;
using kymata::lab::pitchFactor;
using kymata::lab::soundRate;
using kymata::lab::Spectrum;
using kymata::lab::ToneSynth;

// The amplitude of the sine at frequency f in the samples, by the discrete
// Fourier transform over a whole number of its periods,
// 2 |sum_i x_i e^(-2 pi i f t_i)| / count, summed by Goertzel's recurrence
// s_i = x_i + 2 cos(w) s_(i-1) - s_(i-2), |X|^2 = s1^2 + s2^2 - 2 cos(w) s1 s2.
double amplitudeAt(const std::vector<float>& samples, double f)
{
    const double twice = 2 * std::cos(2 * std::numbers::pi * f / soundRate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (const float x : samples) {
        const double s0 = x + twice * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - twice * s1 * s2)) / static_cast<double>(samples.size());
}

// Half a second of the spectrum's sound, after the glide from silence.
std::vector<float> soundOf(const Spectrum& spectrum, const ModeSpectrum& modes)
{
    ToneSynth synth(soundRate);
    const std::vector<kymata::lab::Tone> tones = kymata::lab::stringTones(spectrum, modes, 1.0, soundRate);
    synth.setTones(tones);
    std::vector<float> glide(static_cast<std::size_t>(ToneSynth::glideSeconds * soundRate));
    synth.render(glide);
    std::vector<float> samples(soundRate / 2);
    synth.render(samples);
    return samples;
}

// The frequencies, on a 2 Hz grid up to 6 kHz, where the sound's spectrum
// has a peak higher than a thousandth of full scale.
std::vector<double> peaksOf(const std::vector<float>& samples)
{
    std::vector<double> level;
    for (double f = 0; f <= 6000; f += 2) {
        level.push_back(amplitudeAt(samples, f));
    }
    std::vector<double> peaks;
    for (std::size_t k = 1; k + 1 < level.size(); ++k) {
        if (level[k] > 1e-3 && level[k] > level[k - 1] && level[k] > level[k + 1]) {
            peaks.push_back(2.0 * static_cast<double>(k));
        }
    }
    return peaks;
}

// A string of c = 4 m/s (f_1 = 2 Hz) plucked at 1/4: its sound's peaks lie
// at pitch x n c / 2L for the modes it holds, none at the missing 4, 8, ...,
// each with the amplitude share of the continuum's A_n ~ sin(n pi / 4) / n^2.
TEST(StringSound, PluckPeaksAtThePitchTimesEachModesFrequency)
{
    LabSettings s = stillString(4.0, 0.25, RightEnd::Fixed, 1.0, 100);
    s.drive = Drive::Pluck;
    s.pluckAt = 0.25;
    StringScheme scheme(s);
    const ModeSpectrum modes(scheme.grid(), RightEnd::Fixed);
    const Spectrum spectrum = modes.of(scheme.state(), s);
    const std::vector<float> samples = soundOf(spectrum, modes);

    const double c = std::sqrt(s.tension / s.density);
    const auto theory = [](int n) { return std::fabs(std::sin(n * std::numbers::pi / 4)) / (n * n); };
    std::vector<double> expected;
    for (int n = 1; pitchFactor * n * c / 2 <= 6000; ++n) {
        if (n % 4 != 0 && theory(n) / theory(1) * spectrum.amplitudes[0] > 2e-3 * kymata::lab::fullScaleAmplitude) {
            expected.push_back(pitchFactor * n * c / 2);
        }
    }
    EXPECT_EQ(peaksOf(samples), expected);

    const double first = amplitudeAt(samples, pitchFactor * c / 2);
    for (const int n : {2, 3, 5, 6, 7}) {
        const double share = amplitudeAt(samples, pitchFactor * n * c / 2) / first;
        EXPECT_NEAR(share, theory(n) / theory(1), 0.01 * theory(n) / theory(1)) << "mode " << n;
    }
    EXPECT_NEAR(first, spectrum.amplitudes[0] / kymata::lab::fullScaleAmplitude, 1e-3);
}

// A string in its second mode (a resonance) sounds as one pure tone at
// pitch x 2 f_1, free end and fixed alike.
TEST(StringSound, OneModeIsAPureTone)
{
    for (const RightEnd end : {RightEnd::Fixed, RightEnd::Free}) {
        StringScheme scheme(stillString(1.0, 0.25, end, 1.0, 100));
        std::vector<double> shape = kymata::lab::modeShape(scheme.grid(), end, 2);
        for (double& y : shape) {
            y *= 0.05;
        }
        scheme.setShape(shape);
        const ModeSpectrum modes(scheme.grid(), end);
        const std::vector<float> samples = soundOf(modes.of(scheme.state(), scheme.settings()), modes);
        const double f2 = end == RightEnd::Fixed ? 2.0 : 1.5; // Hz: n c / 2L, (2n - 1) c / 4L with c = 2 m/s
        EXPECT_EQ(peaksOf(samples), std::vector<double>{pitchFactor * f2});
        EXPECT_NEAR(amplitudeAt(samples, pitchFactor * f2), 0.05 / kymata::lab::fullScaleAmplitude, 1e-3);
    }
}

// A change of the tones glides in ToneSynth::glideSeconds, with no jump of
// more than a sample's turn of the sine.
TEST(StringSound, ChangesGlideWithoutAClick)
{
    ToneSynth synth(soundRate);
    const std::vector<kymata::lab::Tone> loud{{440.0, 0.8}};
    synth.setTones(loud);
    std::vector<float> samples(soundRate / 10);
    synth.render(samples);
    synth.setTones({});
    std::vector<float> fading(soundRate / 10);
    synth.render(fading);
    samples.insert(samples.end(), fading.begin(), fading.end());
    const double largestStep = 0.8 * 2 * std::numbers::pi * 440.0 / soundRate * 1.01;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        ASSERT_LE(std::fabs(samples[i] - samples[i - 1]), largestStep) << "sample " << i;
    }
    const auto silentFrom = static_cast<std::size_t>(soundRate / 10 + ToneSynth::glideSeconds * soundRate);
    for (std::size_t i = silentFrom; i < samples.size(); ++i) {
        ASSERT_EQ(samples[i], 0.0F) << "sample " << i;
    }
}

// The header of a mono 16-bit WAV file, field by field, and its samples.
TEST(WavFormat, HeaderDescribesTheSamplesThatFollow)
{
    std::string file = kymata::wavHeader(48000, 3);
    kymata::appendPcm16(file, std::vector<float>{0.5F, -1.0F, 2.0F});
    ASSERT_EQ(file.size(), 44U + 6U);
    const auto word = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int k = bytes - 1; k >= 0; --k) {
            value = value * 256 + static_cast<unsigned char>(file[at + static_cast<std::size_t>(k)]);
        }
        return value;
    };
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(word(4, 4), file.size() - 8);
    EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(word(20, 2), 1U);         // PCM
    EXPECT_EQ(word(22, 2), 1U);         // one channel
    EXPECT_EQ(word(24, 4), 48000U);     // rate
    EXPECT_EQ(word(28, 4), 96000U);     // bytes a second
    EXPECT_EQ(word(34, 2), 16U);        // bits
    EXPECT_EQ(file.substr(36, 4), "data");
    EXPECT_EQ(word(40, 4), 6U);
    EXPECT_EQ(static_cast<std::int16_t>(word(44, 2)), 16384);
    EXPECT_EQ(static_cast<std::int16_t>(word(46, 2)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(word(48, 2)), 32767); // clipped
}

} // namespace
