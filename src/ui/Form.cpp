// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form.h"

#include "ui/BeadArray.h"
#include "ui/Controls.h"
#include "ui/WindowFit.h"
#include "ui/Zoom.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

Form::Form(const QString& name, const QString& caption, TwipsRect designGeometry)
{
    setObjectName(name);
    setWindowTitle(caption);
    // The design position is where the system would place the window anyway,
    // so only the design size is applied.
    designSize_ = QSize(qRound(pixelsFromTwips(designGeometry.width)), qRound(pixelsFromTwips(designGeometry.height)));
    zoomedSize_ = designSize_;
    resize(designSize_);
}

int Form::outerWidthTwips() const
{
    return qRound(twipsFromPixels(outerGeometry(*this).width()));
}

int Form::outerHeightTwips() const
{
    return qRound(twipsFromPixels(outerGeometry(*this).height()));
}

int Form::outerLeftTwips() const
{
    return qRound(twipsFromPixels(outerGeometry(*this).x()));
}

int Form::outerTopTwips() const
{
    return qRound(twipsFromPixels(outerGeometry(*this).y()));
}

void Form::setOuterWidthTwips(int twips)
{
    QRect outer = outerGeometry(*this);
    outer.setWidth(qRound(pixelsFromTwips(twips)));
    setOuterGeometry(*this, outer);
}

void Form::setOuterHeightTwips(int twips)
{
    QRect outer = outerGeometry(*this);
    outer.setHeight(qRound(pixelsFromTwips(twips)));
    setOuterGeometry(*this, outer);
}

void Form::setOuterLeftTwips(int twips)
{
    QRect outer = outerGeometry(*this);
    outer.moveLeft(qRound(pixelsFromTwips(twips)));
    setOuterGeometry(*this, outer);
}

void Form::setOuterTopTwips(int twips)
{
    QRect outer = outerGeometry(*this);
    outer.moveTop(qRound(pixelsFromTwips(twips)));
    setOuterGeometry(*this, outer);
}

void Form::showInFront()
{
    show();
    raise();
    activateWindow();
}

void Form::fillScreen()
{
    fillAvailableArea(*this);
}

int Form::screenWidthTwips() const
{
    return qRound(twipsFromPixels(availableArea(*this).width()));
}

int Form::screenHeightTwips() const
{
    return qRound(twipsFromPixels(availableArea(*this).height()));
}

void Form::setUserScale(double x1, double y1, double x2, double y2)
{
    scaleLeft_ = x1;
    scaleTop_ = y1;
    unitsPerTwipX_ = (x2 - x1) / twipsFromPixels(width());
    unitsPerTwipY_ = (y2 - y1) / twipsFromPixels(height());
}

double Form::userWidth() const
{
    return twipsFromPixels(width()) * unitsPerTwipX_;
}

double Form::userHeight() const
{
    return twipsFromPixels(height()) * unitsPerTwipY_;
}

double Form::widthFromTwips(double twips) const
{
    return twips * std::fabs(unitsPerTwipX_);
}

double Form::heightFromTwips(double twips) const
{
    return twips * std::fabs(unitsPerTwipY_);
}

QPointF Form::pixelsFromUser(double x, double y) const
{
    return {pixelsFromTwips(twipsFromX(x)), pixelsFromTwips(twipsFromY(y))};
}

void Form::setDotWidth(int pixels)
{
    dotWidth_ = std::max(1, pixels);
}

void Form::ensureDrawingCovers(QSize size)
{
    const qreal ratio = devicePixelRatioF();
    const QSize needed = size * ratio;
    if (!drawing_.isNull() && drawing_.width() >= needed.width() && drawing_.height() >= needed.height()
        && drawing_.devicePixelRatio() == ratio) {
        return;
    }
    // Grow the drawing, keeping what was drawn at its place. A line drawn
    // before may have been cut at the old edge, so none counts as on top.
    linesOnTop_.clear();
    QImage grown(needed.expandedTo(drawing_.size()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    grown.setDevicePixelRatio(ratio);
    if (!drawing_.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(QPointF(0, 0), drawing_);
    }
    drawing_ = grown;
}

// Points outside this many pixels from the window are never drawn: it keeps
// every coordinate handed to the painter well inside its integer range.
static bool isDrawable(const QPointF& p)
{
    constexpr double limit = 1.0e6;
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < limit && std::fabs(p.y()) < limit;
}

void Form::drawDot(double x, double y, const QColor& colour)
{
    const QPointF centre = pixelsFromUser(x, y);
    if (!isDrawable(centre)) {
        return;
    }
    ensureDrawingCovers(size());
    QPainter painter(&drawing_);
    update(paintDot(painter, centre, colour, QColor()).toAlignedRect());
}

QRectF Form::paintDot(QPainter& painter, const QPointF& centre, const QColor& colour, const QColor& forProjector)
{
    const QRectF square = look_.dot(centre, dotWidth_);
    const double side = square.width();
    painter.fillRect(square, look_.colour(colour, forProjector));
    vectorDrawing_.addDot(centre, dotWidth_, colour, forProjector);
    forgetLinesUnder(square);
    return {centre.x() - side, centre.y() - side, 2 * side, 2 * side};
}

void Form::drawDots(std::span<const Dot> dots)
{
    ensureDrawingCovers(size());
    QPainter painter(&drawing_);
    QRectF changed;
    for (const Dot& dot : dots) {
        const QPointF centre = pixelsFromUser(dot.x, dot.y);
        if (isDrawable(centre)) {
            changed |= paintDot(painter, centre, dot.colour, dot.forProjector);
        }
    }
    if (!changed.isNull()) {
        update(changed.toAlignedRect());
    }
}

void Form::drawLine(double x1, double y1, double x2, double y2, const QColor& colour)
{
    const QPointF from = pixelsFromUser(x1, y1);
    const QPointF to = pixelsFromUser(x2, y2);
    if (!isDrawable(from) || !isDrawable(to)) {
        return;
    }
    ensureDrawingCovers(size());
    const QLineF line(from, to);
    const double width = look_.width(dotWidth_);
    const bool opaque = colour.alpha() == 255;
    if (opaque && isLineOnTop(line, width, colour)) {
        return;
    }
    QPainter painter(&drawing_);
    painter.setPen(QPen(colour, width));
    painter.drawLine(line);
    vectorDrawing_.addLine(line, dotWidth_, colour);
    const QRectF covered = QRectF(from, to).normalized().adjusted(-width, -width, width, width);
    forgetLinesUnder(covered);
    if (opaque) {
        linesOnTop_.push_back({line, width, colour.rgb(), covered});
    }
    update(covered.toAlignedRect());
}

bool Form::isLineOnTop(const QLineF& line, double width, const QColor& colour)
{
    // A screen draws its lines again in the order it drew them: the search
    // begins after the line found last, where the next one usually is.
    const std::size_t count = linesOnTop_.size();
    const QRgb rgb = colour.rgb();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (nextLineOnTop_ + k) % count;
        const LineOnTop& drawn = linesOnTop_[i];
        if (drawn.line == line && drawn.width == width && drawn.colour == rgb) {
            nextLineOnTop_ = i + 1;
            return true;
        }
    }
    return false;
}

void Form::forgetLinesUnder(const QRectF& covered)
{
    std::erase_if(linesOnTop_, [&covered](const LineOnTop& drawn) { return drawn.covered.intersects(covered); });
}

BeadArray& Form::createBeads(int count)
{
    Q_ASSERT(beads_ == nullptr);
    beads_ = new BeadArray(*this, count);
    return *beads_;
}

void Form::setZoom(double zoom)
{
    requestedZoom_ = zoom;
    if (size() == zoomedSize_ && !isFullScreen() && !isMaximized()) {
        zoomedSize_ = (designSize_ * zoom).boundedTo(availableClientSize(*this));
        resize(zoomedSize_);
    }
    layOutAtZoom();
}

double Form::fittingZoom() const
{
    // A form at its designed size grows as a whole, whatever it holds.
    if (requestedZoom_ <= 1.0 || size() == zoomedSize_) {
        return requestedZoom_;
    }
    int rightTwips = 0;
    for (const QObject* child : children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control != nullptr && control->isVisibleTo(this)) {
            if (const std::optional<TwipsRect> where = placeOf(*control)) {
                rightTwips = std::max(rightTwips, where->left + where->width);
            }
        }
    }
    // Controls that run past the form even at the designed zoom are left
    // as they are.
    const double designedWidth = pixelsFromTwips(rightTwips);
    if (designedWidth <= 0 || designedWidth > width()) {
        return requestedZoom_;
    }
    return std::clamp(width() / designedWidth, 1.0, requestedZoom_);
}

void Form::layOutAtZoom()
{
    const double shown = fittingZoom();
    if (shown == look_.zoom) {
        return;
    }
    look_.zoom = shown;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow()) {
            continue;
        }
        if (const std::optional<TwipsRect> where = placeOf(*control)) {
            placeAtZoom(*control, *where, shown);
        }
    }
    zoomFonts(*this, shown);
    redrawDrawing();
    update();
}

void Form::setProjector(bool on)
{
    if (on == look_.projector) {
        return;
    }
    look_.projector = on;
    look_.thinnest = on ? projectorThinnest : 0.0;
    redrawDrawing();
    update();
}

void Form::stretchDrawing(QSize before)
{
    if (before.isEmpty() || before == size()) {
        return;
    }
    // The user rectangle that filled the client area fills it still: a
    // pixel (x, y) goes to (x * sx, y * sy).
    const double sx = static_cast<double>(width()) / before.width();
    const double sy = static_cast<double>(height()) / before.height();
    unitsPerTwipX_ /= sx;
    unitsPerTwipY_ /= sy;
    if (beads_ != nullptr) {
        beads_->stretch(sx, sy);
    }
    vectorDrawing_.reshape(QTransform::fromScale(sx, sy));
    ensureDrawingCovers(size());
    redrawDrawing();
    update();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        stretchAtResize_ = ((before ^ windowState()) & Qt::WindowFullScreen) != 0;
    }
}

void Form::redrawDrawing()
{
    if (drawing_.isNull()) {
        return;
    }
    linesOnTop_.clear();
    drawing_.fill(Qt::transparent);
    QPainter painter(&drawing_);
    vectorDrawing_.paint(painter, look_);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (std::exchange(stretchAtResize_, false)) {
        stretchDrawing(event->oldSize());
    }
    if (requestedZoom_ != 1.0 || look_.zoom != 1.0) {
        layOutAtZoom();
    }
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        vectorDrawing_.paint(painter, look_);
    } else if (!drawing_.isNull()) {
        // Only the parts that need it: a tick repaints a few beads' places.
        const qreal ratio = drawing_.devicePixelRatio();
        const QRect drawn(QPoint(0, 0), drawing_.deviceIndependentSize().toSize());
        for (const QRect& part : event->region()) {
            const QRectF target = part.intersected(drawn);
            if (!target.isEmpty()) {
                painter.drawImage(target, drawing_, QRectF(target.topLeft() * ratio, target.size() * ratio));
            }
        }
    }
    if (beads_ != nullptr) {
        beads_->paint(painter, event->region());
    }
}

} // namespace ui
