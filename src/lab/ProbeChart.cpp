// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ProbeChart.h"

#include "lab/LabSession.h"
#include "ui/Charts.h"
#include "ui/Wording.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

// The chart shows the last few seconds and follows a playing run at most
// five times a second (redrawing it costs more than the string).
constexpr double chartSeconds = 5.0;
constexpr qint64 chartPeriodMs = 200;

} // namespace

ProbeChart::ProbeChart(const LabSession& session, QWidget& parent) : session_(session)
{
    QChart* chart = ui::charts::newChart({});
    time_ = ui::charts::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("t (s)"), 0, chartSeconds,
                                     QStringLiteral("%.1f"));
    height_ =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("y (cm)"), -10, 10, QStringLiteral("%.1f"));
    series_[0] = ui::charts::addLine(*chart, {}, {}, *time_, *height_, ui::charts::seriesPen(0));
    series_[1] = ui::charts::addDashedLine(*chart, {}, {}, *time_, *height_, ui::charts::seriesPen(1, Qt::DashLine));
    view_ = ui::charts::newChartView(
        chart, ui::greek(KYMATA_TR("lab::LabScreen", "Διάγραμμα y(t) των αισθητήρων, y σε cm, t σε s")), &parent);
    view_->setObjectName(QStringLiteral("probeChart"));
    chart->setMargins(QMargins(2, 2, 2, 2));
}

void ProbeChart::clear()
{
    for (QLineSeries* series : series_) {
        series->clear();
    }
}

// The probes' y over the last chartSeconds up to the frame on screen, in cm.
void ProbeChart::show(double now, const kymata::lab::Probes& probes)
{
    const qint64 clock = QDateTime::currentMSecsSinceEpoch();
    if (session_.isPlaying() && clock - lastUpdate_ < chartPeriodMs) {
        return;
    }
    lastUpdate_ = clock;
    const std::optional<int> nodes[2] = {probes.first, probes.second};
    const double from = std::max(0.0, now - chartSeconds);
    double largest = 0.01;
    const kymata::lab::LabRun& run = *session_.run();
    const double dt = run.grid().dt;
    QList<QPointF> points[2];
    for (int k = 0; k < 2; ++k) {
        if (nodes[k]) {
            for (const kymata::lab::Frame& frame : run.history().frames()) {
                const double t = frame.state.step * dt;
                if (t >= from && t <= now) {
                    const double y = frame.state.now[static_cast<std::size_t>(*nodes[k])];
                    points[k].append({t, y * 100});
                    largest = std::max(largest, std::fabs(y));
                }
            }
        }
    }
    // Each line is placed on the plot anew at every change of its points
    // and of either range: emptied first, it is placed once, on the new
    // ranges.
    for (QLineSeries* series : series_) {
        series->replace(QList<QPointF>());
    }
    time_->setRange(from, std::max(from + chartSeconds, now));
    const double reach = std::ceil(largest * 1.2 * 100);
    height_->setRange(-reach, reach);
    for (int k = 0; k < 2; ++k) {
        series_[k]->replace(points[k]);
    }
}

void ProbeChart::wordTexts()
{
    view_->chart()->setTitle(ui::text(KYMATA_TR("lab::LabScreen", "Αισθητήρες: y(t)")));
    for (int k = 0; k < 2; ++k) {
        series_[k]->setName(ui::text(KYMATA_TR("lab::LabScreen", "Αισθητήρας %1")).arg(k + 1));
    }
}

} // namespace lab
