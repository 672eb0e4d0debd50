// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's scheme against the physics of the wave equation: the
// speed sqrt(T / mu), the reflections at each end, energy, resonance and the
// instability above alpha = 1.

#include "LabStrings.h"
#include "lab/ModeTable.h"
#include "lab/StringScheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace labtest;
using kymata::lab::Stop;

// The centre of the string's displacement, sum x_j y_j / sum y_j, m: where
// a single upright pulse is.
double centroid(const StringScheme& scheme)
{
    const std::span<const double> y = scheme.displacement();
    double moment = 0.0;
    double area = 0.0;
    for (std::size_t j = 0; j < y.size(); ++j) {
        moment += static_cast<double>(j) * scheme.grid().dx * y[j];
        area += y[j];
    }
    return moment / area;
}

struct SpeedCase {
    double tension;
    double density;
};

class PulseSpeed : public ::testing::TestWithParam<SpeedCase> {};

// Theory: c = sqrt(T / mu). Measured twice: between two probes as the screen
// does (nodes 25 and 75, the front's half height), and by the pulse's centre
// of area moving between two times while it is wholly inside the string.
TEST_P(PulseSpeed, IsSqrtOfTensionOverDensityAtCourantOne)
{
    const SpeedCase c = GetParam();
    const double theory = std::sqrt(c.tension / c.density);
    StringScheme scheme(pulseString(c.tension, c.density, RightEnd::Absorbing, 1.0));
    scheme.watchProbes(25, 75);

    // The pulse, 0.1 s long, is wholly inside the string from the time its
    // tail is 10 cm in, 0.1 + 0.1 / c, until its head is 95 cm in, 0.95 / c
    // (later for c below 8.5 m/s).
    const double t1 = 0.1 + 0.1 / theory;
    const double t2 = 0.95 / theory;
    stepUntil(scheme, t1);
    const double x1 = centroid(scheme);
    const double time1 = scheme.time();
    stepUntil(scheme, t2);
    const double x2 = centroid(scheme);
    const double time2 = scheme.time();

    const std::optional<double> probed = scheme.state().meter.speed(scheme.grid().dx);
    ASSERT_TRUE(probed.has_value());
    EXPECT_NEAR(*probed / theory, 1.0, 0.01);
    EXPECT_NEAR((x2 - x1) / (time2 - time1) / theory, 1.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Tensions, PulseSpeed,
                         ::testing::Values(SpeedCase{0.5, 0.25}, SpeedCase{2.0, 0.25}, SpeedCase{8.0, 0.25},
                                           SpeedCase{2.0, 0.05}, SpeedCase{0.1, 1.0}));

// Doubling the tension twice doubles the speed, not quadruples it.
TEST(PulseSpeed, GrowsAsTheSquareRootOfTension)
{
    auto measured = [](double tension) {
        StringScheme scheme(pulseString(tension, 0.25, RightEnd::Absorbing, 1.0));
        scheme.watchProbes(20, 80);
        stepUntil(scheme, 0.1 + 1.0 / std::sqrt(tension / 0.25));
        return scheme.state().meter.speed(scheme.grid().dx).value_or(0.0);
    };
    EXPECT_NEAR(measured(4.0) / measured(1.0), 2.0, 0.02);
}

struct EndCase {
    RightEnd end;
    double courant;
    int segments;
    double tolerance; // of the pulse's height
};

class Reflection : public ::testing::TestWithParam<EndCase> {};

// c = 2 m/s: the pulse's peak leaves the drive at 0.05 s, meets the right
// end at 0.55 s and is back at the middle at 0.8 s. A fixed end returns it
// inverted, a free end upright; the free end's bead swings to twice the
// height (the incident and reflected waves add there).
TEST_P(Reflection, InvertsAtAFixedEndAndDoublesUprightAtAFreeOne)
{
    const EndCase c = GetParam();
    StringScheme scheme(pulseString(1.0, 0.25, c.end, c.courant, c.segments));
    const double height = scheme.settings().amplitude;
    double endBead = 0.0;
    stepUntil(scheme, 0.8,
              [&](const StringScheme& s) { endBead = std::max(endBead, std::fabs(s.displacement().back())); });
    const std::span<const double> y = scheme.displacement();
    const double highest = *std::max_element(y.begin(), y.end());
    const double lowest = *std::min_element(y.begin(), y.end());
    if (c.end == RightEnd::Fixed) {
        EXPECT_NEAR(lowest, -height, c.tolerance * height);
        EXPECT_NEAR(highest, 0.0, c.tolerance * height);
        EXPECT_EQ(endBead, 0.0);
    } else {
        EXPECT_NEAR(highest, height, c.tolerance * height);
        EXPECT_NEAR(lowest, 0.0, c.tolerance * height);
        EXPECT_NEAR(endBead, 2 * height, 2 * c.tolerance * height);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, Reflection,
                         ::testing::Values(EndCase{RightEnd::Fixed, 1.0, 100, 0.01},
                                           EndCase{RightEnd::Free, 1.0, 100, 0.01},
                                           EndCase{RightEnd::Fixed, 0.7, 200, 0.03},
                                           EndCase{RightEnd::Free, 0.7, 200, 0.03}));

struct AbsorbingCase {
    double courant;
    int segments;
    double largestReflection; // of the pulse's height
};

class AbsorbingEnd : public ::testing::TestWithParam<AbsorbingCase> {};

// With c = 2 m/s the pulse has left through the right end by 0.65 s; what
// the string holds until its reflection could reach the left end (1.1 s)
// is the reflection alone.
TEST_P(AbsorbingEnd, ReflectsLittleOfAPulse)
{
    const AbsorbingCase c = GetParam();
    StringScheme scheme(pulseString(1.0, 0.25, RightEnd::Absorbing, c.courant, c.segments));
    double incident = 0.0;
    stepUntil(scheme, 0.5, [&](const StringScheme& s) { incident = std::max(incident, largestOf(s.displacement())); });
    stepUntil(scheme, 0.7);
    double reflected = 0.0;
    stepUntil(scheme, 1.0,
              [&](const StringScheme& s) { reflected = std::max(reflected, largestOf(s.displacement())); });
    EXPECT_NEAR(incident, 0.05, 0.001);
    EXPECT_LT(reflected / incident, c.largestReflection);
}

INSTANTIATE_TEST_SUITE_P(Courant, AbsorbingEnd,
                         ::testing::Values(AbsorbingCase{1.0, 100, 0.01}, AbsorbingCase{1.0, 20, 0.01},
                                           AbsorbingCase{0.5, 100, 0.05}, AbsorbingCase{0.5, 400, 0.05},
                                           AbsorbingCase{0.8, 50, 0.05}));

// A smooth bump in the middle of the string, 20 cm wide and 3 cm high.
std::vector<double> bump(int segments)
{
    std::vector<double> y(static_cast<std::size_t>(segments + 1), 0.0);
    for (int j = 0; j <= segments; ++j) {
        const double x = static_cast<double>(j) / segments;
        if (std::fabs(x - 0.5) < 0.1) {
            const double s = std::cos(std::numbers::pi * (x - 0.5) / 0.2);
            y[static_cast<std::size_t>(j)] = 0.03 * s * s;
        }
    }
    return y;
}

struct EnergyCase {
    RightEnd end;
    double courant;
    int segments;
};

class DiscreteEnergy : public ::testing::TestWithParam<EnergyCase> {};

// Without damping or drive, fixed or free: the scheme's energy stays what it
// was, through reflections at both ends, to 1e-9 of itself.
TEST_P(DiscreteEnergy, StaysConstantWithoutDampingOrDrive)
{
    const EnergyCase c = GetParam();
    StringScheme scheme(stillString(2.0, 0.1, c.end, c.courant, c.segments));
    scheme.setShape(bump(c.segments));
    const double start = scheme.energy();
    ASSERT_GT(start, 0.0);
    double worst = 0.0;
    stepUntil(scheme, 2.0,
              [&](const StringScheme& s) { worst = std::max(worst, std::fabs(s.energy() - start) / start); });
    EXPECT_LT(worst, 1e-9);
    EXPECT_GT(largestOf(scheme.displacement()), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Ends, DiscreteEnergy,
                         ::testing::Values(EnergyCase{RightEnd::Fixed, 1.0, 100}, EnergyCase{RightEnd::Free, 1.0, 100},
                                           EnergyCase{RightEnd::Fixed, 0.6, 50}, EnergyCase{RightEnd::Free, 0.6, 50},
                                           EnergyCase{RightEnd::Free, 0.95, 400}));

struct DampingCase {
    RightEnd end;
    double damping;
};

class DampedEnergy : public ::testing::TestWithParam<DampingCase> {};

// y_tt + gamma y_t = c^2 y_xx loses energy at dE/dt = -2 gamma K. A mode
// released at rest moves as e^(-gamma t / 2) (cos w't + (gamma / 2w') sin w't),
// w'^2 = w^2 - gamma^2 / 4: whenever it stands still, every half period, its
// energy is exactly E0 e^(-gamma t). Checked there until E falls to 5 % of E0,
// for mode 3 at c = 6.3 m/s (9.5 Hz).
TEST_P(DampedEnergy, DecaysAsExpOfMinusGammaT)
{
    const DampingCase c = GetParam();
    LabSettings settings = stillString(10.0, 0.25, c.end, 0.9, 100);
    settings.damping = c.damping;
    StringScheme scheme(settings);
    const auto table = kymata::lab::modeTable(scheme.grid(), c.end);
    scheme.setShape(kymata::lab::modeShape(scheme.grid(), c.end, 3));
    const double w = 2 * std::numbers::pi * table[2].scheme;
    const double half = std::numbers::pi / std::sqrt(w * w - c.damping * c.damping / 4);
    const double start = scheme.energy();
    const double end = std::log(20.0) / c.damping;
    int checked = 0;
    for (int k = 1; k * half < end; ++k) {
        // E^(n-1/2) belongs to the time (n - 1/2) dt.
        stepUntil(scheme, k * half + scheme.grid().dt / 2);
        const double t = scheme.time() - scheme.grid().dt / 2;
        EXPECT_NEAR(scheme.energy() / start / std::exp(-c.damping * t), 1.0, 0.02) << "t = " << t;
        ++checked;
    }
    EXPECT_GT(checked, 4);
}

INSTANTIATE_TEST_SUITE_P(Gamma, DampedEnergy,
                         ::testing::Values(DampingCase{RightEnd::Fixed, 0.2}, DampingCase{RightEnd::Fixed, 1.0},
                                           DampingCase{RightEnd::Fixed, 5.0}, DampingCase{RightEnd::Free, 1.0}));

// The largest |y| anywhere on the string over the last two seconds of a
// 25-second drive by the oscillator.
double settledAmplitude(RightEnd end, double frequency)
{
    LabSettings s = pulseString(1.0, 0.25, end, 1.0);
    s.drive = Drive::Oscillator;
    s.amplitude = 0.005;
    s.frequency = frequency;
    s.damping = 0.5;
    StringScheme scheme(s);
    stepUntil(scheme, 23.0);
    double largest = 0.0;
    stepUntil(scheme, 25.0, [&](const StringScheme& st) { largest = std::max(largest, largestOf(st.displacement())); });
    return largest;
}

// c = 2 m/s, gamma = 0.5 1/s: driven at the first standing wave of theory,
// c / (2L) = 1 Hz for a fixed end and c / (4L) = 0.5 Hz for a free one, the
// string settles to a larger amplitude than at 1.5 times that frequency.
TEST(Resonance, AtTheFirstModeTheStringSettlesHigherThanAtOneAndAHalfTimesIt)
{
    for (const auto& [end, first] : {std::pair{RightEnd::Fixed, 1.0}, std::pair{RightEnd::Free, 0.5}}) {
        const double atResonance = settledAmplitude(end, first);
        const double offResonance = settledAmplitude(end, 1.5 * first);
        EXPECT_GT(atResonance, 3 * offResonance) << kymata::lab::nameOf(end);
        EXPECT_LT(offResonance, 4 * 0.005) << kymata::lab::nameOf(end);
    }
}

class Instability : public ::testing::TestWithParam<int> {};

// Above alpha = 1 the shortest waves grow: the run stops by itself, says
// why, and every value it keeps is finite and within the limit.
TEST_P(Instability, AtCourantOnePointTwoStopsWithOnlyFiniteValues)
{
    StringScheme scheme(pulseString(1.0, 0.25, RightEnd::Fixed, 1.2, GetParam()));
    EXPECT_FALSE(scheme.advanceTo(10.0));
    ASSERT_EQ(scheme.stopped(), Stop::Unstable);
    EXPECT_LT(scheme.time(), 10.0);
    for (const std::vector<double>* level : {&scheme.state().now, &scheme.state().before}) {
        for (const double y : *level) {
            ASSERT_TRUE(std::isfinite(y));
            ASSERT_LE(std::fabs(y), StringScheme::largestDisplacement);
        }
    }
    EXPECT_TRUE(std::isfinite(scheme.energy()));
    // It stays stopped: no further step is taken.
    const auto step = scheme.state().step;
    EXPECT_FALSE(scheme.advance(5));
    EXPECT_EQ(scheme.state().step, step);
}

INSTANTIATE_TEST_SUITE_P(Segments, Instability, ::testing::Values(20, 100, 400));

// At alpha = 1 and below the same pulse runs its whole length unharmed.
TEST(Instability, NoneAtOrBelowCourantOne)
{
    for (const double courant : {0.1, 0.5, 1.0}) {
        StringScheme scheme(pulseString(1.0, 0.25, RightEnd::Free, courant, 100));
        EXPECT_TRUE(scheme.advanceTo(10.0)) << courant;
        EXPECT_FALSE(scheme.stopped().has_value());
        EXPECT_LE(largestOf(scheme.displacement()), 2 * 0.05 + 1e-3);
    }
}

// Resonance without damping at alpha <= 1 grows without bound: the run
// stops too, telling that the string left the picture rather than blaming
// the scheme.
TEST(Instability, AnUndampedResonanceStopsAsTooLarge)
{
    LabSettings s = pulseString(100.0 / 10, 1.0 / 100, RightEnd::Fixed, 1.0, 20);
    s.drive = Drive::Oscillator;
    s.amplitude = 0.2;
    s.frequency = std::sqrt(s.tension / s.density) / 2;
    StringScheme scheme(s);
    EXPECT_FALSE(scheme.advanceTo(600.0));
    EXPECT_EQ(scheme.stopped(), Stop::TooLarge);
}

} // namespace
