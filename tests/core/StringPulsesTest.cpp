// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/StringPulses.h"
#include "CaseName.h"
#include "Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kymata::Travel;

// now and before are bead displacements at the two moments compared. expected gives firstBead,
// lastBead, peakBead, height and travel in that order, but height is checked against the
// displacement at the found peak bead instead.
struct PulseCase {
    const char* name;
    std::vector<double> now;
    std::vector<double> before;
    std::vector<kymata::Pulse> expected; // bead numbers, travel; heights checked to the peak bead's value
};

class FindPulses : public ::testing::TestWithParam<PulseCase> {};

TEST_P(FindPulses, FindsEachPulseWithItsPeakAndTravel)
{
    const PulseCase& c = GetParam();
    const std::vector<kymata::Pulse> found = kymata::findPulses(c.now, c.before);
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        SCOPED_TRACE("pulse " + std::to_string(k));
        EXPECT_EQ(found[k].firstBead, c.expected[k].firstBead);
        EXPECT_EQ(found[k].lastBead, c.expected[k].lastBead);
        EXPECT_EQ(found[k].peakBead, c.expected[k].peakBead);
        EXPECT_EQ(found[k].height, c.now[static_cast<std::size_t>(found[k].peakBead)]);
        EXPECT_EQ(found[k].travel, c.expected[k].travel);
    }
}

// Triangles of half-width 6 beads: the beads within 4.5 of the peak stand
// out by more than a quarter of its height.
INSTANTIATE_TEST_SUITE_P(
    Strings, FindPulses,
    ::testing::Values(
        PulseCase{"AtRest", std::vector<double>(55, 0.0), std::vector<double>(55, 0.0), {}},
        PulseCase{"MovingLeft",
                  triangleAt(55, 30, 6, 0.2),
                  triangleAt(55, 31, 6, 0.2),
                  {{26, 34, 30, 0.2, Travel::TowardsLowerBeads}}},
        PulseCase{"MovingRightUpsideDown",
                  triangleAt(55, 20, 6, -0.2),
                  triangleAt(55, 19.5, 6, -0.2),
                  {{16, 24, 20, -0.2, Travel::TowardsHigherBeads}}},
        PulseCase{"GrowingInPlaceIsStill",
                  triangleAt(55, 27, 6, 0.2),
                  triangleAt(55, 27, 6, 0.1),
                  {{23, 31, 27, 0.2, Travel::Still}}},
        PulseCase{"TwoPulsesOfOppositeSidesTravellingApart",
                  plus(triangleAt(61, 15, 6, 0.1), triangleAt(61, 45, 6, -0.05)),
                  plus(triangleAt(61, 16, 6, 0.1), triangleAt(61, 44, 6, -0.05)),
                  {{11, 19, 15, 0.1, Travel::TowardsLowerBeads}, {43, 47, 45, -0.05, Travel::TowardsHigherBeads}}},
        PulseCase{"RippleBelowAQuarterOfTheLargestIsNoPulse",
                  plus(triangleAt(55, 30, 6, 0.2), triangleAt(55, 10, 3, 0.04)),
                  plus(triangleAt(55, 31, 6, 0.2), triangleAt(55, 10, 3, 0.04)),
                  {{26, 34, 30, 0.2, Travel::TowardsLowerBeads}}},
        PulseCase{"DisplacementAtTheRestLevelIsRest", std::vector<double>(55, 1e-3), std::vector<double>(55, 0.0), {}}),
    CaseName{});

} // namespace
