// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TriangleDrive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The drive at height h = 0.2 and 1, row by row: a triangle over rows 1..100
// rising h/50 a row, flat at its peak 49h/50 over rows 50 and 51, and -h/50
// at row 0 where the rising formula reaches back below the start.
struct DriveRow {
    const char* name;
    int row;
    double fractionOfHeight;
};

class TriangleDriveRows : public ::testing::TestWithParam<DriveRow> {};

TEST_P(TriangleDriveRows, IsTheTriangleAtEveryHeight)
{
    for (const double height : {0.2, 1.0, -0.5}) {
        EXPECT_NEAR(kymata::triangleDrive(height, GetParam().row), GetParam().fractionOfHeight * height, 1e-15)
            << "height " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TriangleDriveRows,
                         ::testing::Values(DriveRow{"RowZeroFromTheRisingFormula", 0, -1.0 / 50},
                                           DriveRow{"StartsAtRowOne", 1, 0.0}, DriveRow{"Rising", 25, 24.0 / 50},
                                           DriveRow{"FlatPeakFirstRow", 50, 49.0 / 50},
                                           DriveRow{"FlatPeakSecondRow", 51, 49.0 / 50},
                                           DriveRow{"Falling", 75, 25.0 / 50}, DriveRow{"LastRaisedRow", 99, 1.0 / 50},
                                           DriveRow{"EndsAtRowHundred", 100, 0.0},
                                           DriveRow{"StaysAtRestLongAfter", 500, 0.0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Away from its corners the triangle changes by exactly h/50 a row, up on
// the rising side and down on the falling one.
TEST(TriangleDrive, ClimbsAndFallsOneFiftiethOfItsHeightARow)
{
    constexpr double height = 0.2;
    for (int t = 1; t < 50; ++t) {
        EXPECT_NEAR(kymata::triangleDrive(height, t + 1) - kymata::triangleDrive(height, t), height / 50, 1e-15)
            << "row " << t;
    }
    for (int t = 51; t < 100; ++t) {
        EXPECT_NEAR(kymata::triangleDrive(height, t + 1) - kymata::triangleDrive(height, t), -height / 50, 1e-15)
            << "row " << t;
    }
}

} // namespace
