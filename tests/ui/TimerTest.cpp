// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the state table: the interval and enabled flag the test sets, and whether the timer
// should then be ticking.
struct TimerCase {
    const char* name;
    bool enabled;
    int interval;
    bool ticking;
};

class TimerState : public ::testing::TestWithParam<TimerCase> {};

// The interval is set before the enabled flag, and the two are read back unchanged, so neither
// setter alters the other's value. Only "EnabledWithInterval" (true, 2) should tick; an interval
// of 0 keeps an enabled timer idle.
TEST_P(TimerState, TicksOnlyWhenEnabledWithAnIntervalAboveZero)
{
    ui::Timer timer("Timer1", nullptr);
    timer.setInterval(GetParam().interval);
    timer.setEnabled(GetParam().enabled);
    EXPECT_EQ(timer.isTicking(), GetParam().ticking);
    EXPECT_EQ(timer.interval(), GetParam().interval);
    EXPECT_EQ(timer.isEnabled(), GetParam().enabled);
}

// The name generator turns each case's name into the test's suffix, so names must be unique and
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, TimerState,
                         ::testing::Values(TimerCase{"EnabledWithoutInterval", true, 0, false},
                                           TimerCase{"EnabledWithInterval", true, 2, true},
                                           TimerCase{"DisabledWithInterval", false, 2, false},
                                           TimerCase{"DisabledWithoutInterval", false, 0, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Timer, StartsEnabledAndRunsItsHandlerOnEachTick)
{
    ui::Timer timer("Timer2", nullptr);
    EXPECT_TRUE(timer.isEnabled());
    int ticks = 0;
    QEventLoop loop;
    // The handler stops the timer itself on the third tick and ends the loop; without that,
    // loop.exec() would never return.
    timer.onTick([&] {
        if (++ticks == 3) {
            timer.setEnabled(false);
            loop.quit();
        }
    });
    // The timer is already enabled from construction, so giving it an interval starts the ticks
    // that the loop waits for.
    timer.setInterval(1);
    loop.exec();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isTicking());
}

TEST(Timer, ATickThatArrivesDuringTheHandlerIsDropped)
{
    ui::Timer timer("Timer1", nullptr);
    int entered = 0;
    // depth counts handler calls running at once; deepest records the most there ever were.
    int depth = 0;
    int deepest = 0;
    QEventLoop outer;
    timer.onTick([&] {
        ++entered;
        ++depth;
        deepest = std::max(deepest, depth);
        if (entered == 1) {
            // A handler that waits in a nested event loop, as a modal
            // message box does, while further ticks fall due.
            QEventLoop nested;
            // The nested loop runs for 100 ms, many periods at interval 1, so ticks fall due while
            // the first call is still inside the handler.
            QTimer::singleShot(100, &nested, &QEventLoop::quit);
            nested.exec();
            timer.setEnabled(false);
            outer.quit();
        }
        --depth;
    });
    timer.setInterval(1);
    outer.exec();
    // A deepest of 1 shows that no tick entered the handler while the first call was still
    // running.
    EXPECT_EQ(deepest, 1);
}

} // namespace

namespace {

struct PeriodCase {
    const char* name;
    int interval;
    double speed;
    int periodMs;
};

class TimerPeriod : public ::testing::TestWithParam<PeriodCase> {};

// At speed 1 the period is the interval, but never below one refresh of
// 16 ms; a speed divides that period, so that at 2 two ticks fit in one
// refresh and at 1/8 a tick comes every eighth refresh.
TEST_P(TimerPeriod, IsTheIntervalOrOneRefreshDividedByTheSpeed)
{
    ui::Timer timer("Timer1", nullptr);
    timer.setInterval(GetParam().interval);
    timer.setSpeed(GetParam().speed);
    // For example, interval 2 at speed 2 gives max(2, 16) / 2 = 8; interval 25 at speed 0.5 gives
    // 25 / 0.5 = 50; interval 2 at speed 0.125 gives 16 / 0.125 = 128.
    EXPECT_EQ(timer.periodMs(), GetParam().periodMs);
    EXPECT_EQ(timer.interval(), GetParam().interval) << "the speed leaves the interval alone";
    EXPECT_TRUE(timer.isTicking());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerPeriod,
                         ::testing::Values(PeriodCase{"ShortIntervalAtOwnPace", 2, 1.0, 16},
                                           PeriodCase{"LongIntervalAtOwnPace", 40, 1.0, 40},
                                           PeriodCase{"ShortIntervalDoubled", 2, 2.0, 8},
                                           PeriodCase{"LongIntervalDoubled", 40, 2.0, 20},
                                           PeriodCase{"ShortIntervalAtAnEighth", 2, 0.125, 128},
                                           PeriodCase{"OddIntervalAtAHalf", 25, 0.5, 50}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Timer, ASpeedThatIsNotAboveZeroIsIgnored)
{
    ui::Timer timer("Timer1", nullptr);
    timer.setInterval(2);
    // Both 0 and a negative speed leave the speed at 1, so the period stays at the 16 ms floor for
    // interval 2.
    for (const double speed : {0.0, -1.0}) {
        timer.setSpeed(speed);
        EXPECT_EQ(timer.speed(), 1.0);
        EXPECT_EQ(timer.periodMs(), 16);
    }
}

} // namespace
