// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BeadArray.h"

#include "ui/Form.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace ui {
namespace {

// No window is a million twips across: a place beyond that would only ever
// be drawn off-screen, and keeping it out keeps the painter's integers safe.
bool isPlaceable(double twips)
{
    constexpr double limit = 1.0e9;
    return std::isfinite(twips) && std::fabs(twips) < limit;
}

} // namespace

BeadArray::Batch::Batch(BeadArray& beads) : beads_(beads)
{
    ++beads_.batches_;
}

BeadArray::Batch::~Batch()
{
    if (--beads_.batches_ == 0) {
        beads_.repaintHeld();
    }
}

BeadArray::BeadArray(Form& form, int count) : QObject(&form), form_(form), beads_(static_cast<std::size_t>(count))
{
    setObjectName(QStringLiteral("Shape1"));
}

double BeadArray::left(int i) const
{
    return form_.xFromTwips(at(i).leftTwips);
}

double BeadArray::top(int i) const
{
    return form_.yFromTwips(at(i).topTwips);
}

double BeadArray::width(int i) const
{
    return form_.widthFromTwips(at(i).widthTwips);
}

double BeadArray::height(int i) const
{
    return form_.heightFromTwips(at(i).heightTwips);
}

void BeadArray::setLeft(int i, double x)
{
    const double twips = form_.twipsFromX(x);
    if (!isPlaceable(twips) || twips == at(i).leftTwips) {
        return;
    }
    const QRectF before = pixelRect(i);
    bead(i).leftTwips = twips;
    changed(i, before);
}

void BeadArray::setTop(int i, double y)
{
    const double twips = form_.twipsFromY(y);
    if (!isPlaceable(twips) || twips == at(i).topTwips) {
        return;
    }
    const QRectF before = pixelRect(i);
    bead(i).topTwips = twips;
    changed(i, before);
}

void BeadArray::centre(int i, double x, double y)
{
    setLeft(i, x - width(i) / 2);
    setTop(i, y + height(i) / 2);
}

void BeadArray::placeTwips(int i, double leftTwips, double topTwips)
{
    const QRectF before = pixelRect(i);
    bead(i).leftTwips = leftTwips;
    bead(i).topTwips = topTwips;
    changed(i, before);
}

void BeadArray::setFillColor(int i, const QColor& colour)
{
    bead(i).filled = true;
    bead(i).fillColor = colour;
    changed(i, pixelRect(i));
}

void BeadArray::setBorderColor(int i, const QColor& colour)
{
    bead(i).borderColor = colour;
    changed(i, pixelRect(i));
}

void BeadArray::stretch(double sx, double sy)
{
    for (int i = 0; i < count(); ++i) {
        const Bead& b = at(i);
        placeTwips(i, (b.leftTwips + b.widthTwips / 2) * sx - b.widthTwips / 2,
                   (b.topTwips + b.heightTwips / 2) * sy - b.heightTwips / 2);
    }
}

QRectF BeadArray::pixelRect(int i) const
{
    const Bead& b = at(i);
    const QRectF designed(pixelsFromTwips(b.leftTwips), pixelsFromTwips(b.topTwips), pixelsFromTwips(b.widthTwips),
                          pixelsFromTwips(b.heightTwips));
    const double zoom = form_.zoom() * (form_.isProjector() ? Form::projectorBeadScale : 1.0);
    if (zoom == 1.0) {
        return designed;
    }
    // Drawn larger about the same centre: a bead stays where it is.
    const QSizeF side = designed.size() * zoom;
    const QPointF centre = designed.center();
    return {centre.x() - side.width() / 2, centre.y() - side.height() / 2, side.width(), side.height()};
}

void BeadArray::changed(int i, const QRectF& before)
{
    // Repaint only the bead's old and new places (plus its outline's width,
    // which grows with the zoom): one rectangle round both when they
    // overlap, as after most ticks.
    const double outline = form_.zoom();
    const QRect old = before.adjusted(-outline, -outline, outline, outline).toAlignedRect();
    const QRect now = pixelRect(i).adjusted(-outline, -outline, outline, outline).toAlignedRect();
    if (old.intersects(now)) {
        repaint(old.united(now));
    } else {
        repaint(old);
        repaint(now);
    }
}

void BeadArray::repaint(const QRect& place)
{
    if (batches_ > 0) {
        held_ |= place;
    } else {
        form_.update(place);
    }
}

void BeadArray::repaintHeld()
{
    if (!held_.isEmpty()) {
        form_.update(std::exchange(held_, QRect()));
    }
}

void BeadArray::paint(QPainter& painter, const QRegion& visible) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double outline = form_.zoom();
    const double inset = outline / 2;
    for (int i = 0; i < count(); ++i) {
        const QRectF r = pixelRect(i);
        if (!visible.intersects(r.toAlignedRect())) {
            continue;
        }
        const Bead& b = at(i);
        painter.setPen(QPen(b.borderColor, outline));
        // The projector's view fills every bead, with its outline's colour
        // where it has no fill of its own.
        if (b.filled) {
            painter.setBrush(b.fillColor);
        } else {
            painter.setBrush(form_.isProjector() ? QBrush(b.borderColor) : Qt::NoBrush);
        }
        // The outline is drawn inside the shape's box, as the toolkit does.
        painter.drawEllipse(r.adjusted(inset, inset, -inset, -inset));
    }
}

} // namespace ui
