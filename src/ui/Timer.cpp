// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Timer.h"

#include <algorithm>
#include <cmath>

namespace ui {

Timer::Timer(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
    // A precise timer keeps short periods such as 16 ms close to their length.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds)
{
    // A negative interval is stored as 0, which stops the ticks.
    interval_ = std::max(0, milliseconds);
    reschedule();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    reschedule();
}

void Timer::setSpeed(double factor)
{
    // A speed of zero or below is ignored, and so is a repeat of the current speed, so the running
    // period is not restarted.
    if (factor > 0.0 && factor != speed_) {
        speed_ = factor;
        reschedule();
    }
}

int Timer::periodMs() const
{
    const int atSpeedOne = std::max(interval_, shortestPeriodMs);
    // With interval 10 and speed 2, the period is max(10, 16) / 2 = 8 ms, and speed 0.5 gives 32
    // ms. At speed 100, 16 / 100 rounds to 0, which the floor raises to 1 ms.
    return speed_ == 1.0 ? atSpeedOne : std::max(1, static_cast<int>(std::lround(atSpeedOne / speed_)));
}

void Timer::reschedule()
{
    if (enabled_ && interval_ > 0) {
        timer_.start(periodMs());
    } else {
        timer_.stop();
    }
}

void Timer::tick()
{
    // The handler is not entered again while it is still running, for example if it spins the
    // event loop.
    if (inTick_ || !handler_) {
        return;
    }
    inTick_ = true;
    handler_();
    inTick_ = false;
}

void stopEveryTimer(QObject& window)
{
    // findChildren searches recursively by default, so timers of nested children are disabled too.
    for (Timer* timer : window.findChildren<Timer*>()) {
        timer->setEnabled(false);
    }
}

} // namespace ui
