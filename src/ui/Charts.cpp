// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Charts.h"

#include "ui/Fonts.h"
#include "ui/Wording.h"
#include "ui/Zoom.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace ui::charts {
namespace {

// A click on the area a view paints in gives the view the focus, as a click
// on a focusable area would.
class FocusViewOnClick final : public QObject {
public:
    explicit FocusViewOnClick(QChartView& view) : QObject(&view), view_(view)
    {
        view.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            view_.setFocus(Qt::MouseFocusReason);
        }
        return false;
    }

private:
    QChartView& view_;
};

constexpr double titlePoints = 11.0;
constexpr double labelPoints = 9.0;
constexpr double seriesPenPixels = 2.0;

void styleAxis(QAbstractAxis& axis, const QString& title)
{
    axis.setTitleText(title);
    axis.setTitleFont(plainSans(labelPoints));
    axis.setLabelsFont(plainSans(labelPoints));
}

QString number(double value)
{
    return QLocale().toString(value, 'g', 3);
}

// "λόγος πλατών από -1 έως 1", or "= 0,5" when all points share the value.
QString spanText(const QString& title, double low, double high)
{
    if (low == high) {
        return QStringLiteral("%1 = %2").arg(title, number(low));
    }
    return ui::text(KYMATA_TR("ui::Charts", "%1 από %2 έως %3")).arg(title, number(low), number(high));
}

QString axisTitle(QXYSeries& series, Qt::Orientation orientation)
{
    for (const QAbstractAxis* axis : series.attachedAxes()) {
        if (axis->orientation() == orientation) {
            return axis->titleText();
        }
    }
    return orientation == Qt::Horizontal ? QStringLiteral("x") : QStringLiteral("y");
}

QString describeSeries(QXYSeries& series)
{
    const QList<QPointF> points = series.points();
    if (points.isEmpty()) {
        return ui::text(KYMATA_TR("ui::Charts", "%1: κανένα σημείο.")).arg(series.name());
    }
    QPointF low = points.front();
    QPointF high = points.front();
    for (const QPointF& point : points) {
        low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
        high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
    }
    const QString count = points.size() == 1 ? ui::text(KYMATA_TR("ui::Charts", "1 σημείο"))
                                             : ui::text(KYMATA_TR("ui::Charts", "%1 σημεία")).arg(points.size());
    return QStringLiteral("%1: %2, %3, %4.")
        .arg(series.name(), count, spanText(axisTitle(series, Qt::Horizontal), low.x(), high.x()),
             spanText(axisTitle(series, Qt::Vertical), low.y(), high.y()));
}

// What a part of a chart was designed with, kept on the part at its first
// zoom: the size it has now, until then.
double designed(QObject& part, const char* name, double now)
{
    const QVariant kept = part.property(name);
    if (kept.isValid()) {
        return kept.toDouble();
    }
    part.setProperty(name, now);
    return now;
}

QFont zoomedPartFont(QObject& part, const char* name, QFont font, double zoom)
{
    font.setPointSizeF(designed(part, name, font.pointSizeF()) * zoom);
    return font;
}

constexpr const char* chartZoomProperty = "kymataZoom";

double zoomOfChart(const QChart& chart)
{
    const QVariant zoom = chart.property(chartZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

// A series' line or markers at the zoom, the line no thinner than
// `thinnest` as designed.
void zoomSeries(QAbstractSeries& series, double zoom, double thinnest)
{
    if (auto* markers = qobject_cast<QScatterSeries*>(&series)) {
        markers->setMarkerSize(designed(series, "kymataMarkerSize", markers->markerSize()) * zoom);
    } else if (auto* line = qobject_cast<QXYSeries*>(&series)) {
        QPen pen = line->pen();
        pen.setWidthF(std::max(designed(series, "kymataPenWidth", pen.widthF()), thinnest) * zoom);
        line->setPen(pen);
    }
}

void zoomAxis(QAbstractAxis& axis, double zoom)
{
    axis.setTitleFont(zoomedPartFont(axis, "kymataTitlePoints", axis.titleFont(), zoom));
    axis.setLabelsFont(zoomedPartFont(axis, "kymataLabelPoints", axis.labelsFont(), zoom));
}

constexpr const char* chartThinnestProperty = "kymataThinnest";

double thinnestOf(const QChart& chart)
{
    return chart.property(chartThinnestProperty).toDouble();
}

// The chart's text, lines and markers at the zoom and in the view.
void zoomChart(QChart& chart, double zoom, double thinnest)
{
    chart.setProperty(chartZoomProperty, zoom);
    chart.setProperty(chartThinnestProperty, thinnest);
    chart.setTitleFont(zoomedPartFont(chart, "kymataTitlePoints", chart.titleFont(), zoom));
    chart.legend()->setFont(zoomedPartFont(*chart.legend(), "kymataLegendPoints", chart.legend()->font(), zoom));
    for (QAbstractAxis* axis : chart.axes()) {
        zoomAxis(*axis, zoom);
    }
    for (QAbstractSeries* series : chart.series()) {
        zoomSeries(*series, zoom, thinnest);
    }
}

// Keeps a view's chart at the zoom of the view's window, which reaches the
// view as a change of its font.
class ChartZoom final : public QObject {
public:
    explicit ChartZoom(QChartView& view) : QObject(&view), view_(view) { view.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const int type = event->type();
        if (type == QEvent::FontChange || type == QEvent::Show || type == presentationChanged()) {
            // The thinnest line as designed, which strokeWidth gives at 100 %.
            const double zoom = zoomOf(view_);
            const double thinnest = strokeWidth(view_, 0.0) / zoom;
            QChart* chart = view_.chart();
            if (chart != nullptr && (zoom != zoomOfChart(*chart) || thinnest != thinnestOf(*chart))) {
                // The view asks for its scene's size, which only grows as
                // the view does: it asks for the size designed, times the zoom.
                if (designedScene_.isEmpty()) {
                    designedScene_ = view_.sceneRect().size() / zoomOfChart(*chart);
                }
                zoomChart(*chart, zoom, thinnest);
                view_.scene()->setSceneRect(QRectF(view_.sceneRect().topLeft(), designedScene_ * zoom));
                view_.updateGeometry();
            }
        }
        return false;
    }

private:
    QChartView& view_;
    QSizeF designedScene_;
};

} // namespace

QColor seriesColour(int index)
{
    // Blue, orange, green, red, purple: distinguishable on screen, in grey
    // print and for the common red-green colour blindness.
    static const std::array<QColor, 5> colours{QColor(0, 90, 181), QColor(230, 120, 0), QColor(0, 140, 70),
                                               QColor(200, 30, 30), QColor(120, 60, 160)};
    const auto count = static_cast<int>(colours.size());
    return colours[static_cast<std::size_t>(((index % count) + count) % count)];
}

QPen seriesPen(int index, Qt::PenStyle style)
{
    QPen pen(seriesColour(index), seriesPenPixels);
    pen.setStyle(style);
    return pen;
}

QPen referencePen()
{
    QPen pen(QColor(110, 110, 110), 1.5);
    pen.setStyle(Qt::DashLine);
    return pen;
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Axis labels write numbers as the read-outs do: the desktop's decimal
    // separator and no separator between thousands (a Greek 1.500 beside an
    // ω of 1,50 would read as one and a half).
    QLocale labels;
    labels.setNumberOptions(labels.numberOptions() | QLocale::OmitGroupSeparator);
    chart->setLocale(labels);
    chart->setLocalizeNumbers(true);
    QFont titleFont = plainSans(titlePoints);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(plainSans(labelPoints));
    return chart;
}

QValueAxis* addValueAxis(QChart& chart, Qt::Alignment side, const QString& title, double min, double max,
                         const QString& labelFormat)
{
    auto* axis = new QValueAxis;
    styleAxis(*axis, title);
    axis->setRange(min, max);
    axis->setLabelFormat(labelFormat);
    // Ticks on round numbers (0, 500, 1000, ...), the range widened to them.
    axis->applyNiceNumbers();
    zoomAxis(*axis, zoomOfChart(chart));
    chart.addAxis(axis, side);
    return axis;
}

QLogValueAxis* addLogAxis(QChart& chart, Qt::Alignment side, const QString& title, double min, double max)
{
    auto* axis = new QLogValueAxis;
    styleAxis(*axis, title);
    axis->setBase(10.0);
    axis->setLabelFormat(QStringLiteral("%.0e"));
    axis->setMinorTickCount(-1);
    axis->setRange(min, max);
    zoomAxis(*axis, zoomOfChart(chart));
    chart.addAxis(axis, side);
    return axis;
}

QLineSeries* addLine(QChart& chart, const QString& name, const QList<QPointF>& points, QAbstractAxis& x,
                     QAbstractAxis& y, const QPen& pen)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->replace(points);
    series->setPen(pen);
    zoomSeries(*series, zoomOfChart(chart), thinnestOf(chart));
    chart.addSeries(series);
    series->attachAxis(&x);
    series->attachAxis(&y);
    return series;
}

QScatterSeries* addMarkers(QChart& chart, const QString& name, const QList<QPointF>& points, QAbstractAxis& x,
                           QAbstractAxis& y, const QColor& colour, double diameterPixels)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->replace(points);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(diameterPixels);
    series->setColor(colour);
    series->setBorderColor(colour.darker());
    zoomSeries(*series, zoomOfChart(chart), thinnestOf(chart));
    chart.addSeries(series);
    series->attachAxis(&x);
    series->attachAxis(&y);
    return series;
}

QChartView* newChartView(QChart* chart, const QString& accessibleName, QWidget* parent)
{
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(accessibleName);
    // The view is the one part that takes the focus: the area it paints in
    // would be a focusable part without a name to a screen reader. (That
    // area hands its policy on to the view, which therefore gets its own
    // after it.)
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    view->setFocusPolicy(Qt::StrongFocus);
    new FocusViewOnClick(*view);
    new ChartZoom(*view);
    return view;
}

QString describeChart(const QChart& chart)
{
    QStringList sentences;
    if (!chart.title().isEmpty()) {
        sentences.append(chart.title() + QLatin1Char('.'));
    }
    for (QAbstractSeries* series : chart.series()) {
        if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            sentences.append(describeSeries(*xy));
        }
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace ui::charts
