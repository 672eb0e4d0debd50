// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NamedRows.h"
#include "ShownOnScreen.h"
#include "TwoMediaScreenFixture.h"

#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The screen set up as the program shows it, ready for "ΞΕΚΙΝΑ".
class TwoMediaAnimationTest : public TwoMediaScreenTest {
protected:
    void SetUp() override
    {
        TwoMediaScreenTest::SetUp();
        open();
        screen->setUpTwoMedia();
    }
};

struct EndChoice {
    const char* name;
    const char* option;
    bool writesReadout;
};

class TwoMediaStart : public TwoMediaAnimationTest, public ::testing::WithParamInterface<EndChoice> {};

// "ΞΕΚΙΝΑ" computes, starts Timer2 from row 0 with the interval of
// rythmisidt; only the fixed end writes the read-out line.
TEST_P(TwoMediaStart, StartsThePlaybackAndWritesTheReadoutOnlyForAFixedEnd)
{
    screen->findChild<QRadioButton*>(QString::fromLatin1(GetParam().option))->click();
    // A run already under way, so that the restart shows.
    screen->startPulse();
    for (int tick = 0; tick < 40; ++tick) {
        screen->showNextPulseFrame();
    }
    ASSERT_EQ(screen->pulsePlayback().nextRow(), 40);
    screen->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("before"));
    bar("rythmisidt").setValue(3);

    screen->findChild<QPushButton*>("Command2")->click();

    EXPECT_EQ(shown("Text1"), GetParam().writesReadout
                                  ? localized(QStringLiteral("A1/A0 =-0.42 B1/A0 = 0.58A0 = 2.52A1 =-1.06 B1=1.46"))
                                  : QStringLiteral("before"));
    EXPECT_EQ(screen->pulsePlayback().nextRow(), 0);
    EXPECT_TRUE(screen->pulseTimer().isEnabled());
    EXPECT_EQ(screen->pulseTimer().interval(), 3);
    EXPECT_TRUE(screen->pulseTimer().isTicking());
    screen->showNextPulseFrame();
    EXPECT_EQ(screen->pulsePlayback().shownRow(), 0);
    EXPECT_EQ(screen->pulsePlayback().nextRow(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ends, TwoMediaStart,
                         ::testing::Values(EndChoice{"FixedEnd", "stathero1", true},
                                           EndChoice{"FreeEnd", "elefthero1", false}),
                         CaseName{});

TEST_F(TwoMediaAnimationTest, OptionButtonsAreOneGroup)
{
    screen->findChild<QRadioButton*>("elefthero1")->click();
    EXPECT_FALSE(screen->findChild<QRadioButton*>("stathero1")->isChecked());
}

// The first tick places every bead, even one that stands elsewhere: beads
// 0..59 on 0 and bead 60 on -A/50.
TEST_F(TwoMediaAnimationTest, FirstTickPlacesEveryBeadOnRowZero)
{
    screen->startPulse();
    screen->beads().centre(5, screen->beads().left(5) + screen->beads().width(5) / 2, 0.3);

    screen->showNextPulseFrame();

    for (int i = 0; i <= 59; ++i) {
        EXPECT_NEAR(centreOf(i), 0.0, 1e-12) << "bead " << i;
    }
    EXPECT_NEAR(centreOf(60), -0.0024, 1e-9);
    EXPECT_EQ(screen->pulsePlayback().nextRow(), 1);
}

struct Change {
    const char* name;
    double previousRow;
    double shownRow;
    bool moves;
};

class TwoMediaMoveThreshold : public TwoMediaAnimationTest, public ::testing::WithParamInterface<Change> {};

// After the first tick, a bead moves only when its height changed by at
// least 0.0005 from the row before the one shown.
TEST_P(TwoMediaMoveThreshold, DecidesWhetherABeadMoves)
{
    constexpr int bead = 10;
    constexpr double before = -0.1;
    bar("rythmisidt").setValue(7);
    screen->startPulse();
    screen->showNextPulseFrame();
    screen->beads().setTop(bead, before + screen->beads().height(bead) / 2);
    state->pulseTable(bead, 6) = GetParam().previousRow;
    state->pulseTable(bead, 7) = GetParam().shownRow;

    screen->showNextPulseFrame();
    ASSERT_EQ(screen->pulsePlayback().shownRow(), 7);

    EXPECT_NEAR(centreOf(bead), GetParam().moves ? GetParam().shownRow : before, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Changes, TwoMediaMoveThreshold,
                         ::testing::Values(Change{"NoChange", 0.02, 0.02, false},
                                           Change{"BelowThreshold", 0.0, 0.0004, false},
                                           Change{"AtThreshold", 0.0, 0.0005, true},
                                           Change{"Downwards", 0.02, 0.01, true}),
                         CaseName{});

// With interval 3 the rows shown are 0, 3, 6, ...; row 3 is compared with
// row 2, not with row 0, so a bead whose last one-row change is small stays
// although it moved more since the row shown before.
TEST_F(TwoMediaAnimationTest, LongerIntervalsStillCompareWithTheRowBefore)
{
    constexpr int bead = 20;
    bar("rythmisidt").setValue(3);
    screen->startPulse();
    screen->showNextPulseFrame();
    ASSERT_NEAR(centreOf(bead), 0.0, 1e-12);
    state->pulseTable(bead, 2) = 0.05;
    state->pulseTable(bead, 3) = 0.05;

    screen->showNextPulseFrame();

    EXPECT_NEAR(centreOf(bead), 0.0, 1e-12);
    EXPECT_EQ(screen->pulsePlayback().nextRow(), 6);
}

struct LastRows {
    const char* name;
    int interval;
    int lastShownRow;
};

class TwoMediaPlaybackEnd : public TwoMediaAnimationTest, public ::testing::WithParamInterface<LastRows> {};

// The tables end at row 1501: the tick that would show a later row stops
// Timer2 instead, and the beads keep the last row shown.
TEST_P(TwoMediaPlaybackEnd, StopsAfterTheLastComputedRow)
{
    constexpr int bead = 10;
    const int last = GetParam().lastShownRow;
    bar("rythmisidt").setValue(GetParam().interval);
    screen->startPulse();
    state->pulseTable(bead, last) = 0.05;
    while (screen->pulsePlayback().nextRow() < last) {
        screen->showNextPulseFrame();
    }
    ASSERT_EQ(screen->pulsePlayback().nextRow(), last);

    screen->showNextPulseFrame();
    EXPECT_TRUE(screen->pulseTimer().isEnabled());
    EXPECT_NEAR(centreOf(bead), 0.05, 1e-12);

    screen->showNextPulseFrame();
    EXPECT_FALSE(screen->pulseTimer().isEnabled());
    EXPECT_EQ(screen->pulsePlayback().nextRow(), last + GetParam().interval);
    EXPECT_NEAR(centreOf(bead), 0.05, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Intervals, TwoMediaPlaybackEnd,
                         ::testing::Values(LastRows{"EveryRow", 1, 1501}, LastRows{"EveryTenthRow", 10, 1500}),
                         CaseName{});

TEST_F(TwoMediaAnimationTest, StopOnlyStopsTheTicks)
{
    screen->startPulse();
    for (int tick = 0; tick < 100; ++tick) {
        screen->showNextPulseFrame();
    }
    const double place = centreOf(60);

    screen->findChild<QPushButton*>("Command3")->click();

    EXPECT_FALSE(screen->pulseTimer().isEnabled());
    EXPECT_FALSE(screen->pulseTimer().isTicking());
    EXPECT_EQ(screen->pulsePlayback().nextRow(), 100);
    EXPECT_EQ(centreOf(60), place);
}

// What the pulse's ticks and the time bar's jumps leave on the screen is
// what one repaint of the whole window paints: each repaints every place a
// bead left or reached, at any zoom and in the projector's view.
TEST_F(TwoMediaAnimationTest, TicksAndJumpsLeaveOnTheScreenWhatAWholeRepaintPaints)
{
    struct Look {
        double zoom;
        bool projector;
    };
    for (const Look look : {Look{1.0, false}, Look{2.0, false}, Look{1.0, true}}) {
        ui::zoomWindow(*screen, look.zoom);
        ui::showInProjectorView(*screen, look.projector);
        screen->startPulse();
        screen->pulseTimer().setEnabled(false);
        ASSERT_TRUE(showExposed(*screen));
        const auto expectWholeOnScreen = [&](const char* after, int row) {
            ASSERT_TRUE(shownOnScreen(*screen) == paintedWhole(*screen))
                << after << " row " << row << ", zoom " << look.zoom << ", projector " << look.projector;
        };
        for (int tick = 0; tick <= 1500; ++tick) {
            screen->showNextPulseFrame();
            paintPendingUpdates(*screen);
            if (tick % 150 == 0) {
                expectWholeOnScreen("tick to", tick);
            }
        }
        for (const int row : {700, 300, 1200}) {
            screen->pulseDriver().seek(row);
            paintPendingUpdates(*screen);
            expectWholeOnScreen("jump to", row);
        }
    }
}

// Fifty lines 1/50 of the height apart above the rest line and fifty below;
// the window shows those up to 0.62 above (33) and down to -0.3 below (16).
TEST_F(TwoMediaAnimationTest, TickDrawsTheReferenceLines)
{
    screen->startPulse();
    screen->showNextPulseFrame();
    screen->showNextPulseFrame();

    const QImage& drawing = screen->drawing();
    ASSERT_FALSE(drawing.isNull());
    const int column = screen->width() / 2;
    int blackRows = 0;
    for (int y = 0; y < screen->height(); ++y) {
        if (drawing.pixelColor(column, y) == QColor(0, 0, 0)) {
            ++blackRows;
        }
    }
    EXPECT_EQ(blackRows, 33 + 16);
}

TEST_F(TwoMediaAnimationTest, HiddenStartPlaysTheNumericalTableEveryFifthRow)
{
    // A run already under way, so that the restart shows.
    screen->startNumericalPlayback();
    for (int tick = 0; tick < 10; ++tick) {
        screen->showNextNumericalFrame();
    }
    ASSERT_EQ(screen->numericalPlayback().nextRow(), 50);
    bar("cmeso1").setValue(6);
    screen->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("before"));

    screen->startNumericalPlayback();

    EXPECT_EQ(shown("Label1"), localized(QStringLiteral("c1= 0.06")));
    EXPECT_EQ(shown("Text1"), QStringLiteral("before"));
    EXPECT_TRUE(screen->numericalTimer().isTicking());
    EXPECT_EQ(screen->numericalTimer().interval(), 5);
    EXPECT_EQ(screen->numericalPlayback().nextRow(), 0);

    // Row 0: node 60 holds -A/50 from the drive, the others 0.
    screen->showNextNumericalFrame();
    EXPECT_NEAR(centreOf(60), -0.0024, 1e-9);
    EXPECT_NEAR(centreOf(30), 0.0, 1e-12);
    // Row 5: node 60 holds 4A/50.
    screen->showNextNumericalFrame();
    EXPECT_NEAR(centreOf(60), 0.0096, 1e-9);
    EXPECT_EQ(screen->numericalPlayback().nextRow(), 10);
}

TEST_F(TwoMediaAnimationTest, NumericalPlaybackStopsAfterTwoHundredTicks)
{
    screen->startNumericalPlayback();
    const kymata::Table before = state->twoMediaTable;
    for (int tick = 1; tick <= 200; ++tick) {
        ASSERT_TRUE(screen->numericalTimer().isEnabled()) << "tick " << tick;
        screen->showNextNumericalFrame();
    }
    EXPECT_FALSE(screen->numericalTimer().isEnabled());
    EXPECT_EQ(screen->numericalPlayback().nextRow(), 1000);
    for (const int i : {0, 30, 45, 59, 60}) {
        EXPECT_NEAR(centreOf(i), state->twoMediaTable(i, 995), 1e-12) << "bead " << i;
    }
    for (int t = 0; t <= 2501; t += 7) {
        for (int x = 0; x <= 60; ++x) {
            ASSERT_EQ(state->twoMediaTable(x, t), before(x, t)) << "node " << x << ", row " << t;
        }
    }
}

// Both timers move the same beads; the last tick wins.
TEST_F(TwoMediaAnimationTest, BothPlaybacksLeaveABeadWhereTheLastTickPutIt)
{
    screen->startPulse();
    screen->startNumericalPlayback();
    state->pulseTable(20, 0) = 0.05;
    screen->showNextNumericalFrame();
    screen->showNextPulseFrame();
    EXPECT_NEAR(centreOf(20), 0.05, 1e-12);
    screen->showNextNumericalFrame();
    EXPECT_NEAR(centreOf(20), state->twoMediaTable(20, 5), 1e-12);
}

// Speeds of 2 make the numerical run pass the range of a double near row
// 277; the beads showing such rows stay where they were, and the screen
// still paints.
TEST_F(TwoMediaAnimationTest, UnboundedNumericalRunLeavesBeadsInPlace)
{
    bar("cmeso1").setValue(200);
    bar("cmesso2").setValue(200);
    screen->startNumericalPlayback();
    ASSERT_FALSE(std::isfinite(state->twoMediaTable(30, 995)));

    for (int tick = 0; tick < 200; ++tick) {
        screen->showNextNumericalFrame();
    }

    for (int i = 0; i <= 60; ++i) {
        EXPECT_TRUE(std::isfinite(screen->beads().top(i))) << "bead " << i;
    }
    // Bead 0 is still painted, red, where it stands.
    const QImage picture = screen->grab().toImage();
    EXPECT_EQ(picture.pixelColor(screen->beads().pixelRect(0).center().toPoint()), QColor(255, 0, 0));
}

class TwoMediaNonFinite : public TwoMediaAnimationTest, public ::testing::WithParamInterface<double> {};

// A value that is not a number never reaches a bead: both playbacks leave
// the bead where it stood.
TEST_P(TwoMediaNonFinite, LeavesTheBeadWhereItStood)
{
    constexpr int bead = 10;
    screen->startPulse();
    screen->startNumericalPlayback();
    screen->showNextPulseFrame();
    screen->showNextNumericalFrame();
    const double top = screen->beads().top(bead);
    state->pulseTable(bead, 1) = GetParam();
    state->twoMediaTable(bead, 5) = GetParam();

    screen->showNextPulseFrame();
    EXPECT_EQ(screen->beads().top(bead), top);
    screen->showNextNumericalFrame();
    EXPECT_EQ(screen->beads().top(bead), top);
    // It is still painted, red, where it stands.
    const QImage picture = screen->grab().toImage();
    EXPECT_EQ(picture.pixelColor(screen->beads().pixelRect(bead).center().toPoint()), QColor(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Values, TwoMediaNonFinite,
                         ::testing::Values(std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()),
                         [](const auto& value) {
                             return std::isnan(value.param) ? "NaN" : (value.param > 0 ? "Infinity" : "MinusInfinity");
                         });

// The measured ratios wait for the run to pass the pulses they describe,
// then stand beside the theory: A1/A0 = -0.42 and B1/A0 = 0.58 for the
// defaults, the measured values with the same sign.
TEST_F(TwoMediaAnimationTest, MeasuredRatiosAppearOnceTheRunHasPassedThePulses)
{
    screen->startPulse();
    screen->showNextPulseFrame();
    const QString waiting = shown("measuredRatios");
    EXPECT_EQ(waiting.count(QStringLiteral("όταν περάσει ο παλμός")), 2) << waiting.toStdString();

    while (screen->pulseTimer().isEnabled()) {
        screen->showNextPulseFrame();
    }
    const QStringList lines = shown("measuredRatios").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Μέτρηση A1/A0 = -0") + QLocale().decimalPoint()))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(localized(QStringLiteral("θεωρία -0.42 · διαφορά ")))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Μέτρηση B1/A0 = 0") + QLocale().decimalPoint()))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(localized(QStringLiteral("θεωρία 0.58 · διαφορά ")))) << lines[1].toStdString();
}

// A pulse too long for its medium gives no number, and says so.
TEST_F(TwoMediaAnimationTest, NoCleanWindowSaysSoInsteadOfANumber)
{
    bar("cmesso2").setValue(200);
    bar("evros").setValue(45);
    screen->startPulse();
    screen->showNextPulseFrame();
    EXPECT_EQ(shown("measuredRatios").count(QStringLiteral("καμία, οι παλμοί δεν χωρίζουν καθαρά")), 2);
}

} // namespace
