// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Two forms with a 200 x 120 pixel client area, x 0..65 to the right and y
// 0..65 upwards, dots three pixels wide.
class FormDrawDots : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (ui::Form* form : {&oneByOne, &batched}) {
            form->resize(200, 120);
            form->setUserScale(0, 65, 65, 0);
            form->setDotWidth(3);
        }
    }

    ui::Form oneByOne{"oneByOne", "Test", {0, 0, 3000, 1800}};
    ui::Form batched{"batched", "Test", {0, 0, 3000, 1800}};
};

// A batch draws exactly what the same dots drawn one at a time draw, later
// dots over earlier ones, and leaves out a dot that cannot be placed.
TEST_F(FormDrawDots, DrawsWhatTheSameDotsDrawnOneByOneDraw)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ui::Form::Dot> dots{{1, 1, Qt::red},       {30, 40, Qt::blue}, {30, 40, Qt::green},
                                          {64, 64, Qt::black},   {nan, 3, Qt::red},  {2, 1e300, Qt::blue},
                                          {30.5, 40.2, Qt::cyan}};
    for (const ui::Form::Dot& dot : dots) {
        oneByOne.drawDot(dot.x, dot.y, dot.colour);
    }
    batched.drawDots(dots);

    ASSERT_FALSE(batched.drawing().isNull());
    EXPECT_EQ(batched.drawing(), oneByOne.drawing());
    const QPointF green = batched.pixelsFromUser(30, 40);
    EXPECT_EQ(batched.drawing().pixelColor(green.toPoint() + QPoint(-1, -1)), QColor(Qt::green));
}

TEST_F(FormDrawDots, AnEmptyBatchDrawsNothing)
{
    batched.drawDots({});
    const QImage& drawing = batched.drawing();
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            ASSERT_EQ(drawing.pixelColor(x, y).alpha(), 0) << x << ", " << y;
        }
    }
}

} // namespace
