// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole run's CSV as the command line writes it: handed out in pieces as
// it is computed, every K-th step, and never larger than the bound said
// before the run.

#include "CaseName.h"
#include "CsvReader.h"
#include "LabStrings.h"
#include "lab/LabCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace labtest;
using kymata::lab::everyWithin;
using kymata::lab::runSteps;
using kymata::lab::stepsCsv;
using kymata::lab::stepsCsvBound;
using kymata::lab::writeStepsCsv;

// The pieces a sink was handed, in order.
std::vector<std::string> piecesOf(const LabSettings& settings, std::int64_t every)
{
    std::vector<std::string> pieces;
    const bool written = writeStepsCsv(settings, every, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    EXPECT_TRUE(written);
    return pieces;
}

// Runs of every kind of string: a pulse into each end, an oscillator with
// damping, a string left at rest (all its cells "0") and one that turns
// unstable and stops.
struct RunCase {
    const char* name;
    LabSettings settings;
};

LabSettings withSeconds(LabSettings s, double seconds)
{
    s.seconds = seconds;
    return s;
}

LabSettings oscillator()
{
    LabSettings s = pulseString(10.0, 0.01, RightEnd::Absorbing, 0.9, 200);
    s.drive = Drive::Oscillator;
    s.frequency = 7.3;
    s.damping = 0.3;
    s.seconds = 0.2;
    return s;
}

const RunCase runs[] = {
    {"PulseFixed", withSeconds(pulseString(1.0, 0.25, RightEnd::Fixed, 1.0, 50), 3.0)},
    {"PulseFree", withSeconds(pulseString(4.0, 0.25, RightEnd::Free, 0.5, 20), 2.0)},
    {"OscillatorAbsorbing", oscillator()},
    {"AtRest", withSeconds(stillString(1.0, 0.25, RightEnd::Fixed, 1.0, 100), 2.0)},
    {"Unstable", withSeconds(pulseString(1.0, 0.25, RightEnd::Fixed, 1.2, 20), 30.0)},
};

class StepsCsvRun : public ::testing::TestWithParam<RunCase> {};

// The pieces make the whole file, and none is much more than 64 kB: the run
// is handed out as it goes, never held whole.
TEST_P(StepsCsvRun, IsHandedOutInPiecesOfAboutSixtyFourKilobytes)
{
    const std::vector<std::string> pieces = piecesOf(GetParam().settings, 1);
    std::string joined;
    for (const std::string& piece : pieces) {
        joined += piece;
    }
    EXPECT_EQ(joined, stepsCsv(GetParam().settings));
    // A piece is handed out once it reaches 64 kB, so it is at most one line
    // longer.
    std::size_t longestLine = 0;
    for (std::size_t start = 0, end = 0; start < joined.size(); start = end + 1) {
        end = joined.find('\n', start);
        longestLine = std::max(longestLine, end - start + 1);
    }
    for (const std::string& piece : pieces) {
        EXPECT_LT(piece.size(), (std::size_t{1} << 16) + longestLine);
    }
    EXPECT_GE(pieces.size(), joined.size() / ((std::size_t{1} << 16) + longestLine));
}

// The bound said before the run is never below the file, and not far above
// it for a string in motion everywhere.
TEST_P(StepsCsvRun, IsNeverLargerThanItsBound)
{
    for (const std::int64_t every : {1, 7}) {
        const std::string text = stepsCsv(GetParam().settings, every);
        EXPECT_LE(text.size(), stepsCsvBound(GetParam().settings, every)) << "every " << every;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, StepsCsvRun, ::testing::ValuesIn(runs), CaseName{});

TEST(StepsCsv, TheBoundIsCloseForAStringInMotionEverywhere)
{
    const std::string text = stepsCsv(oscillator());
    EXPECT_LE(stepsCsvBound(oscillator(), 1), 2 * text.size());
}

// --every K writes steps 0, K, 2K, ... of the run: exactly those lines of
// the file of every step, with their times.
TEST(StepsCsv, EveryKthStepIsThoseLinesOfTheFileOfEveryStep)
{
    const LabSettings s = withSeconds(pulseString(1.0, 0.25, RightEnd::Free, 0.8, 40), 4.0);
    const ReadCsv all = readCsv(stepsCsv(s));
    ASSERT_EQ(all.lines.size(), static_cast<std::size_t>(runSteps(s)) + 1);
    for (const std::int64_t every : {2, 3, 16, 1000}) {
        const ReadCsv some = readCsv(stepsCsv(s, every));
        EXPECT_EQ(some.settings.at("every"), std::to_string(every));
        EXPECT_EQ(some.header, all.header);
        ASSERT_EQ(some.lines.size(), static_cast<std::size_t>(runSteps(s) / every) + 1) << "every " << every;
        for (std::size_t k = 0; k < some.lines.size(); ++k) {
            ASSERT_EQ(some.lines[k], all.lines[k * static_cast<std::size_t>(every)]) << "every " << every;
        }
    }
    EXPECT_EQ(all.settings.at("every"), "1");
}

// A sink that refuses a piece stops the run: nothing more is computed or
// handed out.
TEST(StepsCsv, StopsWhenTheSinkRefusesAPiece)
{
    const LabSettings s = withSeconds(pulseString(1.0, 0.25, RightEnd::Fixed, 1.0, 100), 20.0);
    int handed = 0;
    const bool written = writeStepsCsv(s, 1, [&handed](std::string_view) { return ++handed < 3; });
    EXPECT_FALSE(written);
    EXPECT_EQ(handed, 3);
}

// The run the command line refused before it was streamed: N = 400 on the
// fastest string, 600 s. Its steps: 600 s / dt, dt = alpha dx / c =
// 0.0025 m / sqrt(10 N / 0.01 kg/m).
TEST(StepsCsv, TheFewestStepsBetweenLinesThatFitAreFound)
{
    LabSettings s = pulseString(10.0, 0.01, RightEnd::Fixed, 1.0, 400);
    s.seconds = 600.0;
    EXPECT_EQ(runSteps(s), static_cast<std::int64_t>(std::floor(600.0 / (0.0025 / std::sqrt(1000.0)) + 1e-9)));
    const std::uint64_t limit = 4'000'000'000;
    ASSERT_GT(stepsCsvBound(s, 1), limit);
    const std::int64_t every = everyWithin(s, limit);
    EXPECT_LE(stepsCsvBound(s, every), limit);
    EXPECT_GT(stepsCsvBound(s, every - 1), limit);
}

} // namespace
