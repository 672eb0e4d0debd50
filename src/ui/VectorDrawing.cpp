// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/VectorDrawing.h"

#include <QPainter>

namespace ui {

void VectorDrawing::add(const Key& key, const Shape& shape)
{
    const auto [place, isNew] = indexOf_.try_emplace(key, shapes_.size());
    if (isNew) {
        shapes_.push_back(shape);
    } else {
        shapes_[place->second].colour = shape.colour;
    }
}

void VectorDrawing::addDot(const QRectF& square, const QColor& colour)
{
    add({false, square.x(), square.y(), square.width(), square.height(), 0.0}, {false, square, QLineF(), 0.0, colour});
}

void VectorDrawing::addLine(const QLineF& line, double width, const QColor& colour)
{
    add({true, line.x1(), line.y1(), line.x2(), line.y2(), width}, {true, QRectF(), line, width, colour});
}

void VectorDrawing::paint(QPainter& painter) const
{
    painter.save();
    for (const Shape& shape : shapes_) {
        if (shape.isLine) {
            painter.setPen(QPen(shape.colour, shape.width));
            painter.drawLine(shape.line);
        } else {
            painter.fillRect(shape.square, shape.colour);
        }
    }
    painter.restore();
}

} // namespace ui
