// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabCsv.h"

#include <QtGlobal>

class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace lab {

class LabSession;

// The chart "probeChart": y(t) of the two probes, in cm, over the last few
// seconds up to the frame on screen. It reads the session's history and
// whether it plays: playing, it is redrawn at most five times a second.
class ProbeChart {
public:
    // The chart's view is a child of `parent`.
    ProbeChart(const LabSession& session, QWidget& parent);

    QChartView& view() const { return *view_; }

    // The probes' lines emptied; the next frame redraws them at once.
    void clear();
    void redrawNext() { lastUpdate_ = 0; }
    // The probes' y up to time now (s) of the run on screen.
    void show(double now, const kymata::lab::Probes& probes);
    // The chart's title and its lines' names, in the language spoken.
    void wordTexts();

private:
    const LabSession& session_;
    QChartView* view_;
    QLineSeries* series_[2];
    QValueAxis* time_;
    QValueAxis* height_;
    qint64 lastUpdate_ = 0;
};

} // namespace lab
