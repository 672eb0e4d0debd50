// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveScreen.h"
#include "FindControl.h"
#include "Locales.h"
#include "RecordingNavigator.h"
#include "ShownOnScreen.h"
#include "core/Playback.h"
#include "ui/BeadArray.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Shared fixture: each test gets a fresh ProgramState, a navigator that records the calls it
// receives, and a wave screen bound to both, so no run exists until a test clicks Start. The
// members must stay in this order, because screen is built last and takes state and navigator by
// reference.
class WaveScreenTest : public ::testing::Test {
protected:
    // The program shows the wave screen at start, before any button.
    void SetUp() override { screen.show(); }

    template <typename Control>
    Control& control(const char* name)
    {
        // Finds a child of the screen by its object name and control type, so tests can reach
        // controls by their form names ("Command1", "Text1", "lamdaval").
        return findControl<Control>(screen, name);
    }

    void clickStart() { control<QPushButton>("Command1").click(); }

    // The height a bead is centred on: Top - Height / 2 with y upwards.
    double beadHeight(int i) { return beads().top(i) - beads().height(i) / 2; }
    // Horizontal centre of a bead, Left + Width / 2. After Start, bead i is centred at 5 * i user
    // units, so bead 27 is at 135.
    double beadX(int i) { return beads().left(i) + beads().width(i) / 2; }
    ui::BeadArray& beads() { return *screen.beads(); }
    // Reads the row the playback will show next, not the timer's state. Each tick advances two
    // rows, so it reads 2 after the first tick.
    int nextRow() const { return screen.runPlayback().nextRow(); }

    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
};

// Before Start the screen is at its design size: 4680 twips at 15 twips per pixel gives 312
// pixels. There are 55 beads, one for each node 0..54, and the timer has interval 0 and does not
// tick.
TEST_F(WaveScreenTest, WaitsAtItsDesignSizeWithTheDesignTexts)
{
    EXPECT_EQ(screen.objectName(), "ypervola");
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Κυματική εξίσωση"));
    EXPECT_EQ(screen.width(), 312); // 4680 twips
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "Text1");
    EXPECT_TRUE(control<QRadioButton>("stathero").isChecked());
    EXPECT_FALSE(control<QRadioButton>("elefthero").isChecked());
    EXPECT_FALSE(control<QScrollBar>("lamdaval").isVisibleTo(&screen));
    EXPECT_EQ(screen.runTimer().interval(), 0);
    EXPECT_FALSE(screen.runTimer().isTicking());
    EXPECT_EQ(beads().count(), 55);
    EXPECT_EQ(beads().at(0).leftTwips, 960);
    EXPECT_EQ(beads().at(0).topTwips, 4080);
    EXPECT_EQ(beads().at(54).leftTwips, 0);
}

// Start fills the screen with a user scale 280 wide and −0.92 high (the minus sign puts y
// upwards). Bead 54 then sits at 5 × 54 = 270, which leaves 10, two bead spacings, to the right
// edge.
TEST_F(WaveScreenTest, StartFillsTheScreenAndLaysTheBeadsOnTheRestLine)
{
    clickStart();

    EXPECT_EQ(screen.outerWidthTwips(), screen.screenWidthTwips());
    EXPECT_EQ(screen.outerHeightTwips(), screen.screenHeightTwips());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_DOUBLE_EQ(screen.userWidth(), 280);
    EXPECT_DOUBLE_EQ(screen.userHeight(), -0.92);
    for (const int i : {0, 27, 54}) {
        EXPECT_NEAR(beadX(i), 5.0 * i, 1e-9) << "bead " << i;
        EXPECT_NEAR(beadHeight(i), 0.0, 1e-12) << "bead " << i;
    }
    EXPECT_NEAR(screen.userWidth() - beadX(54), 2 * wave::WaveScreen::beadSpacing, 1e-9)
        << "the string ends two spacings before the right edge";
    EXPECT_TRUE(screen.runTimer().isTicking());
    EXPECT_EQ(screen.runTimer().objectName(), "Timer1");
    EXPECT_EQ(screen.runTimer().interval(), 2);
    EXPECT_EQ(nextRow(), 0);
    EXPECT_EQ(state->lastNode, 54);
    EXPECT_DOUBLE_EQ(state->lambda, 0.3);
    EXPECT_DOUBLE_EQ(state->dt, 0.6);
    EXPECT_EQ(state->dx, 1);
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "Text1") << "the check does nothing at frame 0";
}

// The first tick moves only the last bead, to −0.004. Ticks for rows 2, 4, …, 498 follow, 250
// ticks in all, and after row 498 the next row is 500 and the timer is off. This holds only if
// every tick advances two rows.
TEST_F(WaveScreenTest, TicksShowEverySecondRowAndStopAfterRow498)
{
    clickStart();

    screen.showNextFrame();
    for (int i = 0; i < 54; ++i) {
        ASSERT_NEAR(beadHeight(i), 0.0, 1e-12) << "bead " << i;
    }
    EXPECT_NEAR(beadHeight(54), -0.004, 1e-12);
    EXPECT_EQ(nextRow(), 2);

    for (int row = 2; row <= 498; row += 2) {
        ASSERT_TRUE(screen.runTimer().isTicking()) << "row " << row;
        screen.showNextFrame();
        for (const int i : {0, 1, 27, 53, 54}) {
            ASSERT_NEAR(beadHeight(i), state->waveTable(i, row), 1e-12) << "bead " << i << ", row " << row;
        }
    }
    EXPECT_EQ(nextRow(), 500);
    EXPECT_FALSE(screen.runTimer().isEnabled());
    EXPECT_FALSE(screen.runTimer().isTicking());
}

// The read-out keeps "Text1" at frame 0 and first shows node 1 at the second tick, for row 2, with
// two decimals. "sta=-1" marks the fixed end.
TEST_F(WaveScreenTest, ReadOutShowsNodeOneAndTheEndChoiceFromTheSecondTick)
{
    clickStart();
    screen.showNextFrame();
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "Text1");

    screen.showNextFrame();
    const QString expected = localized(QStringLiteral("u1(0)=%1sta=-1").arg(state->waveTable(1, 2), 0, 'f', 2));
    EXPECT_EQ(control<QLineEdit>("Text1").text(), expected);

    // The other end, chosen while the animation runs, shows in the read-out
    // at the next tick, while the beads stay on the table already computed.
    control<QRadioButton>("elefthero").click();
    EXPECT_FALSE(control<QRadioButton>("stathero").isChecked());
    screen.showNextFrame();
    EXPECT_TRUE(control<QLineEdit>("Text1").text().endsWith("sta=0"));
    EXPECT_EQ(state->waveTable(0, 300), 0.0) << "the fixed-end table stays until the next start";
}

// What the ticks' repaints leave on the screen is what one repaint of the
// whole window paints: each tick repaints every place a bead left or
// reached, at any zoom and in the projector's view.
TEST_F(WaveScreenTest, TicksLeaveOnTheScreenWhatAWholeRepaintPaints)
{
    // One viewing condition: a window zoom and whether the projector's view is on.
    struct Look {
        double zoom;
        bool projector;
    };
    for (const Look look : {Look{1.0, false}, Look{2.0, false}, Look{1.0, true}}) {
        ui::zoomWindow(screen, look.zoom);
        ui::showInProjectorView(screen, look.projector);
        clickStart();
        // The timer is switched off so that only the loop below advances frames. Otherwise ticks
        // could fire while the repaints are compared.
        screen.runTimer().setEnabled(false);
        ASSERT_TRUE(showExposed(screen));
        for (int tick = 1; tick <= 250; ++tick) {
            screen.showNextFrame();
            paintPendingUpdates(screen);
            // The picture is compared every 25 ticks: 250 ticks make 10 comparisons for each look,
            // covering the whole run.
            if (tick % 25 == 0) {
                ASSERT_TRUE(shownOnScreen(screen) == paintedWhole(screen))
                    << "tick " << tick << ", zoom " << look.zoom << ", projector " << look.projector;
            }
        }
    }
}

// After a finished run nextRow is 500. The second Start checks that row on the new table before it
// resets to row 0, so the read-out shows u1 at row 500 at once.
TEST_F(WaveScreenTest, StartAfterAFinishedRunShowsTheReadOutForRow500AtOnce)
{
    clickStart();
    while (screen.runTimer().isTicking()) {
        screen.showNextFrame();
    }
    control<QLineEdit>("Text1").setText("Text1");

    clickStart();

    // The check ran on the new table with frameIndex still at 500; at
    // frame 0 it would have left "Text1".
    const double nodeOneAt500 = state->waveTable(1, 500);
    EXPECT_EQ(control<QLineEdit>("Text1").text(),
              localized(QStringLiteral("u1(0)=%1sta=-1").arg(nodeOneAt500, 0, 'f', 2)));
    EXPECT_EQ(nextRow(), 0);
    EXPECT_TRUE(screen.runTimer().isTicking());
}

// With the free end chosen before Start, node 0 moves: at row 234 it is near 0.37, where a fixed
// end would keep it at 0.
TEST_F(WaveScreenTest, FreeEndChosenBeforeStartMovesNodeZero)
{
    control<QRadioButton>("elefthero").click();
    clickStart();
    EXPECT_NEAR(state->waveTable(0, 234), 0.37, 0.01);
}

// The hidden bar at its end makes lambda 1, where the check has no
// estimate: the run goes on writing the read-out from the table, and the
// spare column receives nothing that is not a number.
TEST_F(WaveScreenTest, HiddenLambdaBarAtItsEndKeepsTheReadOutAndTheTableFinite)
{
    // Bar value 10 gives lambda 1.0, the bar's value divided by 10 (7 gives 0.7 below). Five ticks
    // show rows 0 to 8, so the read-out comes from row 8. Column 55, one past lastNode 54, is
    // checked over rows 0..10.
    clickStart();
    control<QScrollBar>("lamdaval").setValue(10);
    ASSERT_DOUBLE_EQ(state->lambda, 1.0);
    for (int tick = 0; tick < 5; ++tick) {
        screen.showNextFrame();
    }
    EXPECT_EQ(control<QLineEdit>("Text1").text(),
              localized(QStringLiteral("u1(0)=%1sta=-1").arg(state->waveTable(1, 8), 0, 'f', 2)));
    for (int t = 0; t <= 10; ++t) {
        EXPECT_TRUE(std::isfinite(state->waveTable(55, t))) << "row " << t;
    }
}

// Moving the hidden bar changes lambda at once, but Start sets it back to 0.3 whatever the bar
// shows.
TEST_F(WaveScreenTest, HiddenLambdaBarSetsTheCourantNumberWhichStartResets)
{
    control<QScrollBar>("lamdaval").setValue(7);
    EXPECT_DOUBLE_EQ(state->lambda, 0.7);
    clickStart();
    EXPECT_DOUBLE_EQ(state->lambda, 0.3);
}

// Pairs a button's object name with the exact string the navigator should record when that button
// is clicked.
struct NavigationCase {
    const char* button;
    const char* call;
};

class WaveNavigation : public WaveScreenTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(WaveNavigation, ButtonAsksTheProgram)
{
    control<QPushButton>(GetParam().button).click();
    // Exactly one call is required, so a button that asks the program twice fails here.
    ASSERT_EQ(navigator.calls.size(), 1U);
    EXPECT_EQ(navigator.calls.front(), GetParam().call);
}

// The button name becomes each instance's test name, so names must be unique identifiers, as
// "Command2" to "Command5" are.
INSTANTIATE_TEST_SUITE_P(Buttons, WaveNavigation,
                         ::testing::Values(NavigationCase{"Command2", "openLesson elliptic"},
                                           NavigationCase{"Command3", "endProgram"},
                                           NavigationCase{"Command4", "openLesson twomedia"},
                                           NavigationCase{"Command5", "openLesson intro"}),
                         [](const auto& testCase) { return std::string(testCase.param.button); });

// The elliptic button stops the timer on the frame already shown. After one tick nextRow stays 2,
// and no further rows are shown.
TEST_F(WaveScreenTest, EllipticButtonStopsTheAnimationWhereItIs)
{
    clickStart();
    screen.showNextFrame();
    control<QPushButton>("Command2").click();
    EXPECT_FALSE(screen.runTimer().isTicking());
    EXPECT_EQ(nextRow(), 2);
}

// Only Command4 and Command5 are clicked here; after each click the timer is still ticking.
TEST_F(WaveScreenTest, OtherButtonsLeaveTheAnimationRunning)
{
    clickStart();
    for (const char* button : {"Command4", "Command5"}) {
        control<QPushButton>(button).click();
        EXPECT_TRUE(screen.runTimer().isTicking()) << button;
    }
}

} // namespace
