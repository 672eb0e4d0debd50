// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/ChartCsv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kymata::elliptic::OmegaSweepCount;

// Reads the text with getline, which drops each '\n' and adds no empty last line when the text
// ends in a newline. A file of header and rows therefore counts exactly its lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Splits at every comma, with no quoting rules. "a,,b" gives three cells with an empty middle one,
// and a line with no comma gives a single cell holding the whole line.
std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The whole cell must parse as a double. A parse error, or any character left over as in "1.5x" or
// an empty cell, fails the test, yet a value is still returned (0.0 when nothing parsed).
double numberOf(const std::string& cell)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_EQ(error, std::errc{}) << cell;
    EXPECT_EQ(end, cell.data() + cell.size()) << cell;
    return value;
}

// Every change reads back to exactly the value held; the shorter history
// leaves its cells empty once its solve has stopped.
TEST(ConvergenceCsv, ReadsBackEveryChangeExactly)
{
    // 0.1 + 0.2 is not exactly 0.3, and 1/3 has no short decimal form. Comparing these exactly
    // checks that the writer prints enough digits to read back the same double.
    const std::vector<double> last{123.456, 0.1 + 0.2, 7.0e-09};
    const std::vector<double> gaussSeidel{100.0, 1.0 / 3.0, 2.5e-05, 9.9e-09};
    const std::vector<std::string> lines = linesOf(kymata::elliptic::convergenceCsv(1.8, 1e-08, last, gaussSeidel));
    // Two comment lines, the header, then one row per sweep of the longer history (four sweeps).
    ASSERT_EQ(lines.size(), 2U + 1U + 4U);
    EXPECT_EQ(lines[0], "# omega: 1.8");
    EXPECT_EQ(lines[1], "# tolerance: 1e-08");
    EXPECT_EQ(lines[2], "sweep,largest_change,gauss_seidel_largest_change");
    for (std::size_t row = 0; row < gaussSeidel.size(); ++row) {
        const std::vector<std::string> cells = cellsOf(lines[3 + row]);
        ASSERT_EQ(cells.size(), 3U) << lines[3 + row];
        // Sweep numbers count from 1, so row 0 is sweep 1.
        EXPECT_EQ(numberOf(cells[0]), static_cast<double>(row + 1));
        // The fourth row (row 3) lies past the three entries of last, so its middle cell must be
        // empty.
        if (row < last.size()) {
            EXPECT_EQ(numberOf(cells[1]), last[row]);
        } else {
            EXPECT_TRUE(cells[1].empty()) << lines[3 + row];
        }
        EXPECT_EQ(numberOf(cells[2]), gaussSeidel[row]);
    }
}

TEST(SweepsPerOmegaCsv, HasOneLinePerOmegaWithItsCountAndConvergence)
{
    // Each entry is ω, sweep count and whether that solve converged.
    const std::vector<OmegaSweepCount> counts{{1.0, 600, false}, {1.79, 152, true}, {1.99, 2330, true}};
    const std::vector<std::string> lines = linesOf(kymata::elliptic::sweepsPerOmegaCsv(1e-08, 600, counts));
    // Three comment lines, the header and one row per count.
    ASSERT_EQ(lines.size(), 3U + 1U + 3U);
    EXPECT_EQ(lines[1], "# sweep_limit: 600");
    // rfind from position 0 is a starts-with check, so only the leading "1.9" of the printed value
    // is fixed.
    EXPECT_EQ(lines[2].rfind("# plain_square_omega: 1.9", 0), 0U) << lines[2];
    EXPECT_EQ(lines[3], "omega,sweeps,converged");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::vector<std::string> cells = cellsOf(lines[4 + i]);
        ASSERT_EQ(cells.size(), 3U);
        EXPECT_EQ(numberOf(cells[0]), counts[i].omega);
        EXPECT_EQ(numberOf(cells[1]), counts[i].sweepCount);
        // Convergence is written as 1 or 0, not as true or false.
        EXPECT_EQ(cells[2], counts[i].converged ? "1" : "0");
    }
}

} // namespace
