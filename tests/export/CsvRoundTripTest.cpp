// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "CsvReader.h"
#include "Locales.h"

#include "core/CsvText.h"
#include "core/ProgramState.h"
#include "elliptic/Bands.h"
#include "elliptic/PotentialCsv.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseCsv.h"
#include "twomedia/PulseTables.h"
#include "twomedia/TwoMediaString.h"
#include "wave/SimpleSolution.h"
#include "wave/WaveCsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Numbers whose shortest text is easy to get wrong: thirds and tenths that
// have no short binary form, sums with a rounding tail, the extremes of the
// range, a subnormal and a signed zero.
struct NumberCase {
    const char* name;
    double value;
};

class CsvNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CsvNumberTest, ReadsBackToTheSameDoubleWithADot)
{
    const double value = GetParam().value;
    const std::string text = kymata::csvNumber(value);
    // A comma inside the number would split it into two cells when readCsv reads the line back, so
    // the text may hold none.
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    // numberIn rejects text with anything after the number, so a trailing character would give NaN
    // and fail the equality below.
    const double read = numberIn(text);
    // EXPECT_EQ on doubles treats -0.0 and 0.0 as equal, so the sign is checked on its own; for
    // NegativeZero this is the only check that tells them apart.
    EXPECT_EQ(std::signbit(read), std::signbit(value)) << text;
    EXPECT_EQ(read, value) << text;
    // strtod reads with the C library's locale, which must be "C" for a dot.
    const ScopedCLocale plain("C");
    // Unlike numberIn, strtod stops at the first character it cannot use and ignores the rest, so
    // this checks only that the leading number matches.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
}

// TimeOfRow3 is the product 3 * 0.6, which as a double differs from the literal 1.8, so the text
// must carry enough digits to give back the product.
INSTANTIATE_TEST_SUITE_P(Values, CsvNumberTest,
                         ::testing::Values(NumberCase{"Zero", 0.0}, NumberCase{"NegativeZero", -0.0},
                                           NumberCase{"Third", 1.0 / 3.0}, NumberCase{"TimeOfRow3", 3 * 0.6},
                                           NumberCase{"Tenth", 0.1}, NumberCase{"NegativeSmall", -4.5e-17},
                                           NumberCase{"Largest", std::numeric_limits<double>::max()},
                                           NumberCase{"Subnormal", std::numeric_limits<double>::denorm_min()},
                                           NumberCase{"Whole", 200.0}),
                         CaseName{});

// The double nearest 0.05F has many more digits than "0.05", so the float must be written from its
// own shortest form, not after widening to double.
TEST(CsvNumber, AFloatIsWrittenWithTheDigitsOfTheFloat)
{
    EXPECT_EQ(kymata::csvNumber(0.05F), "0.05");
    EXPECT_EQ(numberIn<float>(kymata::csvNumber(1.99F)), 1.99F);
}

// The expected text shows the shape readCsv parses: settings as "# key: value" lines first, each
// endLine closing a line with a newline, and an empty cell leaving nothing before its comma.
TEST(CsvText, SettingsCellsAndLines)
{
    kymata::CsvText csv;
    csv.setting("end", "free");
    csv.cell("row");
    csv.cell(2);
    csv.cell(0.5);
    csv.endLine();
    csv.cell("");
    csv.cell(1);
    csv.endLine();
    EXPECT_EQ(csv.text(), "# end: free\nrow,2,0.5\n,1\n");
}

// Every cell of a CSV table against the table it came from: the row, its
// time and one value per bead.
void expectFramesMatch(const ReadCsv& csv, const kymata::Table& table, int lastNode, double dt,
                       const kymata::FrameRows& frames)
{
    // Lines are expected in order at rows first, first + step, and so on; with {0, 498, 2} that is
    // rows 0, 2, ..., 498 on 250 lines.
    int row = frames.first;
    for (const auto& line : csv.lines) {
        // Each line holds the row, the time and lastNode + 1 bead values; the ASSERT stops the
        // helper before it indexes past a short line.
        ASSERT_EQ(line.size(), static_cast<std::size_t>(lastNode + 3));
        EXPECT_EQ(numberIn(line[0]), row);
        // The comparison is exact, so the time cell has to read back as the very double row * dt.
        EXPECT_EQ(numberIn(line[1]), row * dt);
        for (int node = 0; node <= lastNode; ++node) {
            ASSERT_EQ(numberIn(line[static_cast<std::size_t>(node) + 2]), table(node, row))
                << "row " << row << " node " << node;
        }
        row += frames.step;
    }
    // After the loop, row is one step past the last line's row, so subtracting the step gives the
    // last row written; this catches a file that stops before frames.last.
    EXPECT_EQ(row - frames.step, frames.last);
}

struct WaveCase {
    const char* name;
    kymata::EndRule endRule;
    kymata::FrameRows frames;
    // The text the CSV's "end" setting must hold for this case's endRule.
    const char* endText;
};

class WaveCsvTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveCsvTest, ReadsBackTheTableAtEveryFrame)
{
    const WaveCase& c = GetParam();
    namespace wv = kymata::wave;
    kymata::Table u(101, 5001);
    wv::restString(u, wv::lastNode);
    wv::fillSimpleSolution(u, wv::lastNode, wv::courantNumber, c.endRule);
    const bool fixedEnd = c.endRule == kymata::EndRule::Fixed;

    const ReadCsv csv = readCsv(wv::waveCsv(u, wv::lastNode, wv::timeStep, fixedEnd, c.frames));

    EXPECT_EQ(csv.settings.at("end"), c.endText);
    // 57 cells are row, t and u0 to u54, that is 55 beads.
    ASSERT_EQ(csv.header.size(), 57U);
    EXPECT_EQ(csv.header.front(), "row");
    EXPECT_EQ(csv.header[1], "t");
    EXPECT_EQ(csv.header[2], "u0");
    EXPECT_EQ(csv.header.back(), "u54");
    // With {300, 420, 1} this is (420 - 300) / 1 + 1 = 121 lines; with {0, 498, 2} it is 250.
    EXPECT_EQ(csv.lines.size(), static_cast<std::size_t>((c.frames.last - c.frames.first) / c.frames.step + 1));
    expectFramesMatch(csv, u, wv::lastNode, wv::timeStep, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Runs, WaveCsvTest,
                         ::testing::Values(WaveCase{"FixedEveryOtherRow", kymata::EndRule::Fixed, {0, 498, 2}, "fixed"},
                                           WaveCase{"FreeEveryOtherRow", kymata::EndRule::Free, {0, 498, 2}, "free"},
                                           WaveCase{"FreeEveryRowLater", kymata::EndRule::Free, {300, 420, 1}, "free"}),
                         CaseName{});

struct PulseCase {
    const char* name;
    int speed1;
    int speed2;
    int height;
    int width;
    kymata::EndRule endRule;
    int pace;
};

class PulseCsvTest : public ::testing::TestWithParam<PulseCase> {};

TEST_P(PulseCsvTest, ReadsBackTheSettingsAndTheTableAtEveryFrame)
{
    namespace tm = kymata::twomedia;
    const PulseCase& c = GetParam();
    const float c1 = tm::speedFromScroll(c.speed1);
    const float c2 = tm::speedFromScroll(c.speed2);
    kymata::Table y(61, 3501);
    kymata::Table slope(61, 3501);
    kymata::Table velocity(61, 3501);
    const tm::PulseExtent extent =
        tm::computePulseTables({c1, c2, c.width, tm::pulseHeight(0.3F, c.height), c.endRule}, {y, slope, velocity});
    const tm::TwoMediaSettings settings{c.speed1, c.speed2, c.height, c.width, c.endRule};
    // The last frame is the run's last row rounded down to a multiple of the pace, so every frame
    // lies on 0, pace, 2 pace; a lastRow of 1001 at pace 3 gives 999.
    const kymata::FrameRows frames{0, extent.lastRow / c.pace * c.pace, c.pace};

    const ReadCsv csv = readCsv(tm::pulseCsv(y, extent.lastBead, tm::timeStep, settings, frames));

    // The heading gives the speeds the run used.
    EXPECT_EQ(numberIn<float>(csv.settings.at("c1")), c1);
    EXPECT_EQ(numberIn<float>(csv.settings.at("c2")), c2);
    // The heading holds the raw height and width settings, not the pulse height computed from them
    // for the tables.
    EXPECT_EQ(numberIn(csv.settings.at("height")), c.height);
    EXPECT_EQ(numberIn(csv.settings.at("width")), c.width);
    EXPECT_EQ(csv.settings.at("end"), c.endRule == kymata::EndRule::Fixed ? "fixed" : "free");
    // 63 cells are row, t and y0 to y60.
    ASSERT_EQ(csv.header.size(), 63U);
    EXPECT_EQ(csv.header[2], "y0");
    EXPECT_EQ(csv.header.back(), "y60");
    expectFramesMatch(csv, y, extent.lastBead, tm::timeStep, frames);
}

INSTANTIATE_TEST_SUITE_P(Runs, PulseCsvTest,
                         ::testing::Values(PulseCase{"SlowIntoFastFree", 5, 30, 40, 35, kymata::EndRule::Free, 1},
                                           PulseCase{"FastIntoSlowFixed", 150, 20, 100, 15, kymata::EndRule::Fixed, 3},
                                           PulseCase{"EqualSpeeds", 100, 100, 10, 45, kymata::EndRule::Free, 10}),
                         CaseName{});

class PotentialCsvTest : public ::testing::TestWithParam<double> {};

TEST_P(PotentialCsvTest, ReadsBackEveryNodeWithItsBand)
{
    namespace el = kymata::elliptic;
    const double omega = GetParam();
    el::SorSettings settings;
    settings.omega = omega;
    const el::LaplaceSolution solution = el::solveLaplace(settings);

    const ReadCsv csv = readCsv(el::potentialCsv(solution, omega));

    EXPECT_EQ(numberIn(csv.settings.at("omega")), omega);
    EXPECT_EQ(numberIn(csv.settings.at("sweeps")), solution.sweepCount);
    EXPECT_EQ(csv.header, (std::vector<std::string>{"a", "b", "value", "band"}));
    // One line per node of a 61 by 61 grid.
    ASSERT_EQ(csv.lines.size(), 61U * 61U);
    int banded = 0;
    for (const auto& line : csv.lines) {
        ASSERT_EQ(line.size(), 4U);
        // The coordinate cells are whole numbers, so reading them as doubles and casting loses
        // nothing.
        const int a = static_cast<int>(numberIn(line[0]));
        const int b = static_cast<int>(numberIn(line[1]));
        const double value = solution.at(a, b);
        ASSERT_EQ(numberIn(line[2]), value) << a << "," << b;
        const auto band = el::bandOf(value);
        // A node outside every band has an empty band cell, not 0; as the last cell it survives
        // only because splitCells adds an empty cell after a trailing comma, which the size check
        // above also needs.
        EXPECT_EQ(line[3], band ? std::to_string(band->number) : std::string()) << a << "," << b;
        banded += band ? 1 : 0;
    }
    // Nodes are numbered from 1, and the lines start and end at the corners 1,1 and 61,61.
    EXPECT_EQ(csv.lines.front()[0] + "," + csv.lines.front()[1], "1,1");
    EXPECT_EQ(csv.lines.back()[0] + "," + csv.lines.back()[1], "61,61");
    // Without at least one banded node the band check above would only ever compare empty cells.
    EXPECT_GT(banded, 0);
}

INSTANTIATE_TEST_SUITE_P(Omegas, PotentialCsvTest, ::testing::Values(1.8, 1.5, 1.95));

} // namespace
