#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace ui {

// A timer control: ticks run its handler while it is Enabled and its
// Interval (ms) is above 0. A tick never comes sooner than one display
// refresh after the last (about 16 ms), whatever smaller interval is set, so
// an animation advances at most one frame per refresh and stays watchable.
// Ticks never overlap: a tick that arrives while the handler still runs is
// dropped.
class Timer : public QObject {
    Q_OBJECT

public:
    static constexpr int shortestPeriodMs = 16;

    Timer(const QString& name, QObject* parent);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // True while ticks are due: enabled with an interval above 0.
    bool isTicking() const { return timer_.isActive(); }

    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void reschedule();
    void tick();

    QTimer timer_;
    std::function<void()> handler_;
    int interval_ = 0;
    bool enabled_ = true;
    bool inTick_ = false;
};

} // namespace ui
