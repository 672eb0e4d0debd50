// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabTools.h"

#include "lab/StringView.h"
#include "ui/Fonts.h"
#include "ui/Wording.h"
#include "ui/Zoom.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

// Arrow-key steps in metres of the string: 0.01 m moves a tool 1 cm, and 0.001 m, used while Shift
// is held, moves it 1 mm.
constexpr double keyStep = 0.01;
constexpr double fineStep = 0.001;
// Pixel height of the ruler widget: ticks of up to 12 px and the numbers in a box from 13 to 27 px
// fit inside it.
constexpr int rulerHeight = 30;
// Pixel height of the reference line's strip; the dashed line runs through its middle, which is
// why dragTo adds half of this.
constexpr int lineHeight = 14;

// "12,3 cm" in the user's decimals.
QString centimetres(double metres)
{
    // Uses the default locale with one decimal, so 0.123 m gives 12.3 cm with the user's decimal
    // sign.
    return QLocale().toString(metres * 100, 'f', 1) + QStringLiteral(" cm");
}

} // namespace

// Parented to the view, so the tool's geometry and mouse positions mapped to the parent are in the
// view's pixels; strong focus lets a click or Tab give it the arrow keys.
DraggableTool::DraggableTool(StringView& view, const QString& objectName) : QWidget(&view), view_(view)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
}

void DraggableTool::keyPressEvent(QKeyEvent* event)
{
    const double step = event->modifiers().testFlag(Qt::ShiftModifier) ? fineStep : keyStep;
    // Up adds to the height, since heights in metres grow upward while pixel y grows downward.
    switch (event->key()) {
    case Qt::Key_Left:
        moveBy(-step, 0);
        break;
    case Qt::Key_Right:
        moveBy(step, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, step);
        break;
    case Qt::Key_Down:
        moveBy(0, -step);
        break;
    default:
        // Other keys go to QWidget so focus keys still work; the return skips the moving steps
        // below.
        QWidget::keyPressEvent(event);
        return;
    }
    // The widget is placed before the name is told and before listeners of moved() read the new
    // place.
    placeOnView();
    describePlace();
    emit moved();
}

void DraggableTool::mousePressEvent(QMouseEvent* event)
{
    // Keeps where inside the tool the press landed, so a drag holds that point under the pointer
    // instead of jumping the corner to it.
    grab_ = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
}

void DraggableTool::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton)) {
        // The pointer in view pixels minus the grab offset is the tool's new top-left: pressed at
        // (5, 3) in the tool, pointer at (205, 103) gives a corner at (200, 100).
        dragTo(mapToParent(event->position().toPoint()) - grab_);
        placeOnView();
        describePlace();
        emit moved();
    }
}

void DraggableTool::focusInEvent(QFocusEvent* event)
{
    // Repaints so the border switches between the highlight pen and the plain one.
    update();
    QWidget::focusInEvent(event);
}

void DraggableTool::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void DraggableTool::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Rebuilds the accessible name through ui::text in the newly chosen language.
        describePlace();
    }
    QWidget::changeEvent(event);
}

Ruler::Ruler(StringView& view) : DraggableTool(view, QStringLiteral("ruler"))
{
    setToolTip(ui::greek(KYMATA_TR("lab::LabScreen", "Χάρακας σε εκατοστά: σύρετέ τον, ή βέλη (1 cm, με Shift 1 mm)")));
    describePlace();
}

void Ruler::setPlace(double x, double y)
{
    // The left edge stays within -0.1 to 0.6 m, so the 0.5 m ruler can stick out 10 cm past either
    // end of the 1 m string.
    x_ = std::clamp(x, -0.1, 1.0 - length + 0.1);
    y_ = std::clamp(y, -view_.heightShown(), view_.heightShown());
}

void Ruler::moveBy(double dx, double dy)
{
    // Key moves pass through setPlace so the same limits hold as for drags.
    setPlace(x_ + dx, y_ + dy);
}

void Ruler::dragTo(QPoint viewPixel)
{
    // The dragged corner is the ruler's left and top, converted from pixels to metres.
    setPlace(view_.xAt(viewPixel.x()), view_.yAt(viewPixel.y()));
}

void Ruler::placeOnView()
{
    if (std::fabs(y_) > view_.heightShown()) { // the view's heights went back down for a new run
        // Re-clamping moves y_, so the name is told again.
        setPlace(x_, y_);
        describePlace();
    }
    const QPointF corner = view_.toPixels(x_, y_);
    // One pixel wider than the ruler's length so the 50 cm tick drawn at that x stays inside.
    setGeometry(QRectF(corner, QSizeF(length * view_.pixelsPerMetreX() + 1, rulerHeight)).toAlignedRect());
}

void Ruler::describePlace()
{
    setAccessibleName(ui::text(KYMATA_TR("lab::Ruler", "Χάρακας 50 cm, αρχή στα %1 από το αριστερό άκρο, ύψος %2"))
                          .arg(centimetres(x_), centimetres(y_)));
}

void Ruler::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 236, 150, 220));
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(120, 100, 20), hasFocus() ? 2 : 1));
    // Shrunk by one so the right and bottom border lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(ui::zoomedFont(ui::plainSans(8), *this));
    const double perCm = view_.pixelsPerMetreX() / 100;
    for (int cm = 0; cm <= 50; ++cm) {
        const double px = cm * perCm;
        // 12 px every 10 cm, 8 px at the other fives, 5 px otherwise: cm 15 gives 8, cm 23 gives
        // 5.
        const int tick = cm % 10 == 0 ? 12 : (cm % 5 == 0 ? 8 : 5);
        painter.drawLine(QPointF(px, 0), QPointF(px, tick));
        if (cm % 10 == 0) {
            // The 0 and 50 labels are aligned inward so they stay inside: the box for 50 spans px
            // - 42 to px - 2, the others are centred from px - 20.
            const Qt::Alignment side = cm == 0 ? Qt::AlignLeft : (cm == 50 ? Qt::AlignRight : Qt::AlignHCenter);
            const double from = cm == 0 ? px + 2 : (cm == 50 ? px - 42 : px - 20);
            painter.drawText(QRectF(from, 13, 40, 14), side | Qt::AlignVCenter, QString::number(cm));
        }
    }
}

ReferenceLine::ReferenceLine(StringView& view) : DraggableTool(view, QStringLiteral("referenceLine"))
{
    setCursor(Qt::SizeVerCursor);
    setToolTip(ui::greek(
        KYMATA_TR("lab::LabScreen", "Οριζόντια γραμμή αναφοράς: σύρετέ την, ή Πάνω και Κάτω (1 cm, με Shift 1 mm)")));
    describePlace();
}

void ReferenceLine::setLevel(double level)
{
    // setLevel also places and names the line, since callers outside the tool set the level
    // directly.
    level_ = std::clamp(level, -view_.heightShown(), view_.heightShown());
    placeOnView();
    describePlace();
}

void ReferenceLine::moveBy(double /*dx*/, double dy)
{
    // Only vertical moves: the line always spans the string.
    setLevel(level_ + dy);
}

void ReferenceLine::dragTo(QPoint viewPixel)
{
    // The corner is the strip's top edge; the line lies half a strip lower, so that pixel gives
    // the level.
    setLevel(view_.yAt(viewPixel.y() + lineHeight / 2.0));
}

void ReferenceLine::placeOnView()
{
    if (std::fabs(level_) > view_.heightShown()) { // the view's heights went back down for a new run
        // setLevel clamps and then calls placeOnView again, which no longer takes this branch; the
        // return avoids placing the widget twice.
        setLevel(level_);
        return;
    }
    const double py = view_.toPixels(0, level_).y();
    // Spans 8 px beyond each end of the 1 m string: from the pixel of x = 0 minus 8, one metre of
    // pixels plus 16 wide.
    setGeometry(QRectF(QPointF(view_.toPixels(0, 0).x() - 8, py - lineHeight / 2.0),
                       QSizeF(view_.pixelsPerMetreX() + 16, lineHeight))
                    .toAlignedRect());
}

void ReferenceLine::describePlace()
{
    setAccessibleName(
        ui::text(KYMATA_TR("lab::ReferenceLine", "Γραμμή αναφοράς στο ύψος %1")).arg(centimetres(level_)));
}

void ReferenceLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QPen pen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(0, 140, 70), hasFocus() ? 2 : 1.5);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    const double mid = height() / 2.0;
    painter.drawLine(QPointF(0, mid), QPointF(width(), mid));
    painter.setFont(ui::zoomedFont(ui::plainSans(8), *this));
    // The level in centimetres is written in the strip's rightmost 70 px.
    painter.drawText(QRectF(width() - 70, 0, 70, height()), Qt::AlignRight | Qt::AlignVCenter, centimetres(level_));
}

} // namespace lab
