// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

class QAbstractAxis;
class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;
class QWidget;

namespace ui::charts {

// The look every chart window of the program shares: one light theme, the
// fonts of the screens, the legend below the plot, no animations (a chart
// redrawn while it animates would show a moving picture in an export), and a
// fixed sequence of series colours that stay apart in print.

// The colour of the index-th series of a chart (0, 1, 2, ...; repeats after
// the last).
QColor seriesColour(int index);
// A pen of that colour, two pixels wide.
QPen seriesPen(int index, Qt::PenStyle style = Qt::SolidLine);
// The pen of reference lines (a tolerance, a theoretical value): grey, dashed.
QPen referencePen();

// A new chart with the shared look and the given title.
QChart* newChart(const QString& title);

// A linear axis on the given side (Qt::AlignBottom, Qt::AlignLeft), with
// its title, range and label format ("%.2f"; whole numbers "%.0f", as "%d"
// shows no labels once the chart localizes its numbers).
QValueAxis* addValueAxis(QChart& chart, Qt::Alignment side, const QString& title, double min, double max,
                         const QString& labelFormat);
// A logarithmic axis (base 10) on the given side, with its title and range;
// min must be above 0.
QLogValueAxis* addLogAxis(QChart& chart, Qt::Alignment side, const QString& title, double min, double max);

// A polyline through the points, attached to both axes; its name is its
// legend entry.
QLineSeries* addLine(QChart& chart, const QString& name, const QList<QPointF>& points, QAbstractAxis& x,
                     QAbstractAxis& y, const QPen& pen);
// The same with a dashed pen, its dashes filled strip by strip of columns
// on screen: the same pixels (and the same drawing in an SVG file), at a
// small part of the cost when the line zigzags across the whole plot.
QLineSeries* addDashedLine(QChart& chart, const QString& name, const QList<QPointF>& points, QValueAxis& x,
                           QValueAxis& y, const QPen& pen);
// Round markers at the points, attached to both axes.
QScatterSeries* addMarkers(QChart& chart, const QString& name, const QList<QPointF>& points, QAbstractAxis& x,
                           QAbstractAxis& y, const QColor& colour, double diameterPixels);

// A view that shows the chart antialiased and takes ownership of it; it is
// a Tab stop with the given Greek accessible name, and the only part of it
// that takes the focus.
QChartView* newChartView(QChart* chart, const QString& accessibleName, QWidget* parent);

// The chart in words, for screen readers: its title, then each series by
// its legend entry, with how many points it has and the range of each axis
// it spans ("A1/A0, θεωρία: 200 σημεία, λόγος ταχυτήτων c1/c2 από 0,005 έως
// 200, λόγος πλατών από -1 έως 1."), numbers with the locale's separator.
QString describeChart(const QChart& chart);

} // namespace ui::charts
