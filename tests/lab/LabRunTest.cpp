// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A live run and its history: bounded to the last 30 s, scrubbed without
// recomputing, and going on from an earlier frame exactly as from that
// state.

#include "lab/LabRun.h"
#include "LabStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace labtest;
using kymata::lab::Frame;
using kymata::lab::History;
using kymata::lab::LabRun;

LabSettings oscillating(int segments)
{
    LabSettings s = pulseString(1.0, 0.25, RightEnd::Free, 1.0, segments);
    s.drive = Drive::Oscillator;
    s.frequency = 1.3;
    s.amplitude = 0.02;
    s.damping = 0.3;
    s.seconds = 600;
    return s;
}

// Frames every 16 ms from 0; a frame holds the state of the last step at
// or before its time.
TEST(LabRun, FramesAreSixteenMillisecondsApartAndHoldTheirStep)
{
    LabRun run(oscillating(100)); // dt = 5 ms
    const Frame& frame = run.frameAt(1000);
    EXPECT_EQ(frame.row, 992);
    EXPECT_EQ(frame.state.step, 198); // 0.992 s / 5 ms, floored
    EXPECT_EQ(run.history().frames().size(), 63U);
    // A row between two frames shows the frame below it.
    EXPECT_EQ(run.frameAt(500).row, 496);
}

// At N = 400 the history never holds more than 31 s of frames nor more
// than its stated bound, about 12.4 MB.
TEST(LabRun, HistoryKeepsTheLastThirtySecondsWithinItsBound)
{
    LabRun run(oscillating(400));
    std::size_t largest = 0;
    for (int row = 0; row <= 75000; row += 5000) {
        run.frameAt(row);
        largest = std::max(largest, run.history().bytes());
        const int span = run.history().newestRow() - run.history().oldestRow();
        EXPECT_LE(span, History::keptRows + History::slackRows);
    }
    EXPECT_GE(run.history().newestRow() - run.history().oldestRow(), History::keptRows);
    EXPECT_LE(largest, History::boundBytes(400));
    EXPECT_LT(History::boundBytes(400), 13'000'000U);
    EXPECT_GT(History::boundBytes(400), 12'000'000U);
    // Rows older than the history show its oldest frame.
    EXPECT_EQ(run.frameAt(0).row, run.history().oldestRow());
}

// Scrubbing back shows the stored frame; playing on from it drops the later
// frames and recomputes them exactly as before when nothing changed, and
// differently once the student does something there.
TEST(LabRun, GoingOnFromAnEarlierFrameContinuesFromItsState)
{
    LabRun run(oscillating(100));
    const std::vector<double> firstPass = run.frameAt(8000).state.now;
    const std::vector<double> atThree = run.frameAt(3008).state.now;

    run.continueFrom(3000); // the frame at 2992
    EXPECT_EQ(run.history().newestRow(), 2992);
    EXPECT_EQ(run.scheme().state().step, run.frameAt(2992).state.step);
    EXPECT_EQ(run.frameAt(8000).state.now, firstPass);
    EXPECT_EQ(run.frameAt(3008).state.now, atThree);

    run.continueFrom(3008);
    run.change([](kymata::lab::StringScheme& scheme) {
        LabSettings s = scheme.settings();
        s.drive = Drive::Pulse;
        scheme.changeSettings(s);
        scheme.startPulse();
    });
    EXPECT_NE(run.frameAt(8000).state.now, firstPass);
    // The change is part of the frame it was made at: going back to that
    // frame keeps the pulse.
    run.continueFrom(3008);
    EXPECT_TRUE(run.frameAt(3008).state.pulseStart.has_value());
}

// A run that turns unstable ends at its last finite frame, which the
// frames after it show.
TEST(LabRun, AnUnstableRunEndsAtItsLastGoodFrame)
{
    LabSettings s = pulseString(1.0, 0.25, RightEnd::Fixed, 1.2, 100);
    LabRun run(s);
    const Frame& frame = run.frameAt(run.lastRow());
    ASSERT_TRUE(run.stopped().has_value());
    EXPECT_LT(frame.row, run.lastRow());
    EXPECT_EQ(frame.row, run.history().newestRow());
    for (const double y : frame.state.now) {
        EXPECT_TRUE(std::isfinite(y));
    }
}

// The probes' speed is part of the state: going back before the front
// passed the second probe takes its reading back too.
TEST(LabRun, TheMeasuredSpeedFollowsTheFrameOnScreen)
{
    LabRun run(pulseString(1.0, 0.25, RightEnd::Absorbing, 1.0, 100));
    run.change([](kymata::lab::StringScheme& scheme) { scheme.watchProbes(20, 60); });
    const double dx = run.grid().dx;
    EXPECT_NEAR(run.frameAt(800).state.meter.speed(dx).value_or(0.0), 2.0, 0.02);
    EXPECT_FALSE(run.frameAt(240).state.meter.speed(dx).has_value());
}

// Probes chosen during a pulse run (c = 2 m/s, nodes 60 and 20, 60 and
// 20 cm from the drive): before the front reaches the nearer one they time
// this pulse; after it they read nothing, not even the pulse a fixed or
// free end sends back, until the next pulse. With an absorbing end, which
// leaves no earlier pulse to cross the new one, they then time that one.
// Every speed is c = sqrt(T / mu).
TEST(LabRun, ProbesChosenAfterTheFrontPassedWaitForTheNextPulse)
{
    struct Case {
        RightEnd end;
        int chosenAt; // row, ms
        bool waits;
    };
    const Case cases[] = {{RightEnd::Absorbing, 48, false},
                          {RightEnd::Absorbing, 400, true},
                          {RightEnd::Absorbing, 2000, true},
                          {RightEnd::Fixed, 400, true},
                          {RightEnd::Free, 800, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kymata::lab::nameOf(c.end)) + " at " + std::to_string(c.chosenAt));
        LabRun run(pulseString(1.0, 0.25, c.end, 1.0, 100));
        const double dx = run.grid().dx;
        run.frameAt(c.chosenAt);
        run.change([](kymata::lab::StringScheme& scheme) { scheme.watchProbes(60, 20); });
        EXPECT_EQ(run.history().at(c.chosenAt).state.meter.waitsForPulse(), c.waits);
        int pulseAt = c.chosenAt;
        if (c.waits) {
            pulseAt += 1600;
            const kymata::lab::SpeedMeter& waiting = run.frameAt(pulseAt).state.meter;
            EXPECT_TRUE(waiting.waitsForPulse());
            EXPECT_FALSE(waiting.arrivalA() || waiting.arrivalB());
            run.change([](kymata::lab::StringScheme& scheme) { scheme.startPulse(); });
            EXPECT_FALSE(run.frameAt(pulseAt).state.meter.waitsForPulse());
        }
        if (c.end == RightEnd::Absorbing) {
            EXPECT_NEAR(run.frameAt(pulseAt + 800).state.meter.speed(dx).value_or(0.0), 2.0, 0.04);
        }
    }
}

TEST(Stopwatch, ReadsSimulatedTimeBetweenStartAndStop)
{
    kymata::lab::Stopwatch watch;
    watch.start(1.0);
    EXPECT_DOUBLE_EQ(watch.reading(1.5), 0.5);
    watch.stop(2.0);
    EXPECT_DOUBLE_EQ(watch.reading(9.0), 1.0);
    watch.start(3.0);
    EXPECT_DOUBLE_EQ(watch.reading(3.25), 1.25);
    EXPECT_DOUBLE_EQ(watch.reading(2.0), 1.0); // scrubbed back before the start
    watch.reset();
    EXPECT_FALSE(watch.isRunning());
    EXPECT_DOUBLE_EQ(watch.reading(5.0), 0.0);
}

} // namespace
