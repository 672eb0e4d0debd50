// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

// Shows a window and hands events to it until the platform has exposed it:
// before that, repaint() returns at once without painting anything. Returns
// whether the window was exposed within the time allowed.
inline bool showExposed(QWidget& window, int timeoutMs = 5000)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

// Paints at once what the widget's window has been asked to update, as the
// event loop would on its next pass: only the regions that changed.
inline void paintPendingUpdates(QWidget& widget)
{
    QCoreApplication::sendPostedEvents(widget.window(), QEvent::UpdateRequest);
}

// Reports what the toolkit handed a listening screen reader during the
// benchmark, per iteration: every accessibility event, the changes of an
// accessible description, and the announcements.
inline void reportAccessEvents(benchmark::State& bench)
{
    const auto perIteration = [&](std::size_t count) {
        return static_cast<double>(count) / static_cast<double>(bench.iterations());
    };
    bench.counters["access_events"] = perIteration(AccessEvents::count());
    bench.counters["descriptions"] = perIteration(AccessEvents::ofType(QAccessible::DescriptionChanged).size());
    bench.counters["announcements"] = perIteration(static_cast<std::size_t>(AccessEvents::announcements().size()));
}

// Counts the paint events a widget receives while the counter lives, so that
// a benchmark that claims to measure a repaint can prove that one happened.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCounter() override { widget_.removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int count() const { return count_; }

    // Marks the benchmark as failed when no paint event arrived: its
    // figures would then time work that never reached the screen.
    void requirePainted(benchmark::State& bench) const
    {
        if (count_ == 0) {
            bench.SkipWithError("the window painted nothing");
        } else {
            bench.counters["paints"] = count_;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            ++count_;
        }
        return false;
    }

private:
    QWidget& widget_;
    int count_ = 0;
};
