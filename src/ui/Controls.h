#pragma once

#include "ui/Twips.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace ui {

// Places a control on its form by its layout in twips.
void place(QWidget& control, TwipsRect where);

QPushButton* addButton(QWidget& form, const QString& name, const QString& caption, TwipsRect where);

// Option buttons on one form form one group: choosing one clears the others.
QRadioButton* addOptionButton(QWidget& form, const QString& name, const QString& caption, TwipsRect where);

QLabel* addLabel(QWidget& form, const QString& name, const QString& caption, TwipsRect where);

QLineEdit* addTextBox(QWidget& form, const QString& name, const QString& text, TwipsRect where);

// A scroll bar's integer range; LargeChange 0 keeps the toolkit's default.
struct ScrollRange {
    int min;
    int max;
    int largeChange;
    int value;
};

QScrollBar* addScrollBar(QWidget& form, const QString& name, Qt::Orientation orientation, ScrollRange range,
                         TwipsRect where);

} // namespace ui
