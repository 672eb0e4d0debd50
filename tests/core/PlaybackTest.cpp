// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Playback.h"
#include "core/PlaybackSpeed.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using kymata::Playback;
using Stop = Playback::StopTiming;

// Ticks until the playback stops (or a bound is reached) and returns every
// row shown, with the number of ticks that ran.
struct Ticked {
    // Rows are added only on ticks that return one, but every call counts as a tick, so a stopping
    // tick that shows nothing still adds one.
    std::vector<int> rows;
    int ticks = 0;
};

// The bound of 10000 ends the loop if the playback never stops, so a failing run gives something
// to compare instead of hanging.
Ticked tickToTheEnd(Playback& playback)
{
    Ticked result;
    while (playback.isPlaying() && result.ticks < 10000) {
        ++result.ticks;
        if (const std::optional<int> row = playback.tick()) {
            result.rows.push_back(*row);
        }
    }
    return result;
}

// every(0, 1500, 10) gives 151 rows ending at 1500; step must be positive for the loop to end.
std::vector<int> every(int first, int last, int step)
{
    std::vector<int> rows;
    for (int row = first; row <= last; row += step) {
        rows.push_back(row);
    }
    return rows;
}

// The run's braces give its first row, last row, rows per tick and stop timing. WithLastFrame
// stops on the tick showing the last frame (Wave: 250 rows, 250 ticks), while OnTickAfterLastFrame
// needs one more (1502 rows, 1503 ticks). A last row off the step grid is never shown, so 999
// leaves 995 as the last frame.
struct RunCase {
    const char* name;
    Playback::Run run;
    std::vector<int> rows;
    int ticks; // ticks until the playback stops, the stopping one included
};

class PlaybackRuns : public ::testing::TestWithParam<RunCase> {};

// At the end, shownRow is the last frame rather than the run's last row: 498 for the wave run of
// 0..499.
TEST_P(PlaybackRuns, ShowsEveryFrameOfTheRunAndStopsWhenItsTimingSays)
{
    Playback playback;
    playback.start(GetParam().run);
    const Ticked ticked = tickToTheEnd(playback);
    EXPECT_EQ(ticked.rows, GetParam().rows);
    EXPECT_EQ(ticked.ticks, GetParam().ticks);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_TRUE(playback.isAtEnd());
    EXPECT_EQ(playback.shownRow(), GetParam().rows.back());
}

// The wave run (rows 0..498 two at a time, stopping with row 498), the
// pulse (0..1501, stopping on the tick after the last frame) and the
// numerical two-media playback (every fifth row up to 995).
INSTANTIATE_TEST_SUITE_P(
    Runs, PlaybackRuns,
    ::testing::Values(RunCase{"Wave", {0, 499, 2, Stop::WithLastFrame}, every(0, 498, 2), 250},
                      RunCase{"PulseEveryRow", {0, 1501, 1, Stop::OnTickAfterLastFrame}, every(0, 1501, 1), 1503},
                      RunCase{"PulseEveryTenth", {0, 1501, 10, Stop::OnTickAfterLastFrame}, every(0, 1500, 10), 152},
                      RunCase{"NumericalTable", {0, 999, 5, Stop::WithLastFrame}, every(0, 995, 5), 200}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The two ticks show 0 and 3; the paused tick returns nothing and leaves 3 on screen, and resuming
// goes on with 6 instead of showing 3 again.
TEST(Playback, PausedTicksShowNothingAndResumingGoesOnFromTheNextRow)
{
    Playback playback;
    playback.start({0, 100, 3, Stop::WithLastFrame});
    playback.tick();
    playback.tick();
    playback.pause();
    EXPECT_EQ(playback.tick(), std::nullopt);
    EXPECT_EQ(playback.shownRow(), 3);
    playback.resume();
    EXPECT_EQ(playback.tick(), 6);
}

// Once the run has played out, resume starts it over, so the next tick shows row 0.
TEST(Playback, ResumingAtTheEndRestartsFromTheFirstRow)
{
    Playback playback;
    playback.start({0, 10, 5, Stop::WithLastFrame});
    tickToTheEnd(playback);
    playback.resume();
    EXPECT_TRUE(playback.isPlaying());
    EXPECT_EQ(playback.tick(), 0);
}

// seek shows its row even off the frame grid (101 among even frames), and the next tick adds 2 to
// it. Rows outside the run clamp to 0 and 499, so a seek can reach 499, which ticks never show.
TEST(Playback, SeekShowsTheRowAndTicksGoOnFromIt)
{
    Playback playback;
    playback.start({0, 499, 2, Stop::WithLastFrame});
    EXPECT_EQ(playback.seek(101), 101);
    EXPECT_EQ(playback.tick(), 103);
    EXPECT_EQ(playback.seek(-5), 0);
    EXPECT_EQ(playback.seek(9000), 499);
}

struct NearestCase {
    const char* name;
    Playback::Run run;
    int row;
    int expected;
};

class PlaybackNearestFrame : public ::testing::TestWithParam<NearestCase> {};

// Only load runs, so nearestFrame needs no playing. Frames are the first row plus multiples of the
// step: for {3, 20, 5} they are 3, 8, 13 and 18, and row 10 is 2 from 8. A row midway between two
// frames, such as 403, goes to the later one.
TEST_P(PlaybackNearestFrame, IsAFrameTheRunShows)
{
    Playback playback;
    playback.load(GetParam().run);
    EXPECT_EQ(playback.nearestFrame(GetParam().row), GetParam().expected);
}

// The wave run shows rows 0, 2, ..., 498 of 0..499; a pulse run at a pace of
// 4 shows 0, 4, ..., 1500 of 0..1501.
INSTANTIATE_TEST_SUITE_P(Rows, PlaybackNearestFrame,
                         ::testing::Values(NearestCase{"AFrameIsItself", {0, 499, 2}, 250, 250},
                                           NearestCase{"HalfwayGoesToTheLaterFrame", {0, 499, 2}, 403, 404},
                                           NearestCase{"NearerToTheEarlierFrame", {0, 1501, 4}, 401, 400},
                                           NearestCase{"NearerToTheLaterFrame", {0, 1501, 4}, 403, 404},
                                           NearestCase{"PastTheLastFrameIsTheLastFrame", {0, 499, 2}, 499, 498},
                                           NearestCase{"BeyondTheRunIsTheLastFrame", {0, 1501, 4}, 9000, 1500},
                                           NearestCase{"BeforeTheRunIsTheFirstFrame", {0, 499, 2}, -5, 0},
                                           NearestCase{"FramesCountFromTheFirstRow", {3, 20, 5}, 10, 8},
                                           NearestCase{"EveryRowIsAFrameAtOneRowATick", {0, 1501, 1}, 1501, 1501}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// When seekFirst is set, it is sought before stepping. ticks counts frames, with negative values
// going back, and expected is both the row step returns and the row left on screen.
struct StepCase {
    const char* name;
    std::optional<int> seekFirst;
    int ticks;
    int expected;
};

class PlaybackSteps : public ::testing::TestWithParam<StepCase> {};

// Steps count frames, not rows: from 10 they give 12 and 8, and from 11, between frames, they give
// 12 and 10. With nothing shown yet, the first step shows frame 0, and steps stop at 0 and 498.
TEST_P(PlaybackSteps, MovesBetweenTheFramesOfTheRunAndStaysInsideIt)
{
    Playback playback;
    playback.start({0, 499, 2, Stop::WithLastFrame});
    playback.pause();
    if (GetParam().seekFirst) {
        playback.seek(*GetParam().seekFirst);
    }
    EXPECT_EQ(playback.step(GetParam().ticks), GetParam().expected);
    EXPECT_EQ(playback.shownRow(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, PlaybackSteps,
                         ::testing::Values(StepCase{"FirstStepShowsTheFirstFrame", std::nullopt, 1, 0},
                                           StepCase{"Forward", 10, 1, 12}, StepCase{"Back", 10, -1, 8},
                                           StepCase{"BeforeTheStartStaysOnTheFirstFrame", 2, -5, 0},
                                           StepCase{"PastTheEndStaysOnTheLastFrame", 496, 5, 498},
                                           StepCase{"ForwardFromBetweenFrames", 11, 1, 12},
                                           StepCase{"BackFromBetweenFrames", 11, -1, 10}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Forty ticks of 3 rows show 0 to 117. Seven frames back is 96, which needs no clamping, so seven
// forward lands on 117 again.
TEST(Playback, SteppingBackThenForwardReturnsToTheSameRow)
{
    Playback playback;
    playback.start({0, 1501, 3, Stop::OnTickAfterLastFrame});
    for (int i = 0; i < 40; ++i) {
        playback.tick();
    }
    const std::optional<int> before = playback.shownRow();
    playback.pause();
    playback.step(-7);
    playback.step(7);
    EXPECT_EQ(playback.shownRow(), before);
}

} // namespace

namespace {

// load sets the run without playing it: ticks return nothing until resume, and the first tick
// after resume shows the first row.
TEST(Playback, ALoadedRunWaitsForResumeAndThenPlaysFromItsFirstRow)
{
    Playback playback;
    playback.load({0, 499, 2, Stop::WithLastFrame});
    EXPECT_TRUE(playback.hasRun());
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(playback.tick(), std::nullopt);
    EXPECT_EQ(playback.rowsPerTick(), 2);
    EXPECT_EQ(playback.nextRow(), 0);
    playback.resume();
    EXPECT_EQ(playback.tick(), 0);
    EXPECT_EQ(playback.tick(), 2);
}

// After ten ticks, 18 is shown and 20 is next. markShown changes only the row on screen, so the
// next tick still shows 20.
TEST(Playback, MarkingARowShownKeepsTheRowTheNextTickShows)
{
    Playback playback;
    playback.start({0, 499, 2, Stop::WithLastFrame});
    for (int tick = 0; tick < 10; ++tick) {
        playback.tick();
    }
    playback.markShown(0);
    EXPECT_EQ(playback.shownRow(), 0);
    EXPECT_EQ(playback.nextRow(), 20);
    EXPECT_EQ(playback.tick(), 20);
    playback.markShown(9000);
    EXPECT_EQ(playback.shownRow(), 499) << "clamped to the run";
}

// A live run that keeps only its latest rows: its start moves up on the
// frames' grid, the rows before it can no longer be shown, and the ticks
// go on where they were.
TEST(Playback, DroppingTheOldestRowsMovesTheStartOnTheFramesGrid)
{
    Playback playback;
    playback.start({0, 1600, 16, Stop::WithLastFrame});
    // Fifty ticks show 0 to 784. Dropping before 500 puts the start on frame 496 (31 × 16), and
    // seeks and steps then stop there. Dropping before 800 also moves the shown row up to 800.
    for (int tick = 0; tick < 50; ++tick) {
        playback.tick();
    }
    playback.dropRowsBefore(500); // the frame at or below it is 496
    EXPECT_EQ(playback.run().firstRow, 496);
    EXPECT_EQ(playback.shownRow(), 784);
    EXPECT_EQ(playback.tick(), 800);
    EXPECT_EQ(playback.seek(0), 496);
    EXPECT_EQ(playback.step(-3), 496);
    EXPECT_EQ(playback.step(2), 528);
    playback.dropRowsBefore(100); // before the start: nothing changes
    EXPECT_EQ(playback.run().firstRow, 496);
    playback.dropRowsBefore(800); // past the row on screen: it moves up too
    EXPECT_EQ(playback.shownRow(), 800);
    EXPECT_EQ(playback.nextRow(), 816);
    EXPECT_EQ(playback.lastFrame(), 1600);
}

// Speeds move along choices from ×1/8 to ×2: faster from 1 reaches 2 and stays there, and slower
// halves down to 0.125 and stays there.
TEST(PlaybackSpeed, StartsAtItsOwnPaceAndMovesAlongTheListWithinItsEnds)
{
    kymata::PlaybackSpeed speed;
    EXPECT_EQ(speed.factor(), 1.0);
    std::vector<double> factors{speed.factor()};
    for (int n = 0; n < 3; ++n) {
        speed.faster();
        factors.push_back(speed.factor());
    }
    EXPECT_EQ(factors, (std::vector<double>{1.0, 2.0, 2.0, 2.0}));
    factors.clear();
    for (int n = 0; n < 6; ++n) {
        speed.slower();
        factors.push_back(speed.factor());
    }
    EXPECT_EQ(factors, (std::vector<double>{1.0, 0.5, 0.25, 0.125, 0.125, 0.125}));
    EXPECT_EQ(kymata::PlaybackSpeed::choices.front().label, "×1/8");
    EXPECT_EQ(kymata::PlaybackSpeed::choices.back().label, "×2");
}

} // namespace
