// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form.h"
#include "ui/BeadArray.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A 280 x 100 pixel client area with the wave screen's coordinate system:
// x from 0 to 280, y upwards from -0.3 at the bottom to 0.62 at the top.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(280, 100);
        form.setUserScale(0, 0.62, 280, -0.3);
    }

    ui::Form form{"testForm", "Test", {0, 0, 4200, 1500}};
    ui::BeadArray& beads = form.createBeads(3);
};

TEST_F(FormTest, ScaleDefinesTheCornersOfTheClientArea)
{
    EXPECT_DOUBLE_EQ(form.userLeft(), 0);
    EXPECT_DOUBLE_EQ(form.userTop(), 0.62);
    EXPECT_DOUBLE_EQ(form.userWidth(), 280);
    EXPECT_DOUBLE_EQ(form.userHeight(), -0.92);
    const QPointF bottomRight = form.pixelsFromUser(280, -0.3);
    EXPECT_NEAR(bottomRight.x(), 280, 1e-9);
    EXPECT_NEAR(bottomRight.y(), 100, 1e-9);
}

TEST_F(FormTest, ResizingKeepsTheUnitAndChangesTheScaleExtent)
{
    form.resize(560, 100);
    EXPECT_DOUBLE_EQ(form.userWidth(), 560);
    EXPECT_NEAR(form.pixelsFromUser(140, 0).x(), 140, 1e-9);
}

TEST_F(FormTest, BeadsAre135TwipsAndCentreWithYUpwards)
{
    // 135 twips are 9 pixels: 9 units across and 9 / 100 of 0.92 high.
    EXPECT_NEAR(beads.width(0), 9.0, 1e-12);
    EXPECT_NEAR(beads.height(0), 0.0828, 1e-12);

    beads.centre(1, 140, 0);
    EXPECT_NEAR(beads.left(1), 140 - 4.5, 1e-9);
    EXPECT_NEAR(beads.top(1), 0.0414, 1e-12); // top edge above the centre
    const QRectF r = beads.pixelRect(1);
    EXPECT_NEAR(r.center().x(), 140, 1e-9);
    EXPECT_NEAR(r.center().y(), 0.62 / 0.92 * 100, 1e-9);
}

TEST_F(FormTest, APlaceThatIsNotAFiniteNumberLeavesTheBeadWhereItIs)
{
    beads.centre(2, 100, 0.1);
    const ui::Bead before = beads.at(2);
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e300}) {
        beads.setTop(2, bad);
        beads.setLeft(2, bad);
        beads.centre(2, bad, bad);
        EXPECT_EQ(beads.at(2).topTwips, before.topTwips) << bad;
        EXPECT_EQ(beads.at(2).leftTwips, before.leftTwips) << bad;
    }
    EXPECT_FALSE(form.grab().isNull());
}

TEST_F(FormTest, DotsAndLinesLandOnTheirUserCoordinatesAndStay)
{
    form.setDotWidth(3);
    form.drawDot(140, 0, Qt::red);
    form.drawLine(0, 0.46, 280, 0.46, Qt::blue); // one fifth of the way down
    const QImage& drawing = form.drawing();
    const int zeroLine = qRound(0.62 / 0.92 * 100);
    EXPECT_EQ(drawing.pixelColor(140, zeroLine), QColor(Qt::red));
    EXPECT_EQ(drawing.pixelColor(141, zeroLine + 1), QColor(Qt::red)) << "three pixels wide";
    EXPECT_EQ(drawing.pixelColor(143, zeroLine), QColor(Qt::transparent));
    EXPECT_EQ(drawing.pixelColor(50, qRound(0.16 / 0.92 * 100)), QColor(Qt::blue));

    form.show();
    form.hide();
    form.show();
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.pixelColor(140, zeroLine), QColor(Qt::red)) << "the drawing survives a repaint";
}

TEST_F(FormTest, BeadsPaintAboveTheDrawingAndControlsAboveTheBeads)
{
    form.drawDot(100, 0, Qt::red);
    beads.centre(0, 100, 0);
    beads.setFillColor(0, Qt::green);
    beads.centre(1, 200, 0);
    beads.setFillColor(1, Qt::green);
    auto* button = new QPushButton(&form);
    const QRectF overBead = beads.pixelRect(1);
    button->setGeometry(overBead.toAlignedRect().adjusted(-5, -5, 5, 5));

    const QImage shown = form.grab().toImage();
    const QPointF centre0 = beads.pixelRect(0).center();
    EXPECT_EQ(shown.pixelColor(centre0.toPoint()), QColor(Qt::green));
    const QPointF centre1 = overBead.center();
    EXPECT_NE(shown.pixelColor(centre1.toPoint()), QColor(Qt::green));
}

// As the wave screen does on "Ξεκίνα": the window is already on the screen,
// so its frame is known and the whole window, frame included, fills the
// screen.
TEST(FormGeometry, WidthAndHeightAreTwipsOfTheWholeWindow)
{
    ui::Form form{"geometry", "Geometry", {60, 315, 4680, 3225}};
    form.show();
    form.setOuterWidthTwips(form.screenWidthTwips());
    form.setOuterHeightTwips(form.screenHeightTwips());
    form.setOuterLeftTwips(0);
    form.setOuterTopTwips(0);
    EXPECT_EQ(form.outerWidthTwips(), form.screenWidthTwips());
    EXPECT_EQ(form.outerHeightTwips(), form.screenHeightTwips());
    EXPECT_EQ(form.outerLeftTwips(), 0);
    EXPECT_EQ(form.outerTopTwips(), 0);
}

// A screen sized before its first Show takes the frame the window manager
// gave a window already shown, so it too fills the screen once shown.
TEST(FormGeometry, AWindowNotYetShownIsSizedForTheFrameOfOneShown)
{
    ui::Form shown{"shown", "Shown", {60, 315, 4680, 3225}};
    shown.show();
    ui::Form later{"later", "Later", {60, 315, 4680, 3225}};
    later.setOuterWidthTwips(later.screenWidthTwips());
    later.setOuterHeightTwips(later.screenHeightTwips());
    later.setOuterLeftTwips(0);
    later.setOuterTopTwips(0);
    later.show();
    EXPECT_EQ(later.outerWidthTwips(), later.screenWidthTwips());
    EXPECT_EQ(later.outerHeightTwips(), later.screenHeightTwips());
    EXPECT_EQ(later.outerLeftTwips(), 0);
    EXPECT_EQ(later.outerTopTwips(), 0);
}

// Counts the paint events of a form shown on the (offscreen) screen.
class RepaintTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form.show();
        QElapsedTimer waited;
        waited.start();
        while ((form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_TRUE(form.windowHandle()->isExposed());
        QCoreApplication::processEvents();
        form.installEventFilter(&paints);
    }

    // Paint events the form received while the pending work was done.
    int paintsAfterEvents()
    {
        paints.count = 0;
        QCoreApplication::processEvents();
        return paints.count;
    }

    struct PaintCount : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int count = 0;
    } paints;
};

// A line drawn again exactly over itself changes no pixel and asks for no
// repaint; once something has been drawn across it, drawing it again
// paints it over that and repaints.
TEST_F(RepaintTest, ALineDrawnAgainOverItselfRepaintsOnlyOnceSomethingCrossedIt)
{
    const QColor black(0, 0, 0);
    form.drawLine(0, 0, 280, 0, black);
    EXPECT_GT(paintsAfterEvents(), 0);
    const QImage once = form.drawing().copy();

    form.drawLine(0, 0, 280, 0, black);
    EXPECT_EQ(paintsAfterEvents(), 0);
    EXPECT_EQ(form.drawing(), once);

    form.setDotWidth(5);
    form.drawDot(140, 0, QColor(255, 0, 0));
    form.setDotWidth(1);
    ASSERT_NE(form.drawing(), once);
    EXPECT_GT(paintsAfterEvents(), 0);
    form.drawLine(0, 0, 280, 0, black);
    EXPECT_GT(paintsAfterEvents(), 0);
    const QPoint onTheLine = form.pixelsFromUser(140, 0).toPoint();
    EXPECT_EQ(form.drawing().pixelColor(onTheLine), black);
}

// A see-through line drawn again darkens what it covers, so it is painted
// every time.
TEST_F(RepaintTest, ASeeThroughLineIsPaintedEveryTime)
{
    const QColor seeThrough(0, 0, 255, 100);
    form.drawLine(0, 0, 280, 0, seeThrough);
    const QPoint onTheLine = form.pixelsFromUser(140, 0).toPoint();
    const int alphaOnce = form.drawing().pixelColor(onTheLine).alpha();
    paintsAfterEvents();
    form.drawLine(0, 0, 280, 0, seeThrough);
    EXPECT_GT(paintsAfterEvents(), 0);
    EXPECT_GT(form.drawing().pixelColor(onTheLine).alpha(), alphaOnce);
}

// The region of the paint events a form receives while it lives.
struct RegionSeen : QObject {
    explicit RegionSeen(ui::Form& form) : form_(form) { form_.installEventFilter(this); }
    ~RegionSeen() override { form_.removeEventFilter(this); }
    RegionSeen(const RegionSeen&) = delete;
    RegionSeen& operator=(const RegionSeen&) = delete;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            seen += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    ui::Form& form_;
    QRegion seen;
};

// A bead that moves repaints its old and new places and nothing far from
// them.
TEST_F(RepaintTest, AMovedBeadRepaintsOnlyAroundItsPlaces)
{
    beads.centre(0, 100, 0);
    paintsAfterEvents();
    const QRect before = beads.pixelRect(0).toAlignedRect();
    RegionSeen painted(form);
    beads.centre(0, 100, 0.2);
    QCoreApplication::processEvents();

    const QRect after = beads.pixelRect(0).toAlignedRect();
    ASSERT_FALSE(painted.seen.isEmpty());
    EXPECT_TRUE(painted.seen.intersects(before));
    EXPECT_TRUE(painted.seen.intersects(after));
    EXPECT_EQ(painted.seen - QRegion(before.adjusted(-2, -2, 2, 2)) - QRegion(after.adjusted(-2, -2, 2, 2)), QRegion());
}

// Beads moved in a batch ask for no repaint until it ends, and then for one
// repaint of the one rectangle round all their old and new places (with
// their outlines), gaps between them and all, and of nothing beyond it.
TEST_F(RepaintTest, BeadsMovedInABatchRepaintOnceWhenItEnds)
{
    struct Move {
        double x;
        double fromY;
        double toY;
    };
    const Move moves[] = {{40, 0.0, 0.05}, {52, 0.0, 0.05}, {200, -0.2, 0.3}};
    for (int i = 0; i < 3; ++i) {
        beads.centre(i, moves[i].x, moves[i].fromY);
    }
    paintsAfterEvents();
    QRegion places;
    for (int i = 0; i < 3; ++i) {
        places += beads.pixelRect(i).toAlignedRect();
    }
    RegionSeen painted(form);
    {
        const ui::BeadArray::Batch batch(beads);
        for (int i = 0; i < 3; ++i) {
            beads.centre(i, moves[i].x, moves[i].toY);
        }
        EXPECT_EQ(paintsAfterEvents(), 0);
    }
    for (int i = 0; i < 3; ++i) {
        places += beads.pixelRect(i).toAlignedRect();
    }
    EXPECT_EQ(paintsAfterEvents(), 1);

    EXPECT_EQ(painted.seen.rectCount(), 1);
    EXPECT_EQ(places - painted.seen, QRegion());
    EXPECT_EQ(painted.seen - QRegion(places.boundingRect().adjusted(-2, -2, 2, 2)), QRegion());
    EXPECT_TRUE(painted.seen.contains(form.pixelsFromUser(120, 0.0).toPoint())) << "between the beads";
}

} // namespace
