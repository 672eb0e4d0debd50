// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The wave screen on a screen of 2560 x 1600 device pixels at a scale factor
// of 2: it lays itself out in logical pixels as at a factor of 1, and paints
// every device pixel, so beads and controls are twice as large and text is
// drawn at the device's resolution rather than enlarged.

#include "RecordingNavigator.h"
#include "WidgetTests.h"
#include "ui/BeadArray.h"
#include "ui/Twips.h"
#include "wave/WaveScreen.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int scale = 2;

class HiDpiTest : public ::testing::Test {
protected:
    // The wave screen after "Ξεκίνα": full-screen, beads on the rest line.
    void SetUp() override
    {
        screen.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        image = screen.grab().toImage();
    }

    // Bounding box, in device pixels, of the pixels inside `area` that are
    // darker than the form's background.
    QRect darkPixelsWithin(const QRect& area) const
    {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }

    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
    QImage image;
};

TEST_F(HiDpiTest, TheScreenFillsTheLogicalScreenAndIsGrabbedAtTwiceItsSize)
{
    // 2560 x 1600 device pixels are 1280 x 800 logical ones.
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_EQ(screen.height(), 800);
    EXPECT_EQ(screen.devicePixelRatioF(), 2.0);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.width(), scale * screen.width());
    EXPECT_EQ(image.height(), scale * screen.height());
}

TEST_F(HiDpiTest, ABeadCoversItsLogicalRectangleScaledByTwo)
{
    // Bead 27 lies in the middle of the rest line, clear of every control.
    const QRectF logical = screen.beads()->pixelRect(27);
    const QRectF device(logical.topLeft() * scale, logical.size() * scale);
    ASSERT_NEAR(device.width(), 18.0, 1e-9) << "135 twips are 9 logical pixels";

    const QRect painted = darkPixelsWithin(device.toAlignedRect().adjusted(-4, -4, 4, 4));
    ASSERT_FALSE(painted.isEmpty()) << "no bead drawn near its place";
    EXPECT_NEAR(painted.left(), device.left(), 1.0);
    EXPECT_NEAR(painted.top(), device.top(), 1.0);
    EXPECT_NEAR(painted.right() + 1, device.right(), 1.0);
    EXPECT_NEAR(painted.bottom() + 1, device.bottom(), 1.0);
}

TEST_F(HiDpiTest, AButtonKeepsItsLogicalGeometryAndItsCaptionIsDrawnAtDeviceResolution)
{
    const QPushButton& start = *screen.findChild<QPushButton*>(QStringLiteral("Command1"));
    // "Ξεκίνα" is laid out at 240, 0, 1215, 495 twips, as at a factor of 1.
    EXPECT_EQ(start.geometry(), QRect(qRound(ui::pixelsFromTwips(240)), 0, qRound(ui::pixelsFromTwips(1215)),
                                      qRound(ui::pixelsFromTwips(495))));

    // A caption painted at the logical resolution and enlarged would come
    // in pairs of equal device pixels side by side; a sharp one has edges
    // between them. (The button's shading runs top to bottom, so it leaves
    // such pairs equal.)
    const QRect caption(start.geometry().topLeft() * scale + QPoint(8, 8), start.size() * scale - QSize(16, 16));
    int splitPairs = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left() & ~1; x < caption.right(); x += 2) {
            splitPairs += image.pixel(x, y) != image.pixel(x + 1, y) ? 1 : 0;
        }
    }
    EXPECT_GT(splitPairs, 20);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KYMATA_HIDPI_SCREEN);
    qputenv("QT_SCALE_FACTOR", "2");
    return runWidgetTests(argc, argv);
}
