// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Zoom.h"

#include "ui/Form.h"
#include "ui/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// Kept on each window: the zoom its contents are drawn at and the one asked for.
constexpr const char* zoomProperty = "kymataZoom";
constexpr const char* requestedZoomProperty = "kymataRequestedZoom";
// Kept on each widget whose font a zoom changed: the font designed, and
// whether it was the widget's own or its window's.
constexpr const char* designFontProperty = "kymataDesignFont";
constexpr const char* ownFontProperty = "kymataOwnFont";
// Kept on each window in the projector's view.
constexpr const char* projectorProperty = "kymataProjector";
// Kept on each widget of a fixed width or height, or a table's header:
// that size as designed.
constexpr const char* designFixedProperty = "kymataDesignFixed";
constexpr const char* designSectionProperty = "kymataDesignSection";
// Kept on a window that a zoom resized: its size as designed.
constexpr const char* designSizeProperty = "kymataDesignSize";

// How much a zoom that does not fit steps down at a time.
constexpr double fittingStep = 0.125;

// The window and every widget of it, its own windows left out.
void collectWidgets(QWidget& widget, std::vector<QWidget*>& widgets)
{
    widgets.push_back(&widget);
    for (QObject* child : widget.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && !control->isWindow()) {
            collectWidgets(*control, widgets);
        }
    }
}

QFont scaled(QFont font, double zoom)
{
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * zoom);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * zoom)));
    }
    return font;
}

// A size fixed in pixels (a table's rows, a strip kept for a bar) grows
// with the text it was measured for. What is fixed at a zoom was measured
// at it: its design is that size over the zoom.
void zoomFixedSize(QWidget& widget, double before, double zoom)
{
    if (auto* header = qobject_cast<QHeaderView*>(&widget)) {
        if (!header->property(designSectionProperty).isValid()) {
            header->setProperty(designSectionProperty, header->defaultSectionSize() / before);
        }
        header->setDefaultSectionSize(qRound(header->property(designSectionProperty).toDouble() * zoom));
    }
    QVariant design = widget.property(designFixedProperty);
    if (!design.isValid()) {
        const bool fixedWidth = widget.minimumWidth() == widget.maximumWidth() && widget.minimumWidth() > 0;
        const bool fixedHeight = widget.minimumHeight() == widget.maximumHeight() && widget.minimumHeight() > 0;
        if (!fixedWidth && !fixedHeight) {
            return;
        }
        design = QSizeF(fixedWidth ? widget.minimumWidth() / before : -1, fixedHeight ? widget.minimumHeight() / before : -1);
        widget.setProperty(designFixedProperty, design);
    }
    const QSizeF designed = design.toSizeF();
    if (designed.width() > 0) {
        widget.setFixedWidth(qRound(designed.width() * zoom));
    }
    if (designed.height() > 0) {
        widget.setFixedHeight(qRound(designed.height() * zoom));
    }
}

// The style of a window's option buttons, check boxes and sliders while it
// is zoomed: the application's, with the round and square marks and the
// sliders' grooves and handles as large times the zoom as the text beside
// them.
class ZoomedMarks final : public QProxyStyle {
public:
    explicit ZoomedMarks(QWidget& window)
    {
        setParent(&window);
        setObjectName(QString::fromLatin1(marksStyleName));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        const bool mark = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight
                          || metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight
                          || metric == PM_SliderThickness || metric == PM_SliderControlThickness
                          || metric == PM_SliderLength;
        return mark && widget != nullptr ? qRound(designed * zoomOf(*widget)) : designed;
    }

    static constexpr const char* marksStyleName = "kymataZoomedMarks";
};

// Out of the designed size an option button, check box or slider takes
// the window's zoomed marks; at it, the application's style again.
void zoomMarks(QWidget& window, const std::vector<QWidget*>& widgets, double zoom)
{
    auto* marks = window.findChild<ZoomedMarks*>(QString::fromLatin1(ZoomedMarks::marksStyleName),
                                                 Qt::FindDirectChildrenOnly);
    if (marks == nullptr && zoom != 1.0) {
        marks = new ZoomedMarks(window);
    }
    for (QWidget* widget : widgets) {
        if (qobject_cast<QRadioButton*>(widget) == nullptr && qobject_cast<QCheckBox*>(widget) == nullptr
            && qobject_cast<QSlider*>(widget) == nullptr) {
            continue;
        }
        if (zoom != 1.0) {
            widget->setStyle(marks);
        } else if (marks != nullptr && widget->style() == marks) {
            widget->setStyle(nullptr);
        }
    }
}

} // namespace

double zoomOf(const QWidget& widget)
{
    const QVariant zoom = widget.window()->property(zoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

double requestedZoomOf(const QWidget& window)
{
    const QVariant zoom = window.property(requestedZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

bool inProjectorView(const QWidget& widget)
{
    return widget.window()->property(projectorProperty).toBool();
}

double strokeWidth(const QWidget& widget, double designed)
{
    return std::max(designed, inProjectorView(widget) ? Form::projectorThinnest : 0.0) * zoomOf(widget);
}

int presentationChanged()
{
    static const int type = QEvent::registerEventType();
    return type;
}

void showInProjectorView(QWidget& window, bool on)
{
    if (inProjectorView(window) == on) {
        return;
    }
    window.setProperty(projectorProperty, on);
    if (auto* form = qobject_cast<Form*>(&window)) {
        form->setProjector(on);
    }
    std::vector<QWidget*> widgets;
    collectWidgets(window, widgets);
    for (QWidget* widget : widgets) {
        QEvent changed(static_cast<QEvent::Type>(presentationChanged()));
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
    }
}

QFont zoomedFont(QFont font, const QWidget& widget)
{
    return scaled(std::move(font), zoomOf(widget));
}

void zoomFonts(QWidget& window, double zoom)
{
    if (zoom == zoomOf(window)) {
        return;
    }
    std::vector<QWidget*> widgets;
    collectWidgets(window, widgets);
    // Every design font is read before any is changed, so that a control
    // that inherits part of its font reads it as designed.
    for (QWidget* widget : widgets) {
        const bool own = widget->testAttribute(Qt::WA_SetFont);
        if (!widget->property(designFontProperty).isValid() && (own || widget == &window)) {
            widget->setProperty(designFontProperty, widget->font());
            widget->setProperty(ownFontProperty, own);
        }
    }
    const double before = zoomOf(window);
    window.setProperty(zoomProperty, zoom);
    for (QWidget* widget : widgets) {
        const QVariant design = widget->property(designFontProperty);
        if (!design.isValid()) {
            continue;
        }
        if (zoom == 1.0 && !widget->property(ownFontProperty).toBool()) {
            widget->setFont(QFont());
        } else {
            widget->setFont(scaled(design.value<QFont>(), zoom));
        }
    }
    for (QWidget* widget : widgets) {
        zoomFixedSize(*widget, before, zoom);
    }
    zoomMarks(window, widgets, zoom);
}

void zoomWindow(QWidget& window, double zoom)
{
    window.setProperty(requestedZoomProperty, zoom);
    if (auto* form = qobject_cast<Form*>(&window)) {
        form->setZoom(zoom);
        return;
    }
    const double before = zoomOf(window);
    // A window on the screen, or one the program sized before showing it,
    // grows from its size; any other is sized by its layout when shown.
    const bool sized = window.isVisible() || window.testAttribute(Qt::WA_Resized);
    // The size as designed, read before the new fonts make the layout grow
    // the window.
    if (sized && !window.property(designSizeProperty).isValid()) {
        window.setProperty(designSizeProperty, window.size() / before);
    }
    const QSize room = availableClientSize(window);
    // The smallest size the window's layout allows at a zoom.
    const auto neededAt = [&window](double zoom) {
        zoomFonts(window, zoom);
        // Every layout measures its controls anew, at their new fonts.
        for (QLayout* layout : window.findChildren<QLayout*>()) {
            layout->invalidate();
        }
        if (QLayout* layout = window.layout()) {
            layout->activate();
        }
        return window.minimumSizeHint();
    };
    double shown = zoom;
    QSize needed = neededAt(shown);
    while (shown > 1.0 && (needed.width() > room.width() || needed.height() > room.height())) {
        shown = std::max(1.0, shown - fittingStep);
        needed = neededAt(shown);
    }
    if (!sized || window.isFullScreen() || window.isMaximized()) {
        return;
    }
    const QSize designed = window.property(designSizeProperty).toSize();
    window.resize((designed * shown).expandedTo(needed).boundedTo(room));
}

} // namespace ui
