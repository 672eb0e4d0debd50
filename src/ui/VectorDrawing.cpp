// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/VectorDrawing.h"

#include <QPainter>

namespace ui {

VectorDrawing::Key VectorDrawing::keyOf(const Shape& shape)
{
    // Lines are keyed by both endpoints and the width, and dots by centre and side, with unused
    // slots set to zero. A line drawn in reverse, or with another width, gets its own key.
    if (shape.isLine) {
        return {true, shape.line.x1(), shape.line.y1(), shape.line.x2(), shape.line.y2(), shape.width};
    }
    return {false, shape.centre.x(), shape.centre.y(), shape.width, 0.0, 0.0};
}

void VectorDrawing::add(const Shape& shape)
{
    // The index of the next free slot is stored only when the key is new. A repeated shape changes
    // only its two colours and keeps its first place in the drawing order.
    const auto [place, isNew] = indexOf_.try_emplace(keyOf(shape), shapes_.size());
    if (isNew) {
        shapes_.push_back(shape);
    } else {
        shapes_[place->second].colour = shape.colour;
        shapes_[place->second].forProjector = shape.forProjector;
    }
}

void VectorDrawing::addDot(const QPointF& centre, double side, const QColor& colour, const QColor& forProjector)
{
    add({false, centre, QLineF(), side, colour, forProjector});
}

void VectorDrawing::addLine(const QLineF& line, double width, const QColor& colour)
{
    add({true, QPointF(), line, width, colour, QColor()});
}

void VectorDrawing::reshape(const QTransform& places)
{
    // Both the line and the centre of every shape are mapped whatever its kind, while widths and
    // sides stay unchanged. If two shapes map to one key, try_emplace keeps the earlier index.
    indexOf_.clear();
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        Shape& shape = shapes_[i];
        shape.line = places.map(shape.line);
        shape.centre = places.map(shape.centre);
        indexOf_.try_emplace(keyOf(shape), i);
    }
}

void VectorDrawing::paint(QPainter& painter, const DrawingLook& look) const
{
    // The painter's state is saved so the pens set below do not carry over to the caller.
    painter.save();
    // Shapes are painted in the order they were added, so later ones cover earlier ones.
    for (const Shape& shape : shapes_) {
        const QColor colour = look.colour(shape.colour, shape.forProjector);
        if (shape.isLine) {
            painter.setPen(QPen(colour, look.width(shape.width)));
            painter.drawLine(shape.line);
        } else {
            // A dot is a filled rectangle whose size DrawingLook derives from its centre and side.
            painter.fillRect(look.dot(shape.centre, shape.width), colour);
        }
    }
    painter.restore();
}

} // namespace ui
