// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/StringView.h"

#include "lab/LabTools.h"
#include "ui/Charts.h"
#include "ui/Fonts.h"
#include "ui/Zoom.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

// The strips beside the string, as designed: the scale's labels on the
// left, the right end's support on the right; they grow with the zoom.
constexpr int designedLeftMargin = 64;
constexpr int designedRightMargin = 24;
constexpr int plainMargin = 10;
constexpr double largestBead = 9.0; // px, 135 twips at 96 dots per inch
constexpr double smallestBead = 4.0;
constexpr double handStep = 0.01;
constexpr double handPageStep = 0.05;
constexpr double handGrabPixels = 16.0;

QColor background()
{
    return {255, 255, 255};
}

QColor beadFill()
{
    return {30, 30, 30};
}

// A height of the scale, cm: in metres from 1 m up.
QString heightText(int cm, bool inMetres)
{
    if (cm == 0) {
        return QStringLiteral("0");
    }
    return QStringLiteral("%1%2 %3")
        .arg(cm > 0 ? "+" : "−")
        .arg(inMetres ? std::abs(cm) / 100 : std::abs(cm))
        .arg(inMetres ? "m" : "cm");
}

} // namespace

StringView::StringView(QWidget* parent)
    : QWidget(parent), y_(101, 0.0), ruler_(new Ruler(*this)), referenceLine_(new ReferenceLine(*this))
{
    setObjectName(QStringLiteral("stringView"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ruler_->hide();
    referenceLine_->hide();
    readZoom();
}

// Only the strip the string left and the one it takes now are painted
// again: the rest of the view is as it was.
void StringView::showString(std::span<const double> y)
{
    const QRect before = stringBand();
    y_.assign(y.begin(), y.end());
    update(before.united(stringBand()));
}

void StringView::setProbes(std::optional<int> first, std::optional<int> second)
{
    probes_[0] = first;
    probes_[1] = second;
    update();
}

void StringView::setManualDrive(bool manual)
{
    manual_ = manual;
    update();
}

void StringView::setManualTarget(double height)
{
    const double target = std::clamp(height, -handReach, handReach);
    if (target != manualTarget_) {
        manualTarget_ = target;
        emit manualTargetChanged(target);
        update();
    }
}

void StringView::setHeightFactor(int factor)
{
    if (factor == factor_) {
        return;
    }
    factor_ = factor;
    if (notice_ != nullptr) {
        notice_->setVisible(factor_ > 1);
    }
    placeNotice();
    ruler_->placeOnView();
    referenceLine_->placeOnView();
    update();
}

void StringView::holdNotice(QLabel& notice)
{
    notice_ = &notice;
    notice_->setParent(this);
    notice_->setVisible(factor_ > 1);
    placeNotice();
}

// The notice across the top strip, between the scale's labels and the
// right margin.
void StringView::placeNotice()
{
    if (notice_ != nullptr) {
        notice_->setGeometry(leftMargin(), 2, width() - leftMargin() - rightMargin(), verticalMargin() - 4);
    }
}

// The top and bottom strips: room for the notice while it is shown.
int StringView::verticalMargin() const
{
    return factor_ > 1 && notice_ != nullptr ? notice_->sizeHint().height() + 6 : qRound(plainMargin * zoom_);
}

int StringView::leftMargin() const
{
    return qRound(designedLeftMargin * zoom_);
}

int StringView::rightMargin() const
{
    return qRound(designedRightMargin * zoom_);
}

// x from the left margin to the right one over L = 1 m; y +-heightShown()
// over the height between the vertical margins, upwards.
QPointF StringView::toPixels(double x, double y) const
{
    return {leftMargin() + x * pixelsPerMetreX(), height() / 2.0 - y * pixelsPerMetreY()};
}

double StringView::xAt(double pixelX) const
{
    return (pixelX - leftMargin()) / pixelsPerMetreX();
}

double StringView::yAt(double pixelY) const
{
    return (height() / 2.0 - pixelY) / pixelsPerMetreY();
}

double StringView::pixelsPerMetreX() const
{
    return std::max(1, width() - leftMargin() - rightMargin());
}

double StringView::pixelsPerMetreY() const
{
    return std::max(1.0, (height() - 2.0 * verticalMargin()) / (2 * heightShown()));
}

int StringView::nodeAt(double pixelX) const
{
    const int segments = static_cast<int>(y_.size()) - 1;
    return std::clamp(static_cast<int>(std::lround(xAt(pixelX) * segments)), 0, segments);
}

void StringView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        painter.fillRect(rect(), background());
        paintScale(painter);
    } else {
        // The background and the scale change only with the size and the
        // factor: drawn once, then copied at every frame.
        const double ratio = devicePixelRatioF();
        if (scale_.size() != size() * ratio || scale_.devicePixelRatio() != ratio || scaleFactor_ != factor_
            || scaleStroke_ != ui::strokeWidth(*this, 1)) {
            scaleFactor_ = factor_;
            scaleStroke_ = ui::strokeWidth(*this, 1);
            scale_ = QPixmap(size() * ratio);
            scale_.setDevicePixelRatio(ratio);
            scale_.fill(background());
            QPainter scalePainter(&scale_);
            paintScale(scalePainter);
        }
        painter.drawPixmap(0, 0, scale_);
    }
    paintBeads(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2 * zoom_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// The rest line, the ends of the string and the scale of heights in cm.
void StringView::paintScale(QPainter& painter) const
{
    painter.setFont(ui::zoomedFont(ui::plainSans(8), *this));
    painter.setPen(QPen(QColor(200, 200, 200), ui::strokeWidth(*this, 1)));
    const QPointF left = toPixels(0, 0);
    const QPointF right = toPixels(1, 0);
    painter.drawLine(left, right);
    painter.setPen(QPen(QColor(90, 90, 90), ui::strokeWidth(*this, 1)));
    for (const int mark : {-20, -10, 0, 10, 20}) {
        const int cm = mark * factor_;
        const double py = toPixels(0, cm / 100.0).y();
        painter.drawLine(QPointF(leftMargin() - 6 * zoom_, py), QPointF(leftMargin() - 2 * zoom_, py));
        painter.drawText(QRectF(0, py - 8 * zoom_, leftMargin() - 8 * zoom_, 16 * zoom_),
                         Qt::AlignRight | Qt::AlignVCenter, heightText(cm, factor_ >= 10));
    }
    // The support of the right end.
    painter.drawLine(toPixels(1, -0.03) + QPointF(8 * zoom_, 0), toPixels(1, 0.03) + QPointF(8 * zoom_, 0));
}

double StringView::beadDiameter(int segments) const
{
    return std::clamp(pixelsPerMetreX() / segments * 0.9, smallestBead * zoom_, largestBead * zoom_);
}

void StringView::paintBeads(QPainter& painter) const
{
    const int segments = static_cast<int>(y_.size()) - 1;
    if (segments < 1) {
        return;
    }
    const double diameter = beadDiameter(segments);
    const double top = verticalMargin() - diameter;
    const double bottom = height() - verticalMargin() + diameter;
    auto place = [&](int j) {
        QPointF p = toPixels(static_cast<double>(j) / segments, y_[static_cast<std::size_t>(j)]);
        p.setY(std::clamp(p.y(), top, bottom));
        return p;
    };

    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> places(y_.size());
    for (int j = 0; j <= segments; ++j) {
        places[static_cast<std::size_t>(j)] = place(j);
    }
    painter.setPen(QPen(QColor(60, 60, 60), ui::strokeWidth(*this, 1)));
    painter.drawPolyline(places.data(), static_cast<int>(places.size()));

    const double r = diameter / 2;
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        // A drawing saved as SVG keeps every bead a circle.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(beadFill());
        for (int j = 1; j <= segments; ++j) {
            painter.drawEllipse(places[static_cast<std::size_t>(j)], r, r);
        }
    } else {
        // On screen every bead is the same circle: drawn once, then copied.
        const QPixmap& bead = beadSprite(diameter, painter.device()->devicePixelRatioF());
        const QPointF corner(bead.width() / bead.devicePixelRatio() / 2, bead.height() / bead.devicePixelRatio() / 2);
        for (int j = 1; j <= segments; ++j) {
            painter.drawPixmap(places[static_cast<std::size_t>(j)] - corner, bead);
        }
    }
    // The drive's bead, red, larger; ringed while the hand holds it.
    painter.setPen(QPen(Qt::black, zoom_));
    painter.setBrush(QColor(220, 0, 0));
    painter.drawEllipse(place(0), (largestBead / 2 + 1) * zoom_, (largestBead / 2 + 1) * zoom_);
    if (manual_) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(220, 0, 0), zoom_, Qt::DashLine));
        painter.drawEllipse(toPixels(0, manualTarget_), largestBead * zoom_, largestBead * zoom_);
    }
    for (int k = 0; k < 2; ++k) {
        if (probes_[k] && *probes_[k] <= segments) {
            const QPointF p = place(*probes_[k]);
            painter.setPen(QPen(ui::charts::seriesColour(k), 3 * zoom_));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(p, largestBead * zoom_, largestBead * zoom_);
            painter.setFont(ui::zoomedFont(ui::plainSans(9), *this));
            painter.drawText(p + QPointF(-4, -largestBead - 4) * zoom_, QString::number(k + 1));
        }
    }
}

// The strip across the view that holds everything paintBeads draws: from
// the highest to the lowest bead, with room for a bead, a probe's ring and,
// above the ring, the probe's number.
QRect StringView::stringBand() const
{
    const int segments = static_cast<int>(y_.size()) - 1;
    if (segments < 1) {
        return {};
    }
    const auto [lowest, highest] = std::minmax_element(y_.begin(), y_.end());
    const double diameter = beadDiameter(segments);
    const double top = std::max(toPixels(0, *highest).y(), verticalMargin() - diameter);
    const double bottom = std::min(toPixels(0, *lowest).y(), height() - verticalMargin() + diameter);
    const double reach = (largestBead + 4) * zoom_ + numberAscent_ + 2;
    return QRectF(0, top - reach, width(), bottom - top + 2 * reach).toAlignedRect().intersected(rect());
}

const QPixmap& StringView::beadSprite(double diameter, double pixelRatio) const
{
    if (sprite_.isNull() || spriteDiameter_ != diameter || sprite_.devicePixelRatio() != pixelRatio) {
        const int side = static_cast<int>(std::ceil((diameter + 2) * pixelRatio));
        sprite_ = QPixmap(side, side);
        sprite_.setDevicePixelRatio(pixelRatio);
        sprite_.fill(Qt::transparent);
        QPainter painter(&sprite_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(beadFill());
        const double centre = side / pixelRatio / 2;
        painter.drawEllipse(QPointF(centre, centre), diameter / 2, diameter / 2);
        spriteDiameter_ = diameter;
    }
    return sprite_;
}

void StringView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (manual_ && QLineF(at, toPixels(0, y_.front())).length() < handGrabPixels * zoom_) {
        draggingHand_ = true;
        setManualTarget(yAt(at.y()));
        return;
    }
    if (event->button() == Qt::LeftButton) {
        emit probeChosen(event->modifiers().testFlag(Qt::ShiftModifier) ? 2 : 1, nodeAt(at.x()));
    }
}

void StringView::mouseMoveEvent(QMouseEvent* event)
{
    if (draggingHand_) {
        setManualTarget(yAt(event->position().y()));
    }
}

void StringView::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    draggingHand_ = false;
}

void StringView::keyPressEvent(QKeyEvent* event)
{
    if (!manual_) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        setManualTarget(manualTarget_ + handStep);
        break;
    case Qt::Key_Down:
        setManualTarget(manualTarget_ - handStep);
        break;
    case Qt::Key_PageUp:
        setManualTarget(manualTarget_ + handPageStep);
        break;
    case Qt::Key_PageDown:
        setManualTarget(manualTarget_ - handPageStep);
        break;
    case Qt::Key_Home:
        setManualTarget(0.0);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void StringView::readZoom()
{
    zoom_ = ui::zoomOf(*this);
    numberAscent_ = QFontMetricsF(ui::zoomedFont(ui::plainSans(9), *this), this).ascent();
}

void StringView::resizeEvent(QResizeEvent* /*event*/)
{
    readZoom();
    ruler_->placeOnView();
    referenceLine_->placeOnView();
    placeNotice();
}

// A zoom reaches the view as its window's font: the margins grow with it.
void StringView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        readZoom();
        ruler_->placeOnView();
        referenceLine_->placeOnView();
        placeNotice();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace lab
