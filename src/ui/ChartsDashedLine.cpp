// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A dashed line of a chart, painted strip by strip of device columns.
//
// The toolkit strokes a dashed pen into one outline of every dash and fills
// it at once. Its antialiased filler works down the rows in bands of as
// many cells as fit in a small pool, and walks every edge of the outline
// for each band. A line that zigzags across the whole plot fills each row
// with cells, so a band is a row or two high: rows x edges, 20 ms for one
// line of a few hundred points.
//
// A pixel's coverage is the sum, along its row, of what the edges at and to
// the left of it add; a closed dash wholly to the left adds nothing, and
// one to the right or in other rows is never summed. So the dashes that
// touch a strip of columns, filled at once and clipped to the strip, give
// its pixels the coverage the whole outline gives them, blended once: the
// same pixels. A narrow strip holds few cells a row, so its filler needs few
// bands, and walks only its own dashes.

#include "ui/Charts.h"

#include <QChart>
#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::charts {
namespace {

// The columns of one strip: a few times a dash's width, so that the
// dashes on a strip's edges, filled with both strips, stay a small share.
constexpr int stripColumns = 10;
// A dash touches the columns of its left and right ends; the margin covers
// the filler's rounding to a 64th of a pixel.
constexpr double columnMargin = 1.0 / 64;

// The polyline as the chart places a series' points on its plot area (the
// plot's top left at 0, y growing downwards), or nothing if an axis has no
// span.
QPainterPath plotted(const QList<QPointF>& points, const QValueAxis& x, const QValueAxis& y, const QSizeF& plot)
{
    const double xd = x.max() - x.min();
    const double yd = y.max() - y.min();
    QPainterPath line;
    if (xd == 0.0 || yd == 0.0 || points.isEmpty()) {
        return line;
    }
    const double deltaX = plot.width() / xd;
    const double deltaY = plot.height() / yd;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF at((points[i].x() - x.min()) * deltaX, plot.height() - (points[i].y() - y.min()) * deltaY);
        if (i == 0) {
            line.moveTo(at);
        } else {
            line.lineTo(at);
        }
    }
    return line;
}

// The outline's closed pieces (one a dash), each added to the strip of
// every device column it may touch.
std::vector<QPainterPath> dashesByStrip(const QPainterPath& outline, double scaleX, double offsetX, int firstStrip,
                                        int strips)
{
    std::vector<QPainterPath> byStrip(static_cast<std::size_t>(strips));
    for (QPainterPath& path : byStrip) {
        path.setFillRule(outline.fillRule());
    }
    const int count = outline.elementCount();
    int start = 0;
    while (start < count) {
        int end = start + 1;
        double low = outline.elementAt(start).x;
        double high = low;
        while (end < count && outline.elementAt(end).type != QPainterPath::MoveToElement) {
            low = std::min(low, outline.elementAt(end).x);
            high = std::max(high, outline.elementAt(end).x);
            ++end;
        }
        const double left = std::min(low * scaleX, high * scaleX) + offsetX;
        const double right = std::max(low * scaleX, high * scaleX) + offsetX;
        const int from = std::max(0, static_cast<int>(std::floor((left - columnMargin) / stripColumns)) - firstStrip);
        const int to =
            std::min(strips - 1, static_cast<int>(std::floor((right + columnMargin) / stripColumns)) - firstStrip);
        for (int strip = from; strip <= to; ++strip) {
            QPainterPath& path = byStrip[static_cast<std::size_t>(strip)];
            path.moveTo(outline.elementAt(start));
            for (int k = start + 1; k < end; ++k) {
                const QPainterPath::Element element = outline.elementAt(k);
                if (element.type == QPainterPath::CurveToElement) {
                    path.cubicTo(element, outline.elementAt(k + 1), outline.elementAt(k + 2));
                    k += 2;
                } else {
                    path.lineTo(element);
                }
            }
        }
        start = end;
    }
    return byStrip;
}

// Takes over the painting of a line series' own item on a raster device:
// the same clip and the same stroke as the item's, the stroke filled in
// strips. Any other device (a drawing saved as SVG) and any other transform
// than a scale get the item's own painting, call for call.
class DashesInStrips final : public QGraphicsEffect {
public:
    DashesInStrips(const QChart& chart, const QLineSeries& series, const QValueAxis& x, const QValueAxis& y,
                   const QGraphicsItem& item)
        : chart_(chart), series_(series), x_(x), y_(y), item_(item)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        const bool plainLine = !series_.useOpenGL() && series_.lightMarker().isNull() && !series_.pointsVisible()
                               && !series_.pointLabelsVisible() && !series_.bestFitLineVisible();
        if (!plainLine || painter->paintEngine()->type() != QPaintEngine::Raster
            || painter->deviceTransform().type() > QTransform::TxScale) {
            drawSource(painter);
            return;
        }
        const QSizeF plot = chart_.plotArea().size();
        const QPainterPath line = plotted(series_.points(), x_, y_, plot);
        if (line.elementCount() < 2) {
            return;
        }
        const QPen pen = series_.pen();
        painter->save();
        painter->setClipRect(clip(plot));
        fillInStrips(*painter, QPainterPathStroker(pen).createStroke(line), pen.brush(), clip(plot));
        painter->restore();
    }

private:
    // The plot area, half a pixel wider where that takes in a line along
    // its edge, as the item clips its line.
    QRectF clip(const QSizeF& plot) const
    {
        QRectF rect(QPointF(), plot);
        const QPointF at = item_.pos();
        const qreal x1 = at.x() - int(at.x());
        const qreal y1 = at.y() - int(at.y());
        const qreal x2 = (rect.width() + 0.5) - int(rect.width() + 0.5);
        const qreal y2 = (rect.height() + 0.5) - int(rect.height() + 0.5);
        rect.adjust(-x1, -y1, qMax(x1, x2), qMax(y1, y2));
        return rect;
    }

    // The outline filled in strips of device columns, each strip with the
    // dashes that touch it and clipped to its columns.
    static void fillInStrips(QPainter& painter, const QPainterPath& outline, const QBrush& brush, const QRectF& clipped)
    {
        const QTransform device = painter.deviceTransform();
        const QRectF columns = device.mapRect(outline.controlPointRect());
        const int firstStrip = static_cast<int>(std::floor(columns.left() / stripColumns)) - 1;
        const int strips = static_cast<int>(std::floor(columns.right() / stripColumns)) + 2 - firstStrip;
        const std::vector<QPainterPath> byStrip = dashesByStrip(outline, device.m11(), device.dx(), firstStrip, strips);
        const QTransform logical = device.inverted();
        for (int strip = 0; strip < strips; ++strip) {
            const QPainterPath& dashes = byStrip[static_cast<std::size_t>(strip)];
            if (dashes.isEmpty()) {
                continue;
            }
            const double left = (firstStrip + strip) * stripColumns;
            const QRectF stripRect =
                logical.mapRect(QRectF(left, columns.top() - 1, stripColumns, columns.height() + 2));
            painter.setClipRect(clipped);
            painter.setClipRect(stripRect, Qt::IntersectClip);
            painter.fillPath(dashes, brush);
        }
    }

    const QChart& chart_;
    const QLineSeries& series_;
    const QValueAxis& x_;
    const QValueAxis& y_;
    const QGraphicsItem& item_;
};

} // namespace

QLineSeries* addDashedLine(QChart& chart, const QString& name, const QList<QPointF>& points, QValueAxis& x,
                           QValueAxis& y, const QPen& pen)
{
    // The chart gives a series one item of its own, a child of the chart.
    const QList<QGraphicsItem*> before = chart.childItems();
    QLineSeries* series = addLine(chart, name, points, x, y, pen);
    for (QGraphicsItem* item : chart.childItems()) {
        if (!before.contains(item)) {
            item->setGraphicsEffect(new DashesInStrips(chart, *series, x, y, *item));
        }
    }
    return series;
}

} // namespace ui::charts
