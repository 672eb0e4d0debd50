// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace ui {

// A timer control: ticks run its handler while it is Enabled and its
// Interval (ms) is above 0. At speed 1 a tick never comes sooner than one
// display refresh after the last (about 16 ms), whatever smaller interval is
// set, so an animation advances at most one frame per refresh and stays
// watchable. A speed s divides that period, max(interval, 16 ms), by s: slow
// motion below 1, and at 2 two ticks per refresh.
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
    double speed() const { return speed_; }
    void setSpeed(double factor);

    // Milliseconds between two ticks while ticking.
    int periodMs() const;

    // True while ticks are due: enabled with an interval above 0.
    bool isTicking() const { return timer_.isActive(); }

    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void reschedule();
    void tick();

    QTimer timer_;
    std::function<void()> handler_;
    int interval_ = 0;
    double speed_ = 1.0;
    bool enabled_ = true;
    bool inTick_ = false;
};

// Disables every timer of a window and of its children, so that none ticks
// again; the program's end does this to every screen.
void stopEveryTimer(QObject& window);

} // namespace ui
