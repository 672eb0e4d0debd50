// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/AnimationPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using kymata::AnimationPlan;
using kymata::FrameRows;
using kymata::planAnimation;

struct PlanCase {
    const char* name;
    FrameRows range;
    double periodMs;
    int expectedFrames;
    int expectedGap; // rows between the frames shown, but for the last gap
};

class AnimationPlanTest : public ::testing::TestWithParam<PlanCase> {};

// Every plan starts at the range's first row and ends at its last, shows
// its frames in order with no gap shorter than the shortest delay, and
// keeps the run's pace: each frame starts at the time the run shows it,
// rounded to a hundredth of a second.
TEST_P(AnimationPlanTest, CoversTheRangeAtTheRunsPace)
{
    const PlanCase& c = GetParam();
    const AnimationPlan plan = planAnimation(c.range, c.periodMs);
    ASSERT_EQ(plan.rows.size(), static_cast<std::size_t>(c.expectedFrames));
    ASSERT_EQ(plan.delaysCs.size(), plan.rows.size());
    EXPECT_EQ(plan.rows.front(), c.range.first);
    EXPECT_EQ(plan.rows.back(), c.range.last);
    int elapsedCs = 0;
    for (std::size_t j = 0; j < plan.rows.size(); ++j) {
        EXPECT_EQ((plan.rows[j] - c.range.first) % c.range.step, 0) << "row " << plan.rows[j];
        const double runTimeMs = (plan.rows[j] - c.range.first) / c.range.step * c.periodMs;
        EXPECT_EQ(elapsedCs, std::lround(runTimeMs / 10.0)) << "frame " << j;
        EXPECT_GE(plan.delaysCs[j], kymata::shortestFrameDelayCs) << "frame " << j;
        if (j + 2 < plan.rows.size()) {
            EXPECT_EQ(plan.rows[j + 1] - plan.rows[j], c.expectedGap) << "frame " << j;
        }
        elapsedCs += plan.delaysCs[j];
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, AnimationPlanTest,
                         ::testing::Values(
                             // The wave run: rows 0 to 498 in steps of 2, 250 frames.
                             PlanCase{"WaveAtQuarterSpeed", {0, 498, 2}, 64.0, 250, 2},
                             PlanCase{"WaveAtTwentyFiveFramesASecond", {0, 498, 2}, 40.0, 250, 2},
                             PlanCase{"WaveAtFiftyFramesASecond", {0, 498, 2}, 20.0, 250, 2},
                             // 16 ms a frame: every second frame, the last (498) in place of 496.
                             PlanCase{"WaveAtItsOwnPace", {0, 498, 2}, 16.0, 125, 4},
                             // 8 ms a frame: every third frame, the last among them.
                             PlanCase{"WaveAtDoubleSpeed", {0, 498, 2}, 8.0, 84, 6},
                             PlanCase{"PartOfTheRun", {100, 300, 2}, 30.0, 101, 2},
                             PlanCase{"PulseRowByRow", {0, 200, 1}, 128.0, 201, 1},
                             PlanCase{"OneFrame", {42, 42, 2}, 16.0, 1, 0}),
                         [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(AnimationPlan, LastFrameStaysAsLongAsTheOthers)
{
    EXPECT_EQ(planAnimation({0, 498, 2}, 40.0).delaysCs.back(), 4);
    EXPECT_EQ(planAnimation({0, 498, 2}, 16.0).delaysCs.back(), 3);
    EXPECT_EQ(planAnimation({0, 0, 1}, 5.0).delaysCs.back(), kymata::shortestFrameDelayCs);
}

TEST(AnimationPlan, NothingForAnEmptyRangeOrNoPace)
{
    EXPECT_TRUE(planAnimation({10, 8, 2}, 40.0).rows.empty());
    EXPECT_TRUE(planAnimation({0, 498, 2}, 0.0).rows.empty());
}

} // namespace
