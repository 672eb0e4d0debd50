// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BeadArray.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/WindowFit.h"
#include "ui/Zoom.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small form as the screens are built: controls placed in twips, one of
// them with a font of its own, beads and a line on the drawing.
class ZoomedForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setFont(ui::greekSerif(8.25));
        button = ui::addButton(form, "button", QStringLiteral("Ξεκίνα"), {240, 0, 1215, 495});
        option = ui::addOptionButton(form, "option", QStringLiteral("ΣΤΑΘΕΡΟ ΑΚΡΟ"), {1500, 0, 2400, 615});
        option->setFont(ui::greekSerif(15.75));
        form.createBeads(2);
        form.setUserScale(0, 1, 100, 0);
        form.beads()->centre(0, 25, 0.5);
        form.beads()->centre(1, 75, 0.25);
        form.drawLine(10, 0.1, 90, 0.1, Qt::black);
        form.show();
        QCoreApplication::processEvents();
    }

    QImage picture()
    {
        QCoreApplication::processEvents();
        return form.grab().toImage();
    }

    ui::Form form{"zoomForm", "Zoom", {0, 0, 6000, 3000}};
    QPushButton* button = nullptr;
    QRadioButton* option = nullptr;
};

TEST_F(ZoomedForm, GrowsAsAWholeAtEachZoom)
{
    const QSize designed = form.size();
    const QRect buttonDesigned = button->geometry();
    const QRectF beadDesigned = form.beads()->pixelRect(0);
    const int markDesigned = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    for (const double zoom : {1.25, 1.5, 2.0, 2.5, 1.0}) {
        SCOPED_TRACE(zoom);
        ui::zoomWindow(form, zoom);
        EXPECT_DOUBLE_EQ(form.zoom(), zoom);
        EXPECT_EQ(form.size(), (designed * zoom).boundedTo(ui::availableClientSize(form)));
        // Every control at its place times the zoom, so that each keeps its
        // place beside the others.
        EXPECT_NEAR(button->x(), buttonDesigned.x() * zoom, 1);
        EXPECT_NEAR(button->width(), buttonDesigned.width() * zoom, 1);
        EXPECT_NEAR(option->x(), 100 * zoom, 1);
        EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 8.25 * zoom);
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.25 * zoom);
        EXPECT_DOUBLE_EQ(option->font().pointSizeF(), 15.75 * zoom);
        // The option's round mark grows with its text.
        EXPECT_NEAR(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
                    markDesigned * zoom, 0.5);
        // A bead grows about its centre, which the user coordinates fix.
        const QRectF bead = form.beads()->pixelRect(0);
        EXPECT_NEAR(bead.width(), beadDesigned.width() * zoom, 1e-9);
        EXPECT_NEAR(bead.center().x(), beadDesigned.center().x(), 1e-9);
        EXPECT_NEAR(bead.center().y(), beadDesigned.center().y(), 1e-9);
    }
    EXPECT_EQ(option->style(), QApplication::style()) << "as designed, the application's own style";
}

TEST_F(ZoomedForm, BackAtTheDesignedSizeEveryPixelIsAsBefore)
{
    const QImage designed = picture();
    for (const double zoom : {1.5, 2.0, 3.0}) {
        ui::zoomWindow(form, zoom);
        EXPECT_NE(picture().size(), designed.size());
        ui::zoomWindow(form, 1.0);
        EXPECT_EQ(picture(), designed) << "after " << zoom;
    }
}

TEST_F(ZoomedForm, LinesAndBeadsGrowWithTheZoom)
{
    // The line at y = 0.1 is 1 pixel wide as designed, 2 at 200 %.
    const auto thickness = [this](const QImage& image) {
        const int x = form.width() / 2;
        const int y = qRound(form.pixelsFromUser(50, 0.1).y());
        int dark = 0;
        for (int dy = -5; dy <= 5; ++dy) {
            dark += qGray(image.pixel(x, y + dy)) < 128 ? 1 : 0;
        }
        return dark;
    };
    form.resize(800, 400);
    form.setUserScale(0, 1, 100, 0);
    form.drawLine(10, 0.1, 90, 0.1, Qt::black);
    EXPECT_EQ(thickness(picture()), 1);
    ui::zoomWindow(form, 2.0);
    EXPECT_EQ(form.size(), QSize(800, 400)) << "a form sized by the program keeps its size";
    EXPECT_EQ(thickness(picture()), 2);
    ui::zoomWindow(form, 3.0);
    EXPECT_EQ(thickness(picture()), 3);
}

TEST_F(ZoomedForm, ControlsThatWouldNotFitAreDrawnAtTheLargestZoomThatFits)
{
    // The controls reach 3900 twips, 260 pixels; a form 390 pixels wide
    // holds them at 150 % but not at 200 %.
    form.resize(390, 300);
    ui::zoomWindow(form, 2.0);
    EXPECT_DOUBLE_EQ(form.zoom(), 1.5);
    EXPECT_LE(option->geometry().right(), form.width());
    form.resize(1000, 300);
    EXPECT_DOUBLE_EQ(form.zoom(), 2.0);
}

// The projector's view: the 1 pixel line is 3 pixels wide, the outlined
// bead filled and half as large again; left, every pixel is as designed.
TEST_F(ZoomedForm, ProjectorViewThickensAndFillsAndLeavesNoTrace)
{
    form.resize(800, 400);
    form.setUserScale(0, 1, 100, 0);
    form.drawLine(10, 0.1, 90, 0.1, Qt::black);
    const QImage designed = picture();
    const QRectF bead = form.beads()->pixelRect(1);
    const auto darkRows = [this](const QImage& image, int x, double y, int reach) {
        int dark = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            dark += qGray(image.pixel(x, qRound(y) + dy)) < 128 ? 1 : 0;
        }
        return dark;
    };

    form.setProjector(true);
    const QImage projected = picture();
    EXPECT_EQ(darkRows(projected, form.width() / 2, form.pixelsFromUser(50, 0.1).y(), 5), 3);
    EXPECT_NEAR(form.beads()->pixelRect(1).width(), bead.width() * ui::Form::projectorBeadScale, 1e-9);
    EXPECT_LT(qGray(projected.pixel(bead.center().toPoint())), 128) << "the bead is filled";
    EXPECT_GT(qGray(designed.pixel(bead.center().toPoint())), 128) << "as designed, it is an outline";

    form.setProjector(false);
    EXPECT_EQ(picture(), designed);
}

// A window laid out by the toolkit: its fonts grow, and it with them, but
// never beyond its screen.
TEST(ZoomedWindow, TakesTheFontsAndStaysWithinTheScreen)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new QLabel(QStringLiteral("Εργαστήριο"), &window);
    auto* large = new QLabel(QStringLiteral("Χορδή"), &window);
    large->setFont(ui::plainSans(14));
    layout->addWidget(plain);
    layout->addWidget(large);
    window.resize(300, 200);
    window.show();
    QCoreApplication::processEvents();
    const double designedPoints = plain->font().pointSizeF();

    ui::zoomWindow(window, 2.0);
    EXPECT_DOUBLE_EQ(ui::zoomOf(*plain), 2.0);
    EXPECT_DOUBLE_EQ(plain->font().pointSizeF(), designedPoints * 2);
    EXPECT_DOUBLE_EQ(large->font().pointSizeF(), 28);
    EXPECT_EQ(window.size(), QSize(600, 400));

    const QSize room = ui::availableClientSize(window);
    ui::zoomWindow(window, 100.0);
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
    EXPECT_LT(ui::zoomOf(window), 100.0) << "shown at the largest zoom that fits";

    ui::zoomWindow(window, 1.0);
    EXPECT_DOUBLE_EQ(plain->font().pointSizeF(), designedPoints);
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetFont)) << "the label follows its window's font again";
    EXPECT_DOUBLE_EQ(large->font().pointSizeF(), 14);
    EXPECT_EQ(window.size(), QSize(300, 200));
}

} // namespace
