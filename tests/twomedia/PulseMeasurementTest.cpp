// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PulseMeasurement.h"

#include "NamedRows.h"
#include "core/ProgramState.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/ReflectionChartData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using kymata::EndRule;
using kymata::ProgramState;
using kymata::twomedia::PulseInputs;
using kymata::twomedia::PulseMeasurement;

struct Setting {
    const char* name;
    float endSide;    // cmeso1 / 100
    float sourceSide; // cmesso2 / 100
    int width;
    EndRule end;
};

PulseInputs inputsOf(const Setting& setting)
{
    return {setting.endSide, setting.sourceSide, setting.width, kymata::twomedia::pulseHeight(0.3F, 40), setting.end};
}

PulseMeasurement measured(const PulseInputs& inputs)
{
    auto meter = std::make_unique<kymata::twomedia::PulseMeter>();
    return meter->computeAndMeasure(inputs);
}

class MeasuredAgainstTheory : public ::testing::TestWithParam<Setting> {};

// The measured ratios follow the theory's (sqrt c1 - sqrt c2) /
// (sqrt c1 + sqrt c2) and 1 + that, sign included, in both directions of
// change. What separates them is the scheme's own error: it spreads a pulse
// into a ripple behind it, lowering its peak, the more the fewer beads the
// pulse spans and the smaller a medium's Courant number 0.6 sqrt(s). Over
// these settings (pulses of 5 beads or more, Courant numbers from 0.06) it
// moves the ratios by up to about 0.05; 0.06 is allowed. (Shorter pulses
// in slow media lie further off: that gap is what the chart shows.) A sign is checked
// wherever the theory's ratio is further than that from zero.
TEST_P(MeasuredAgainstTheory, ReflectedAndTransmittedRatiosFollowTheImpedances)
{
    constexpr double allowed = 0.06;
    const PulseInputs inputs = inputsOf(GetParam());
    const auto ratios = measured(inputs).ratios();
    const auto theory = kymata::twomedia::theoryRatios(inputs.endSideSpeed, inputs.sourceSideSpeed);
    ASSERT_TRUE(ratios.reflected.has_value());
    ASSERT_TRUE(ratios.transmitted.has_value());
    EXPECT_NEAR(*ratios.reflected, theory.reflected, allowed);
    EXPECT_NEAR(*ratios.transmitted, theory.transmitted, allowed);
    if (std::fabs(theory.reflected) > allowed) {
        EXPECT_EQ(std::signbit(*ratios.reflected), std::signbit(theory.reflected));
    }
    EXPECT_GT(*ratios.transmitted, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Settings, MeasuredAgainstTheory,
                         ::testing::Values(Setting{"Defaults", 0.05F, 0.30F, 35, EndRule::Fixed},
                                           Setting{"DefaultsFreeEnd", 0.05F, 0.30F, 35, EndRule::Free},
                                           Setting{"SlightlySlower", 0.20F, 0.30F, 35, EndRule::Fixed},
                                           Setting{"MuchSlower", 0.01F, 0.50F, 25, EndRule::Fixed},
                                           Setting{"SlightlyFaster", 0.40F, 0.30F, 35, EndRule::Fixed},
                                           Setting{"MuchFaster", 1.00F, 0.25F, 35, EndRule::Free},
                                           Setting{"MuchFasterSlowSource", 1.50F, 0.10F, 35, EndRule::Fixed},
                                           Setting{"EqualSpeeds", 0.30F, 0.30F, 35, EndRule::Fixed},
                                           Setting{"NarrowPulse", 0.05F, 0.30F, 15, EndRule::Fixed},
                                           Setting{"WidePulse", 0.05F, 0.30F, 40, EndRule::Fixed}),
                         CaseName{});

// The defaults: within a few per cent of the theory.
TEST(PulseMeasurement, DefaultsLieWithinAFewPerCentOfTheTheory)
{
    const PulseInputs inputs = inputsOf({"Defaults", 0.05F, 0.30F, 35, EndRule::Fixed});
    const auto ratios = measured(inputs).ratios();
    const auto theory = kymata::twomedia::theoryRatios(inputs.endSideSpeed, inputs.sourceSideSpeed);
    EXPECT_NEAR(*ratios.reflected / theory.reflected, 1.0, 0.05);
    EXPECT_NEAR(*ratios.transmitted / theory.transmitted, 1.0, 0.05);
}

// The scheme's error shrinks as the pulse spans more beads. For the
// defaults the widest pulse with clean windows lies closer to the theory
// than the narrowest, for both ratios.
TEST(PulseMeasurement, AWiderPulseNarrowsTheGapOfTheDefaults)
{
    const auto gaps = [](int width) {
        const PulseInputs inputs = inputsOf({"", 0.05F, 0.30F, width, EndRule::Fixed});
        const auto ratios = measured(inputs).ratios();
        const auto theory = kymata::twomedia::theoryRatios(inputs.endSideSpeed, inputs.sourceSideSpeed);
        return std::pair{std::fabs(*ratios.reflected - theory.reflected),
                         std::fabs(*ratios.transmitted - theory.transmitted)};
    };
    const auto narrow = gaps(15);
    const auto wide = gaps(40);
    EXPECT_LT(wide.first, narrow.first);
    EXPECT_LT(wide.second, narrow.second);
}

// Over the chart's points: the mean gap of A1/A0 shrinks as the pulse
// widens, at either speed of the source's medium; the gap of B1/A0 is
// largest for a narrow pulse in a slow medium, where it spans fewest beads.
// This is what the chart's caption tells.
TEST(PulseMeasurement, ChartGapsShrinkWithThePulsesLengthInBeads)
{
    const auto meanGaps = [](int sourceSideValue, int width) {
        auto meter = std::make_unique<kymata::twomedia::PulseMeter>();
        const auto points = kymata::twomedia::measureChartPoints(inputsOf({"", 0.05F, 0.30F, width, EndRule::Fixed}),
                                                                 sourceSideValue, *meter);
        double reflected = 0.0;
        double transmitted = 0.0;
        int count = 0;
        for (const auto& point : points) {
            if (point.measured.reflected && point.measured.transmitted) {
                reflected += std::fabs(*point.measured.reflected - point.theory.reflected);
                transmitted += std::fabs(*point.measured.transmitted - point.theory.transmitted);
                ++count;
            }
        }
        return std::pair{reflected / count, transmitted / count};
    };
    for (const int sourceSideValue : {10, 30}) {
        EXPECT_LT(meanGaps(sourceSideValue, 35).first, meanGaps(sourceSideValue, 15).first / 2)
            << "c2 = " << sourceSideValue;
    }
    EXPECT_GT(meanGaps(10, 15).second, 2 * meanGaps(10, 25).second);
}

struct Unclean {
    const char* name;
    Setting setting;
    bool incident;
    bool reflected;
    bool transmitted;
};

class NoCleanWindow : public ::testing::TestWithParam<Unclean> {};

// A pulse longer than its medium allows leaves no window, and then no
// number: the measurement says so instead of reading overlapping pulses.
TEST_P(NoCleanWindow, GivesNoMeasurementInsteadOfANumber)
{
    const Unclean& c = GetParam();
    const PulseMeasurement measurement = measured(inputsOf(c.setting));
    EXPECT_EQ(measurement.incident.has_value(), c.incident);
    EXPECT_EQ(measurement.reflected.has_value(), c.reflected);
    EXPECT_EQ(measurement.transmitted.has_value(), c.transmitted);
    const auto ratios = measurement.ratios();
    EXPECT_EQ(ratios.reflected.has_value(), c.incident && c.reflected);
    EXPECT_EQ(ratios.transmitted.has_value(), c.incident && c.transmitted);
}

// A fast source medium makes the pulse longer than its 30 beads: the
// reflection comes back before the incident pulse has passed. A fast far
// medium returns the transmitted pulse from bead 0 before it has passed,
// and back through the boundary before the reflected one has.
INSTANTIATE_TEST_SUITE_P(
    Settings, NoCleanWindow,
    ::testing::Values(Unclean{"PulseTooLongForItsMedium", {"", 0.05F, 2.00F, 45, EndRule::Fixed}, false, false, false},
                      Unclean{"FarMediumTooFast", {"", 2.00F, 0.30F, 35, EndRule::Fixed}, true, false, false}),
    CaseName{});

} // namespace
