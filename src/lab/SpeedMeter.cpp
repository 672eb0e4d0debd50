// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/SpeedMeter.h"

#include <cmath>
#include <cstdlib>

namespace kymata::lab {
namespace {

// The time within [t0, t1] at which |y| reaches the threshold, when it
// reaches it in this step for the first time.
std::optional<double> crossing(double threshold, double t0, double t1, double y0, double y1)
{
    const double m0 = std::fabs(y0);
    const double m1 = std::fabs(y1);
    if (m0 >= threshold || m1 < threshold) {
        return std::nullopt;
    }
    return t0 + (t1 - t0) * (threshold - m0) / (m1 - m0);
}

} // namespace

SpeedMeter::SpeedMeter(int nodeA, int nodeB, double threshold, Arming arming)
    : nodeA_(nodeA), nodeB_(nodeB), threshold_(threshold), waitsForPulse_(arming == Arming::NextPulse)
{
}

void SpeedMeter::rearm()
{
    arrivalA_.reset();
    arrivalB_.reset();
    waitsForPulse_ = false;
}

void SpeedMeter::observe(double t0, double t1, double a0, double a1, double b0, double b1)
{
    if (!isWatching() || waitsForPulse_) {
        return;
    }
    if (!arrivalA_) {
        arrivalA_ = crossing(threshold_, t0, t1, a0, a1);
    }
    if (!arrivalB_) {
        arrivalB_ = crossing(threshold_, t0, t1, b0, b1);
    }
}

std::optional<double> SpeedMeter::speed(double dx) const
{
    if (!arrivalA_ || !arrivalB_ || *arrivalA_ == *arrivalB_) {
        return std::nullopt;
    }
    return std::abs(nodeB_ - nodeA_) * dx / std::fabs(*arrivalB_ - *arrivalA_);
}

} // namespace kymata::lab
