// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessEvents.h"
#include "ShownOnScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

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
// a benchmark that claims to measure a repaint can prove that one happened,
// and what each repaint cost in work: the rectangles and pixels of the
// widget's own repaints, and the repaints of the controls inside it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int count() const { return count_; }

    // Marks the benchmark as failed when no paint event arrived: its
    // figures would then time work that never reached the screen. Else
    // reports, per iteration, the widget's paint events, the rectangles and
    // pixels they covered, and the paint events of the controls inside it.
    void requirePainted(benchmark::State& bench) const
    {
        if (count_ == 0) {
            bench.SkipWithError("the window painted nothing");
            return;
        }
        const auto perIteration = [&](double total) { return total / static_cast<double>(bench.iterations()); };
        bench.counters["paints"] = perIteration(count_);
        bench.counters["paint_rects"] = perIteration(static_cast<double>(rects_));
        bench.counters["paint_pixels"] = perIteration(static_cast<double>(pixels_));
        bench.counters["control_paints"] = perIteration(controlPaints_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        if (watched == &widget_) {
            ++count_;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                ++rects_;
                pixels_ += static_cast<long long>(rect.width()) * rect.height();
            }
        } else if (widget_.isAncestorOf(static_cast<QWidget*>(watched))) {
            ++controlPaints_;
        }
        return false;
    }

private:
    QWidget& widget_;
    int count_ = 0;
    long long rects_ = 0;
    long long pixels_ = 0;
    int controlPaints_ = 0;
};
