// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twomedia/PulseMeasurement.h"
#include "twomedia/ReflectionChartData.h"

#include <QTimer>
#include <QWidget>

#include <vector>

class QChartView;
class QLineSeries;
class QScatterSeries;

namespace twomedia {

// The chart of the reflected and transmitted ratios A1/A0 and B1/A0 over
// the speed ratio c1 / c2: the theory's curves over every ratio the scroll
// bars allow, points measured by running the pulse headless for the far
// medium's speeds at the screen's c2, pulse and end, and the current
// setting marked. The points are measured again when a setting changes.
// Its image (PNG or SVG) and its points (CSV) are saved with Ctrl+S and
// Ctrl+Shift+S, the context menu or its two buttons.
class ReflectionChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReflectionChartWindow(QWidget* parent);

    // Measures the points for this setting once the events waiting now have
    // been handled, so that a scroll bar dragged over many values measures
    // only the last of them.
    void showSetting(const kymata::twomedia::PulseInputs& setting, int endSideValue, int sourceSideValue);
    // Measures them now.
    void measureNow();

    const std::vector<kymata::twomedia::ChartPoint>& points() const { return points_; }
    QChartView& view() { return *view_; }
    QByteArray csv() const;

private:
    void plotPoints();
    // The chart in words, with the largest gaps of the measurements.
    void describeChart();

    kymata::twomedia::PulseMeter meter_;
    kymata::twomedia::PulseInputs setting_{};
    int endSideValue_ = 0;
    int sourceSideValue_ = 0;
    std::vector<kymata::twomedia::ChartPoint> points_;
    QTimer pending_;
    QChartView* view_ = nullptr;
    QScatterSeries* measuredReflected_ = nullptr;
    QScatterSeries* measuredTransmitted_ = nullptr;
    QScatterSeries* current_ = nullptr;
};

} // namespace twomedia
