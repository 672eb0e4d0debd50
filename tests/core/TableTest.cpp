// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Table.h"

#include <gtest/gtest.h>

namespace {

TEST(Table, StartsAtZeroAndKeepsEachCellApart)
{
    kymata::Table table(101, 5001);
    EXPECT_EQ(table(0, 0), 0.0);
    EXPECT_EQ(table(100, 5000), 0.0);

    table(100, 0) = 1.0;  // the last node of row 0 ...
    table(0, 1) = 2.0;    // ... is next to the first node of row 1
    EXPECT_EQ(table(100, 0), 1.0);
    EXPECT_EQ(table(0, 1), 2.0);
    EXPECT_EQ(table(99, 0), 0.0);
    EXPECT_EQ(table(1, 1), 0.0);
}

#ifndef NDEBUG
TEST(TableDeathTest, RejectsAnIndexOutsideTheTable)
{
    kymata::Table table(61, 3501);
    EXPECT_DEATH(table(61, 0), "node index out of range");
    EXPECT_DEATH(table(0, 3501), "row index out of range");
    EXPECT_DEATH(table(-1, 0), "node index out of range");
}
#endif

} // namespace
