// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's view of heights against the physics of a driven string:
// at a mode's frequency without damping the string grows as A c t / L and
// the view says resonance; with enough damping it settles at
// 2 A c / (gamma L) inside the view; a pulse never makes it speak of
// resonance.

#include "lab/HeightView.h"
#include "LabStrings.h"
#include "lab/LabRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace labtest;
using kymata::lab::heightFactor;
using kymata::lab::heightViewOf;
using kymata::lab::LabRun;

// The view's factor is the smallest of 1, 2, 5, 10, 20, 50 whose +-25 cm
// hold the height.
TEST(HeightView, FactorIsTheSmallestReadableStepThatHoldsTheString)
{
    const std::pair<double, int> cases[] = {{0.0, 1},  {0.25, 1}, {0.2501, 2}, {0.5, 2},  {0.51, 5},
                                            {1.25, 5}, {1.3, 10}, {2.5, 10},   {2.6, 20}, {10.0, 50}};
    for (const auto& [reach, factor] : cases) {
        EXPECT_EQ(heightFactor(reach), factor) << reach;
    }
}

// The oscillator at the first standing wave of a fixed string, f1 = c / 2L
// (c = 2 m/s: 1 Hz), amplitude A = 5 cm.
LabSettings drivenAtTheFirstMode(double damping)
{
    LabSettings s = pulseString(1.0, 0.25, RightEnd::Fixed, 1.0);
    s.drive = Drive::Oscillator;
    s.frequency = std::sqrt(s.tension / s.density) / (2 * kymata::lab::stringLength);
    s.damping = damping;
    s.seconds = 20.0;
    return s;
}

// The largest |y| on the string over the frames of the second that ends at
// time t, s.
double peakOfSecond(LabRun& run, double t)
{
    double peak = 0.0;
    for (int row = static_cast<int>(std::lround((t - 1.0) * 1000)); row <= std::lround(t * 1000);
         row += LabRun::rowsPerFrame) {
        peak = std::max(peak, largestOf(run.frameAt(row).state.now));
    }
    return peak;
}

// Theory without damping: mode 1 takes from the drive A sin(w t) the force
// (2 / pi) A w^2 and, at w = w1, grows as (2 / pi) A w^2 t / (2 w) = A c t / L.
// The string's peak is that envelope.
TEST(HeightView, AtTheFirstModeWithoutDampingTheStringGrowsLinearlyAndTheViewSaysResonance)
{
    const LabSettings s = drivenAtTheFirstMode(0.0);
    const double c = std::sqrt(s.tension / s.density);
    LabRun run(s);
    for (const double t : {4.0, 8.0, 12.0, 16.0}) {
        const double theory = s.amplitude * c * t / kymata::lab::stringLength;
        EXPECT_NEAR(peakOfSecond(run, t), theory, 0.03 * theory) << "t = " << t;
    }
    const kymata::lab::Frame& end = run.frameAt(16000);
    const kymata::lab::HeightView view = heightViewOf(end.reach, run.scheme().settings());
    EXPECT_GE(view.factor, 5);
    ASSERT_TRUE(view.resonance.has_value());
    EXPECT_EQ(view.resonance->mode, 1);
    // It said so from the frame the string first left the +-25 cm.
    for (const kymata::lab::Frame& frame : run.history().frames()) {
        const auto atFrame = heightViewOf(frame.reach, run.scheme().settings());
        EXPECT_EQ(atFrame.resonance.has_value(), largestOf(frame.state.now) > 0.25 || frame.reach > 0.25) << frame.row;
        EXPECT_LE(largestOf(frame.state.now), 0.25 * atFrame.factor) << frame.row;
    }
}

// Theory with damping: the mode settles at (2 / pi) A w^2 / (gamma w) =
// 2 A c / (gamma L) after a few times 2 / gamma. At gamma = 2 1/s that is
// 10 cm: inside the view, which keeps its +-25 cm and says nothing. At
// gamma = 0.4 1/s it is 50 cm: the view grows to +-50 cm, once, and
// names the resonance.
TEST(HeightView, WithDampingTheStringSettlesAtTheTheorysHeight)
{
    for (const auto& [damping, factor] : {std::pair{2.0, 1}, std::pair{0.4, 2}}) {
        const LabSettings s = drivenAtTheFirstMode(damping);
        const double c = std::sqrt(s.tension / s.density);
        const double settled = 2 * s.amplitude * c / (damping * kymata::lab::stringLength);
        LabRun run(s);
        const double late = peakOfSecond(run, 19.0);
        EXPECT_NEAR(late, settled, 0.05 * settled) << damping;
        EXPECT_NEAR(peakOfSecond(run, 20.0), late, 0.01 * late) << damping;
        const kymata::lab::HeightView view = heightViewOf(run.frameAt(20000).reach, run.scheme().settings());
        EXPECT_EQ(view.factor, factor) << damping;
        EXPECT_EQ(view.resonance.has_value(), factor > 1) << damping;
    }
}

// The oscillator 20 cm high between the first two modes of a fixed string
// (1 Hz and 2 Hz) answers with no mode more than about its own height
// (mode 1 at 1.5 Hz: (2 / pi) w^2 / (w^2 - w1^2) = 1.15 times): the string,
// 20 cm at the drive, leaves the +-25 cm, and the view grows without
// speaking of resonance. At 1.03 Hz mode 1 answers 11 times: resonance.
TEST(HeightView, ResonanceIsNamedOnlyNearAMode)
{
    for (const auto& [frequency, named] : {std::pair{1.5, false}, std::pair{1.03, true}}) {
        LabSettings s = drivenAtTheFirstMode(0.0);
        s.frequency = frequency;
        s.amplitude = 0.2;
        LabRun run(s);
        const kymata::lab::HeightView view = heightViewOf(run.frameAt(run.lastRow()).reach, s);
        EXPECT_GE(view.factor, 2) << frequency;
        EXPECT_EQ(view.resonance.has_value(), named) << frequency;
    }
}

// Pulses, at every end and as tall as the drive allows: the view never
// speaks of resonance. A 5 cm pulse stays inside +-25 cm; a 20 cm one,
// doubled where a free end reflects it, outgrows them.
TEST(HeightView, APulseNeverCallsItResonance)
{
    for (const RightEnd end : {RightEnd::Fixed, RightEnd::Free, RightEnd::Absorbing}) {
        for (const double amplitude : {0.05, 0.2}) {
            LabSettings s = pulseString(1.0, 0.25, end, 1.0);
            s.amplitude = amplitude;
            LabRun run(s);
            const kymata::lab::Frame& last = run.frameAt(run.lastRow());
            const kymata::lab::HeightView view = heightViewOf(last.reach, s);
            EXPECT_FALSE(view.resonance.has_value()) << kymata::lab::nameOf(end) << " " << amplitude;
            EXPECT_EQ(view.factor, end == RightEnd::Free && amplitude > 0.125 ? 2 : 1)
                << kymata::lab::nameOf(end) << " " << amplitude;
        }
    }
}

} // namespace
