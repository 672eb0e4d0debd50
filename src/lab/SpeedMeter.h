// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace kymata::lab {

// The speed of a wave front measured between two probe beads, as a student
// does with a stopwatch: the time at which |y| first reaches a threshold at
// each probe, read between two time steps by linear interpolation, and the
// distance between the probes over the difference of those times.
//
// A meter set after the front it would time has passed the probes waits
// for the next pulse (rearm) and reads nothing until then: a front that
// reached one probe before the meter was set would give a false time.
//
// The meter is a value that lives in the string's state, so going back in
// time takes its readings back too.
class SpeedMeter {
public:
    SpeedMeter() = default;
    enum class Arming { Now, NextPulse };
    // Watches nodes a and b (a != b) from now on, or from the next pulse;
    // earlier readings are gone.
    SpeedMeter(int nodeA, int nodeB, double threshold, Arming arming = Arming::Now);

    bool isWatching() const { return nodeA_ >= 0; }
    bool waitsForPulse() const { return waitsForPulse_; }
    int nodeA() const { return nodeA_; }
    int nodeB() const { return nodeB_; }

    // Forgets the readings and waits for the next front (a new pulse).
    void rearm();

    // One time step from t0 to t1, with the probes' displacements at both.
    void observe(double t0, double t1, double a0, double a1, double b0, double b1);

    std::optional<double> arrivalA() const { return arrivalA_; }
    std::optional<double> arrivalB() const { return arrivalB_; }

    // |xB - xA| / |tB - tA| once the front has passed both probes, for
    // nodes dx apart.
    std::optional<double> speed(double dx) const;

private:
    int nodeA_ = -1;
    int nodeB_ = -1;
    double threshold_ = 0.0;
    bool waitsForPulse_ = false;
    std::optional<double> arrivalA_;
    std::optional<double> arrivalB_;
};

} // namespace kymata::lab
