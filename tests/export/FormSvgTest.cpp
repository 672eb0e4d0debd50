// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SafeSave.h"
#include "ui/BeadArray.h"
#include "ui/Form.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A small form with a dot, a line and two beads, saved as SVG through the
// same render call the save command uses.
class FormSvgTest : public ::testing::Test {
protected:
    FormSvgTest()
    {
        // The drawing calls below take user coordinates set by this scale, not pixels, which is
        // why the screen test converts back through pixelsFromUser.
        form.resize(200, 100);
        form.setUserScale(0, 100, 200, 0);
        form.setDotWidth(3);
        beads.placeTwips(0, 300, 300);
        beads.placeTwips(1, 900, 300);
        beads.setFillColor(0, QColor(0, 128, 0));
    }

    QByteArray svg()
    {
        // The SVG holds whatever form.render paints, so these tests check the save command's
        // output and not a separate drawing path.
        return services::svgBytes(form.size(), "form", [this](QPainter& painter) { form.render(&painter); });
    }

    // form is declared before beads, so it is built first; beads binds to the array that
    // createBeads(2) makes inside it.
    ui::Form form{"svgForm", "SVG", {0, 0, 3000, 1500}};
    ui::BeadArray& beads = form.createBeads(2);
};

TEST_F(FormSvgTest, DotsLinesAndBeadsAreVectorShapesNotAnImage)
{
    form.drawDot(50, 50, QColor(255, 0, 0));
    form.drawLine(0, 20, 200, 20, QColor(0, 0, 255));
    const QByteArray text = svg();
    // No <image> element means the drawing was not embedded as a bitmap; the full text is printed
    // on failure.
    EXPECT_FALSE(text.contains("<image")) << text.toStdString();
    EXPECT_TRUE(text.contains("#ff0000"));
    EXPECT_TRUE(text.contains("#0000ff"));
    // A dot may come out as either element, so both are accepted.
    EXPECT_TRUE(text.contains("<circle") || text.contains("<ellipse")) << text.toStdString();
}

TEST_F(FormSvgTest, ADotDrawnAgainAtItsPlaceTakesTheNewColourOnly)
{
    form.drawDot(50, 50, QColor(255, 0, 0));
    form.drawDot(120, 50, QColor(255, 0, 0));
    const qsizetype before = svg().size();
    // Fifty redraws at one place must replace that dot, not stack fifty shapes: the SVG may grow
    // by at most 8 bytes, and the red dot at 120 must remain.
    for (int press = 0; press < 50; ++press) {
        form.drawDot(50, 50, QColor(255, 255, 0));
    }
    const QByteArray after = svg();
    EXPECT_TRUE(after.contains("#ffff00"));
    EXPECT_TRUE(after.contains("#ff0000"));
    EXPECT_LE(after.size(), before + 8);
}

TEST_F(FormSvgTest, TheScreenPictureStillShowsTheRasterDrawing)
{
    form.drawDot(50, 50, QColor(255, 0, 0));
    // grab renders the widget to pixels, so this checks that the raster drawing still shows on
    // screen at the dot's centre.
    const QImage picture = form.grab().toImage();
    const QPointF centre = form.pixelsFromUser(50, 50);
    EXPECT_EQ(picture.pixelColor(centre.toPoint()), QColor(255, 0, 0));
}

} // namespace
