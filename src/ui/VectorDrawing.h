// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>

#include <map>
#include <tuple>
#include <vector>

class QPainter;

namespace ui {

// A form's dots and lines kept as shapes, beside the raster drawing, so that
// a picture of the form can be saved as a vector drawing (SVG). A shape drawn
// again at the same place only takes the new colour: the drawing of a
// screen that repaints the same dots and lines at every press or tick stays
// the size of one picture.
class VectorDrawing {
public:
    void addDot(const QRectF& square, const QColor& colour);
    void addLine(const QLineF& line, double width, const QColor& colour);

    // Paints the shapes in the order they were first drawn.
    void paint(QPainter& painter) const;

private:
    struct Shape {
        bool isLine;
        QRectF square;
        QLineF line;
        double width;
        QColor colour;
    };
    // Where a shape sits and what kind it is: equal keys cover each other.
    using Key = std::tuple<bool, double, double, double, double, double>;

    void add(const Key& key, const Shape& shape);

    std::vector<Shape> shapes_;
    std::map<Key, std::size_t> indexOf_;
};

} // namespace ui
