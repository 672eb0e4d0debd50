// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's words and files: the damping scale, the picture's
// description and the CSV.

#include "CsvReader.h"
#include "LabStrings.h"
#include "lab/LabCsv.h"
#include "lab/LabRun.h"
#include "lab/ModeTable.h"
#include "lab/PictureDescription.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace labtest;
using kymata::lab::dampingAt;
using kymata::lab::dampingPosition;
using kymata::lab::dampingPositions;

TEST(DampingScale, RunsFromNoneThroughOneThousandthToFiveInEqualRatios)
{
    EXPECT_EQ(dampingAt(0), 0.0);
    EXPECT_DOUBLE_EQ(dampingAt(1), 0.001);
    EXPECT_DOUBLE_EQ(dampingAt(dampingPositions - 1), 5.0);
    const double ratio = dampingAt(2) / dampingAt(1);
    for (int p = 1; p < dampingPositions; ++p) {
        EXPECT_EQ(dampingPosition(dampingAt(p)), p);
        if (p > 1) {
            EXPECT_NEAR(dampingAt(p) / dampingAt(p - 1), ratio, 1e-9);
        }
    }
    EXPECT_LT(ratio, 1.1);
    EXPECT_EQ(dampingPosition(0.0), 0);
    EXPECT_EQ(dampingPosition(0.0004), 0);
    EXPECT_EQ(dampingPosition(0.0006), 1);
    // At the smallest damping a standing wave keeps 97 % of its energy over
    // the 30 s of the history.
    EXPECT_GT(std::exp(-dampingAt(1) * 30), 0.97);
}

TEST(SettingNames, AreTheCommandLinesSpellings)
{
    for (const auto drive : {Drive::Pulse, Drive::Oscillator, Drive::Manual}) {
        EXPECT_EQ(kymata::lab::driveNamed(kymata::lab::nameOf(drive)), drive);
    }
    for (const auto end : {RightEnd::Fixed, RightEnd::Free, RightEnd::Absorbing}) {
        EXPECT_EQ(kymata::lab::endNamed(kymata::lab::nameOf(end)), end);
    }
    EXPECT_EQ(kymata::lab::nameOf(RightEnd::Absorbing), "absorbing");
    EXPECT_FALSE(kymata::lab::endNamed("loose").has_value());
}

// The frames of one period of mode n, spans into `frames`.
std::vector<std::span<const double>> periodOf(const std::vector<double>& shape, int count,
                                              std::vector<std::vector<double>>& frames)
{
    for (int k = 0; k < count; ++k) {
        std::vector<double> frame = shape;
        for (double& y : frame) {
            y *= 0.04 * std::cos(2 * std::numbers::pi * k / count);
        }
        frames.push_back(frame);
    }
    return {frames.begin(), frames.end()};
}

struct StandingCase {
    RightEnd end;
    int mode;
    int nodes;
    int antinodes;
};

class StandingWaves : public ::testing::TestWithParam<StandingCase> {};

// Mode n of a fixed string has n + 1 nodes (its two ends among them) and n
// antinodes; of a string free at the right, n nodes and n antinodes.
TEST_P(StandingWaves, CountNodesAntinodesAndTheLargestAmplitude)
{
    const StandingCase c = GetParam();
    const auto grid = kymata::lab::gridOf(stillString(1.0, 0.25, c.end, 1.0, 100));
    std::vector<std::vector<double>> frames;
    const auto recent = periodOf(kymata::lab::modeShape(grid, c.end, c.mode), 60, frames);
    const auto standing = kymata::lab::findStandingWave(recent);
    ASSERT_TRUE(standing.has_value());
    EXPECT_EQ(standing->nodes, c.nodes);
    EXPECT_EQ(standing->antinodes, c.antinodes);
    EXPECT_NEAR(standing->largestAmplitude, 0.04, 0.001);

    kymata::lab::LabPicture picture{stillString(1.0, 0.25, c.end, 1.0, 100), 3.0, frames.back(), frames.front(),
                                    recent};
    picture.settings.drive = Drive::Oscillator;
    const std::string text = kymata::lab::describeLabPicture(picture, ",");
    EXPECT_NE(text.find("Στάσιμο κύμα: " + std::to_string(c.nodes) + " δεσμοί"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(c.antinodes) + " κοιλίες"), std::string::npos) << text;
    EXPECT_NE(text.find("4,0 cm"), std::string::npos) << text;
    EXPECT_NE(text.find("ταλαντωτής πλάτους 5,0 cm στα 2,00 Hz"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Modes, StandingWaves,
                         ::testing::Values(StandingCase{RightEnd::Fixed, 1, 2, 1},
                                           StandingCase{RightEnd::Fixed, 3, 4, 3},
                                           StandingCase{RightEnd::Free, 1, 1, 1},
                                           StandingCase{RightEnd::Free, 4, 4, 4}));

// A pulse on its way is no standing wave: the description tells where it is,
// its side and its way, before and after a fixed end turns it over.
TEST(PictureDescription, TellsEachPulsesPlaceSideAndWay)
{
    kymata::lab::LabRun run(pulseString(1.0, 0.25, RightEnd::Fixed, 1.0, 100));
    auto describe = [&](int row) {
        const auto& frames = run.history().frames();
        run.frameAt(row);
        const kymata::lab::Frame& now = run.frameAt(row);
        const kymata::lab::Frame& before = run.frameAt(row - 16);
        std::vector<std::span<const double>> recent;
        for (const auto& frame : frames) {
            if (frame.row > row - 1000 && frame.row <= row) {
                recent.emplace_back(frame.state.now);
            }
        }
        return kymata::lab::describeLabPicture(
            {run.scheme().settings(), now.row / 1000.0, now.state.now, before.state.now, recent}, ",");
    };
    // c = 2 m/s, dt = 5 ms: the peak leaves the drive at 0.05 s, is at 50 cm
    // at 0.3 s (the frame at 304 ms holds step 60)
    // and back there, upside down, at 0.8 s.
    const std::string out = describe(304);
    EXPECT_NE(out.find("Αριστερό άκρο: παλμός ύψους 5,0 cm και διάρκειας 0,10 s."), std::string::npos) << out;
    EXPECT_NE(out.find("Δεξί άκρο: ακλόνητο."), std::string::npos) << out;
    EXPECT_NE(out.find("Παλμός στα 50,0 cm από το αριστερό άκρο, πάνω από τη γραμμή ηρεμίας κατά 5,0 cm, κινείται "
                       "προς τα δεξιά."),
              std::string::npos)
        << out;
    const std::string back = describe(800);
    EXPECT_NE(back.find("Παλμός στα 50,0 cm από το αριστερό άκρο, κάτω από τη γραμμή ηρεμίας κατά 5,0 cm, κινείται "
                        "προς τα αριστερά."),
              std::string::npos)
        << back;
    EXPECT_EQ(back.find("Στάσιμο"), std::string::npos);
}

// One line per time step from t = 0 to the run's length, t and y0..yN in
// the C notation, the settings in `#` lines.
TEST(LabCsv, StepsFileHasOneLinePerTimeStep)
{
    LabSettings s = pulseString(1.0, 0.25, RightEnd::Free, 0.5, 20);
    s.seconds = 0.5;
    const ReadCsv csv = readCsv(kymata::lab::stepsCsv(s));
    const double dt = 0.5 * 0.05 / 2.0;
    ASSERT_EQ(csv.header.size(), 22U);
    EXPECT_EQ(csv.header.front(), "t");
    EXPECT_EQ(csv.header.back(), "y20");
    EXPECT_EQ(csv.lines.size(), static_cast<std::size_t>(std::floor(0.5 / dt + 1e-9)) + 1);
    EXPECT_EQ(csv.settings.at("end"), "free");
    EXPECT_EQ(csv.settings.at("courant"), "0.5");
    EXPECT_EQ(csv.settings.at("segments"), "20");
    EXPECT_EQ(csv.settings.at("drive"), "pulse");
    EXPECT_EQ(numberIn(csv.settings.at("speed")), 2.0);
    for (std::size_t k = 0; k < csv.lines.size(); k += 7) {
        EXPECT_NEAR(numberIn(csv.lines[k][0]), static_cast<double>(k) * dt, 1e-12);
    }
    // Node 0 is the driven end: the pulse's peak at t = 0.05 s, 5 cm.
    double peak = 0.0;
    for (const auto& line : csv.lines) {
        peak = std::max(peak, numberIn(line[1]));
    }
    EXPECT_NEAR(peak, 0.05, 1e-12);
    EXPECT_EQ(csv.settings.count("stopped"), 0U);
}

TEST(LabCsv, AnUnstableRunSaysWhereItStopped)
{
    LabSettings s = pulseString(1.0, 0.25, RightEnd::Fixed, 1.2, 20);
    s.seconds = 30;
    const std::string text = kymata::lab::stepsCsv(s);
    const ReadCsv csv = readCsv(text);
    ASSERT_EQ(csv.settings.count("stopped"), 1U);
    EXPECT_EQ(csv.settings.at("stopped").rfind("unstable at t = ", 0), 0U);
    for (const auto& line : csv.lines) {
        for (const auto& cell : line) {
            ASSERT_TRUE(std::isfinite(numberIn(cell))) << cell;
        }
    }
}

// The history's frames with the probes' columns.
TEST(LabCsv, HistoryFileHasTheFramesAndTheProbes)
{
    kymata::lab::LabRun run(pulseString(1.0, 0.25, RightEnd::Fixed, 1.0, 50));
    run.frameAt(1600);
    const ReadCsv csv = readCsv(kymata::lab::historyCsv(run.scheme().settings(), run.history(), {10, 40}));
    ASSERT_EQ(csv.header.size(), 1U + 51U + 2U);
    EXPECT_EQ(csv.header[52], "probe1");
    EXPECT_EQ(csv.header[53], "probe2");
    EXPECT_EQ(csv.settings.at("probe2"), "40");
    ASSERT_EQ(csv.lines.size(), run.history().frames().size());
    for (std::size_t k = 0; k < csv.lines.size(); ++k) {
        const auto& frame = run.history().frames()[k];
        EXPECT_EQ(numberIn(csv.lines[k][11]), frame.state.now[10]);
        EXPECT_EQ(numberIn(csv.lines[k][52]), frame.state.now[10]);
        EXPECT_EQ(numberIn(csv.lines[k][53]), frame.state.now[40]);
    }
    const ReadCsv without = readCsv(kymata::lab::historyCsv(run.scheme().settings(), run.history(), {}));
    EXPECT_EQ(without.header.size(), 52U);
}

} // namespace
