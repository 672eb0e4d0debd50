#include "ui/Timer.h"

#include <algorithm>

namespace ui {

Timer::Timer(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds)
{
    interval_ = std::max(0, milliseconds);
    reschedule();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    reschedule();
}

void Timer::reschedule()
{
    if (enabled_ && interval_ > 0) {
        timer_.start(std::max(interval_, shortestPeriodMs));
    } else {
        timer_.stop();
    }
}

void Timer::tick()
{
    if (inTick_ || !handler_) {
        return;
    }
    inTick_ = true;
    handler_();
    inTick_ = false;
}

} // namespace ui
