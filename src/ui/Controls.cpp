// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Controls.h"

#include "ui/CommandButton.h"
#include "ui/Wording.h"
#include "ui/Zoom.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

namespace ui {

// Labels and option buttons are opaque, so lines drawn on the form pass
// behind them rather than through their text.

namespace {

constexpr const char* twipsProperty = "kymataTwips";

} // namespace

void place(QWidget& control, TwipsRect where)
{
    control.setProperty(twipsProperty, QRect(where.left, where.top, where.width, where.height));
    placeAtZoom(control, where, zoomOf(control));
}

void placeAtZoom(QWidget& control, TwipsRect where, double zoom)
{
    const auto pixels = [zoom](int twips) { return qRound(pixelsFromTwips(twips) * zoom); };
    control.setGeometry(pixels(where.left), pixels(where.top), pixels(where.width), pixels(where.height));
}

std::optional<TwipsRect> placeOf(const QWidget& control)
{
    const QVariant twips = control.property(twipsProperty);
    if (!twips.isValid()) {
        return std::nullopt;
    }
    const QRect r = twips.toRect();
    return TwipsRect{r.x(), r.y(), r.width(), r.height()};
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

// A read-out reached by Tab keeps its text unselected, as it is reached by
// a click: a screen reader would read the selected text a second time.
class ReadOutBox final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);
    }
};

// Home and End set a number box to its ends, as they do a scroll bar,
// instead of moving the text cursor.
class EndKeys final : public QObject {
public:
    explicit EndKeys(QDoubleSpinBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool home = key->key() == Qt::Key_Home;
        if ((!home && key->key() != Qt::Key_End) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        box_.setValue(home ? box_.minimum() : box_.maximum());
        // Told as the box tells a step of its arrows, so that screen readers
        // speak the new value.
        QAccessibleValueChangeEvent changed(&box_, box_.value());
        QAccessible::updateAccessibility(&changed);
        return true;
    }

private:
    QDoubleSpinBox& box_;
};

// Keeps a slider's description telling its value and what the label beside
// it shows for that value, e.g. "... Η τιμή 5 δίνει «c1 = 0,05».", at each
// move and whenever the slider takes the focus. The label's text is given
// after the slider's own handlers have written it.
class ValueDescription final : public QObject {
public:
    // The description is a Greek text of the context, said in the language
    // spoken.
    ValueDescription(QAbstractSlider& slider, const QLabel& label, QString description, QByteArray context)
        : QObject(&slider), slider_(slider), label_(label), description_(std::move(description)),
          context_(std::move(context))
    {
        connect(&slider, &QAbstractSlider::valueChanged, this, &ValueDescription::update);
        slider.installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::LanguageChange) {
            update();
        }
        return false;
    }

private:
    void update()
    {
        const QVariant own = slider_.property(sliderDescriptionProperty);
        QString text = own.isValid()            ? own.toString()
                       : description_.isEmpty() ? QString()
                                                : ui::text(context_.constData(), description_.toUtf8().constData());
        if (!text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        text += ui::text(KYMATA_TR("ui::Controls", "Η τιμή %1 δίνει «%2»."))
                    .arg(QString::number(slider_.value()), label_.text().simplified());
        if (slider_.accessibleDescription() != text) {
            slider_.setAccessibleDescription(text);
        }
    }

    QAbstractSlider& slider_;
    const QLabel& label_;
    QString description_;
    QByteArray context_;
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
    auto* box = addControl<ReadOutBox>(form, name, where);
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

void homeAndEndGoToEnds(QDoubleSpinBox& box)
{
    new EndKeys(box);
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
            auto* slider = qobject_cast<QAbstractSlider*>(control);
            Q_ASSERT_X(label != nullptr && slider != nullptr, "describeControls", access.labelName);
            if (label != nullptr && slider != nullptr) {
                new ValueDescription(*slider, *label, access.description, form.metaObject()->className());
            }
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace ui
