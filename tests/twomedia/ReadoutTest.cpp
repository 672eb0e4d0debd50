// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/Readout.h"
#include "twomedia/Amplitudes.h"

#include "NamedRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kymata::twomedia;

// H of the screen's scale, from 0.62 at the top edge down to -0.3.
float screenHeightScale()
{
    return heightScale(0.62, -0.3 - 0.62);
}

TEST(Amplitudes, HeightScaleIsTheNegatedBottomEdgeInSinglePrecision)
{
    EXPECT_EQ(screenHeightScale(), 0.3F);
    EXPECT_FLOAT_EQ(pulseHeight(screenHeightScale(), 40), 0.12F);
}

struct ReadoutRow {
    const char* name;
    double dt;
    int width;            // evros
    int amplitudeSetting; // platos
    int speed1Value;      // cmeso1
    int speed2Value;      // cmesso2
    const char* line;
};

class ReadoutLine : public ::testing::TestWithParam<ReadoutRow> {};

TEST_P(ReadoutLine, ShowsRatiosAndAmplitudesOfTheControls)
{
    const ReadoutRow& row = GetParam();
    const float c1 = speedFromScroll(row.speed1Value);
    const float c2 = speedFromScroll(row.speed2Value);
    const double a0 = firstPulseAmplitude(row.dt, row.width, pulseHeight(screenHeightScale(), row.amplitudeSetting));
    EXPECT_EQ(readoutLine(reflectionRatio(c1, c2), a0, "."), row.line);
}

// Expected numbers: r = (sqrt c1 - sqrt c2) / (sqrt c2 + sqrt c1) and
// A0 = dt W P H / 100 with H = 0.3; for the defaults r = -0.4202 and
// A0 = 0.6 * 35 * 0.12 = 2.52, so A1 = -1.0589 and B1 = 1.4611.
INSTANTIATE_TEST_SUITE_P(
    Controls, ReadoutLine,
    ::testing::Values(
        ReadoutRow{"DefaultsAfterTheWaveComputation", 0.6, 35, 40, 5, 30,
                   "A1/A0 =-0.42 B1/A0 = 0.58A0 = 2.52A1 =-1.06 B1=1.46"},
        ReadoutRow{"BeforeAnyTimeStepIsSet", 0.0, 35, 40, 5, 30, "A1/A0 =-0.42 B1/A0 = 0.58A0 = 0.00A1 =0.00 B1=0.00"},
        ReadoutRow{"EqualSpeedsReflectNothing", 0.6, 35, 40, 30, 30,
                   "A1/A0 =0.00 B1/A0 = 1.00A0 = 2.52A1 =0.00 B1=2.52"},
        // sqrt 2 = 1.4142 against sqrt 0.01 = 0.1: r = 1.3142 / 1.5142 = 0.8679.
        ReadoutRow{"FastFirstMedium", 0.6, 35, 40, 200, 1, "A1/A0 =0.87 B1/A0 = 1.87A0 = 2.52A1 =2.19 B1=4.71"},
        ReadoutRow{"FastSecondMedium", 0.6, 35, 40, 1, 200, "A1/A0 =-0.87 B1/A0 = 0.13A0 = 2.52A1 =-2.19 B1=0.33"},
        // 0.6 * 15 * 0.03 = 0.27 and 0.6 * 45 * 0.3 = 8.1.
        ReadoutRow{"NarrowAndLow", 0.6, 15, 10, 5, 30, "A1/A0 =-0.42 B1/A0 = 0.58A0 = 0.27A1 =-0.11 B1=0.16"},
        ReadoutRow{"WideAndHigh", 0.6, 45, 100, 5, 30, "A1/A0 =-0.42 B1/A0 = 0.58A0 = 8.10A1 =-3.40 B1=4.70"}),
    CaseName{});

TEST(ReadoutLineText, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(readoutLine(-0.42, 2.52, ","), "A1/A0 =-0,42 B1/A0 = 0,58A0 = 2,52A1 =-1,06 B1=1,46");
}

} // namespace
