// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The split of the string's energy by its modes against the theory of the
// vibrating string: a standing wave is one mode, the modes hold the whole
// discrete energy, a pluck at 1/k lacks the modes n = k, 2k, ... and holds
// the others as sin^2(n pi / k) / n^2, and a drive at a mode's frequency
// fills that mode.

#include "LabStrings.h"
#include "lab/ModeSpectrum.h"
#include "lab/ModeTable.h"
#include "lab/Pluck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace labtest;
using kymata::lab::ModeSpectrum;
using kymata::lab::Spectrum;

LabSettings plucked(RightEnd end, double courant, double at, int segments = 100)
{
    LabSettings s = stillString(1.0, 0.25, end, courant, segments);
    s.drive = Drive::Pluck;
    s.pluckAt = at;
    s.amplitude = 0.05;
    return s;
}

Spectrum spectrumOf(const StringScheme& scheme)
{
    return ModeSpectrum(scheme.grid(), scheme.settings().end).of(scheme.state(), scheme.settings());
}

struct ModeCase {
    RightEnd end;
    double courant;
    double damping;
};

class StandingMode : public ::testing::TestWithParam<ModeCase> {};

// A string laid in mode 3 and released keeps all its energy in mode 3, as
// it swings and as damping takes it away.
TEST_P(StandingMode, HoldsAllItsEnergyInItsMode)
{
    const ModeCase c = GetParam();
    LabSettings s = stillString(1.0, 0.25, c.end, c.courant, 100);
    s.damping = c.damping;
    StringScheme scheme(s);
    std::vector<double> shape = kymata::lab::modeShape(scheme.grid(), c.end, 3);
    for (double& y : shape) {
        y *= 0.04;
    }
    scheme.setShape(shape);
    for (const double t : {0.0, 0.13, 0.5, 1.71}) {
        stepUntil(scheme, t);
        const Spectrum spectrum = spectrumOf(scheme);
        ASSERT_GT(scheme.energy(), 0.0);
        EXPECT_NEAR(spectrum.energies[2] / scheme.energy(), 1.0, 1e-12) << "t = " << t;
        EXPECT_EQ(spectrum.strongest(1).front(), 3);
    }
}

// The modes hold the scheme's whole discrete energy while node 0 is held:
// a pluck, free or damped, at any Courant number up to 1.
TEST_P(StandingMode, ModesAddUpToTheDiscreteEnergy)
{
    const ModeCase c = GetParam();
    for (const double at : {0.25, 0.3, 0.62}) {
        LabSettings s = plucked(c.end, c.courant, at);
        s.damping = c.damping;
        StringScheme scheme(s);
        for (const double t : {0.0, 0.31, 2.5}) {
            stepUntil(scheme, t);
            const Spectrum spectrum = spectrumOf(scheme);
            EXPECT_NEAR(spectrum.modesTotal(), scheme.energy(), 1e-12 * scheme.energy()) << at << " at t = " << t;
            EXPECT_NEAR(spectrum.leftEnd, 0.0, 1e-12 * scheme.energy());
            for (const double e : spectrum.energies) {
                EXPECT_GE(e, -1e-15 * scheme.energy());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EndsAndGrids, StandingMode,
                         ::testing::Values(ModeCase{RightEnd::Fixed, 1.0, 0.0}, ModeCase{RightEnd::Fixed, 0.6, 0.0},
                                           ModeCase{RightEnd::Fixed, 0.9, 0.4}, ModeCase{RightEnd::Free, 1.0, 0.0},
                                           ModeCase{RightEnd::Free, 0.6, 0.4}));

// Plucked at 1/4 of its length, a fixed string has none of the modes 4, 8
// and 12, and the others in the shares of the continuum's
// E_n ~ sin^2(n pi / 4) / n^2. Its energy is the work of pulling it aside,
// E = T h^2 L / (2 x_p (L - x_p)), on a grid fine enough (N = 400) for the
// scheme's kink at the pluck point to cost well under 1 %.
TEST(Pluck, AtAQuarterLacksEveryFourthMode)
{
    const LabSettings s = plucked(RightEnd::Fixed, 1.0, 0.25, 400);
    StringScheme scheme(s);
    const Spectrum spectrum = spectrumOf(scheme);
    const double total = spectrum.modesTotal();
    const double xp = 0.25;
    EXPECT_NEAR(total, s.tension * s.amplitude * s.amplitude / (2 * xp * (1 - xp)), 0.005 * total);
    for (const int n : {4, 8, 12}) {
        EXPECT_LT(spectrum.energies[static_cast<std::size_t>(n - 1)], 1e-24 * total) << "mode " << n;
    }
    const auto continuum = [](int n) {
        const double sine = std::sin(n * std::numbers::pi / 4);
        return sine * sine / (n * n);
    };
    for (const int n : {2, 3, 5, 6, 7, 9}) {
        const double share = spectrum.energies[static_cast<std::size_t>(n - 1)] / spectrum.energies[0];
        EXPECT_NEAR(share, continuum(n) / continuum(1), 0.01 * continuum(n) / continuum(1)) << "mode " << n;
    }
    // Released, the string keeps the gaps.
    stepUntil(scheme, 1.37);
    const Spectrum later = spectrumOf(scheme);
    for (const int n : {4, 8, 12}) {
        EXPECT_LT(later.energies[static_cast<std::size_t>(n - 1)], 1e-24 * total) << "mode " << n;
    }
}

// The pluck's triangle: zero at both ends, its height at the pluck point.
TEST(Pluck, IsATriangleThroughItsPoint)
{
    const std::vector<double> shape = kymata::lab::pluckShape(100, 0.3, 0.05);
    ASSERT_EQ(shape.size(), 101U);
    EXPECT_EQ(shape.front(), 0.0);
    EXPECT_EQ(shape.back(), 0.0);
    EXPECT_NEAR(shape[30], 0.05, 1e-15);
    EXPECT_NEAR(shape[15], 0.025, 1e-15);
    EXPECT_NEAR(shape[65], 0.025, 1e-15);
}

struct DriveCase {
    RightEnd end;
    int mode;
};

class Resonance : public ::testing::TestWithParam<DriveCase> {};

// Driven at the frequency of mode n (f_n = n c / 2L fixed, (2n - 1) c / 4L
// free) with light damping, the string's energy gathers in mode n.
TEST_P(Resonance, FillsTheDrivenMode)
{
    const DriveCase c = GetParam();
    LabSettings s = pulseString(1.0, 0.25, c.end, 1.0);
    s.drive = Drive::Oscillator;
    s.amplitude = 0.002;
    s.damping = 0.05;
    const double speed = std::sqrt(s.tension / s.density);
    s.frequency = c.end == RightEnd::Fixed ? c.mode * speed / 2 : (2 * c.mode - 1) * speed / 4;
    StringScheme scheme(s);
    stepUntil(scheme, 15.0);
    const Spectrum spectrum = spectrumOf(scheme);
    EXPECT_EQ(spectrum.strongest(1).front(), c.mode);
    EXPECT_GT(spectrum.energies[static_cast<std::size_t>(c.mode - 1)], 0.95 * scheme.energy());
    const ModeSpectrum modes(scheme.grid(), c.end);
    EXPECT_NEAR(modes.frequency(c.mode), s.frequency, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(EndsAndModes, Resonance,
                         ::testing::Values(DriveCase{RightEnd::Fixed, 2}, DriveCase{RightEnd::Fixed, 3},
                                           DriveCase{RightEnd::Free, 2}));

// With an absorbing end the string has no standing modes: the bars are a
// spatial spectrum by wave number, and a pulse's bars spread over many.
TEST(AbsorbingEnd, GivesASpatialSpectrum)
{
    StringScheme scheme(pulseString(1.0, 0.25, RightEnd::Absorbing, 1.0));
    stepUntil(scheme, 0.3);
    const Spectrum spectrum = spectrumOf(scheme);
    EXPECT_FALSE(spectrum.standing);
    EXPECT_GT(spectrum.modesTotal(), 0.0);
    EXPECT_LT(spectrum.energies[static_cast<std::size_t>(spectrum.strongest(1).front() - 1)],
              0.5 * spectrum.modesTotal());
}

} // namespace
