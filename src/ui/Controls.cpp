// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Controls.h"

#include "ui/CommandButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ui {

// Labels and option buttons are opaque, so lines drawn on the form pass
// behind them rather than through their text.

void place(QWidget& control, TwipsRect where)
{
    control.setGeometry(qRound(pixelsFromTwips(where.left)), qRound(pixelsFromTwips(where.top)),
                        qRound(pixelsFromTwips(where.width)), qRound(pixelsFromTwips(where.height)));
}

namespace {

// The toolkit's scroll bar runs Up and Page Up towards its minimum, as its
// top arrow does, by inverting its keys; that inversion also makes Left
// raise the value and Right lower it. Here Left lowers and Right raises it,
// the way a horizontal bar's arrows point. A bar with the focus shows it.
class ScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool left = event->key() == Qt::Key_Left;
        if ((left || event->key() == Qt::Key_Right) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            triggerAction(left ? SliderSingleStepSub : SliderSingleStepAdd);
            event->accept();
            return;
        }
        QScrollBar::keyPressEvent(event);
    }

    // The style draws no focus on a scroll bar; a keyboard user needs to see
    // which bar the arrow keys move.
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (hasFocus()) {
            QStylePainter painter(this);
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.backgroundColor = palette().color(QPalette::Window);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

} // namespace

template <typename Control>
static Control* addControl(QWidget& form, const QString& name, TwipsRect where)
{
    auto* control = new Control(&form);
    control->setObjectName(name);
    place(*control, where);
    return control;
}

QPushButton* addButton(QWidget& form, const QString& name, const QString& caption, TwipsRect where)
{
    auto* button = addControl<CommandButton>(form, name, where);
    button->setText(caption);
    return button;
}

QRadioButton* addOptionButton(QWidget& form, const QString& name, const QString& caption, TwipsRect where)
{
    auto* option = addControl<QRadioButton>(form, name, where);
    option->setText(caption);
    option->setAutoFillBackground(true);
    return option;
}

QLabel* addLabel(QWidget& form, const QString& name, const QString& caption, TwipsRect where)
{
    auto* label = addControl<QLabel>(form, name, where);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    return label;
}

QLineEdit* addTextBox(QWidget& form, const QString& name, const QString& text, TwipsRect where)
{
    auto* box = addControl<QLineEdit>(form, name, where);
    box->setText(text);
    box->setReadOnly(true);
    return box;
}

QScrollBar* addScrollBar(QWidget& form, const QString& name, Qt::Orientation orientation, ScrollRange range,
                         TwipsRect where)
{
    auto* bar = addControl<ScrollBar>(form, name, where);
    bar->setOrientation(orientation);
    bar->setRange(range.min, range.max);
    if (range.largeChange > 0) {
        bar->setPageStep(range.largeChange);
    }
    bar->setSingleStep(1);
    bar->setValue(range.value);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

void describeControls(QWidget& form, std::initializer_list<ControlAccess> controls)
{
    QWidget* previous = nullptr;
    for (const ControlAccess& access : controls) {
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(access.objectName));
        Q_ASSERT_X(control != nullptr, "describeControls", access.objectName);
        if (control == nullptr) {
            continue;
        }
        if (!access.name.isEmpty()) {
            control->setAccessibleName(access.name);
        }
        if (!access.description.isEmpty()) {
            control->setAccessibleDescription(access.description);
        }
        if (!access.toolTip.isEmpty()) {
            control->setToolTip(access.toolTip);
        }
        if (access.labelName != nullptr) {
            auto* label = form.findChild<QLabel*>(QString::fromLatin1(access.labelName));
            Q_ASSERT_X(label != nullptr, "describeControls", access.labelName);
            if (label != nullptr) {
                label->setBuddy(control);
            }
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace ui
