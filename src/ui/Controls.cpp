#include "ui/Controls.h"

#include "ui/CommandButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace ui {

// Labels and option buttons are opaque, so lines drawn on the form pass
// behind them rather than through their text.

void place(QWidget& control, TwipsRect where)
{
    control.setGeometry(qRound(pixelsFromTwips(where.left)), qRound(pixelsFromTwips(where.top)),
                        qRound(pixelsFromTwips(where.width)), qRound(pixelsFromTwips(where.height)));
}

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
    return box;
}

QScrollBar* addScrollBar(QWidget& form, const QString& name, Qt::Orientation orientation, ScrollRange range,
                         TwipsRect where)
{
    auto* bar = addControl<QScrollBar>(form, name, where);
    bar->setOrientation(orientation);
    bar->setRange(range.min, range.max);
    if (range.largeChange > 0) {
        bar->setPageStep(range.largeChange);
    }
    bar->setSingleStep(1);
    bar->setValue(range.value);
    return bar;
}

} // namespace ui
