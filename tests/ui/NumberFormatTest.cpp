// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumberFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class RegionalSettings : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(RegionalSettings, DecimalSeparatorFollowsTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(ui::formatTwoDecimals(0.154), "0,15");
    EXPECT_EQ(ui::formatTwoDecimals(-1.055), "-1,06");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ui::formatTwoDecimals(0.154), "0.15");
}

TEST_F(RegionalSettings, WholeNumbersAndTruthHaveNoSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(ui::formatWhole(35), "35");
    EXPECT_EQ(ui::formatTruth(true), "-1");
    EXPECT_EQ(ui::formatTruth(false), "0");
}

} // namespace
