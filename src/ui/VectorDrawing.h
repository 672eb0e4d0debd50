// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

class QPainter;

namespace ui {

// How a form's dots and lines are drawn beyond their places: their widths
// times the zoom and never thinner than `thinnest` pixels as designed; in
// the projector's view, a shape given a colour for it takes that colour.
struct DrawingLook {
    double zoom = 1.0;
    double thinnest = 0.0;
    bool projector = false;

    double width(double designed) const { return std::max(designed, thinnest) * zoom; }
    QColor colour(const QColor& designed, const QColor& forProjector) const
    {
        return projector && forProjector.isValid() ? forProjector : designed;
    }
    // A dot of that width as designed, centred on a point.
    QRectF dot(const QPointF& centre, double designedSide) const
    {
        const double side = width(designedSide);
        return {centre.x() - side / 2, centre.y() - side / 2, side, side};
    }
};

// A form's dots and lines kept as shapes, beside the raster drawing, so that
// a picture of the form can be saved as a vector drawing (SVG) and the
// drawing painted anew in another look. A shape drawn again at the same
// place only takes the new colour: the drawing of a screen that repaints the
// same dots and lines at every press or tick stays the size of one picture.
class VectorDrawing {
public:
    // A square dot and a line, their widths as designed; the dot's colour
    // in the projector's view, when it has one of its own.
    void addDot(const QPointF& centre, double side, const QColor& colour, const QColor& forProjector = {});
    void addLine(const QLineF& line, double width, const QColor& colour);

    // Moves every place by `places`; widths stay.
    void reshape(const QTransform& places);

    // Paints the shapes in the order they were first drawn.
    void paint(QPainter& painter, const DrawingLook& look) const;

private:
    struct Shape {
        bool isLine;
        QPointF centre;
        QLineF line;
        double width;
        QColor colour;
        QColor forProjector;
    };
    // Where a shape sits and what kind it is: equal keys cover each other.
    using Key = std::tuple<bool, double, double, double, double, double>;

    static Key keyOf(const Shape& shape);
    void add(const Shape& shape);

    std::vector<Shape> shapes_;
    std::map<Key, std::size_t> indexOf_;
};

} // namespace ui
