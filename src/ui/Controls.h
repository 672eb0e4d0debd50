// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Twips.h"

#include <QString>

#include <initializer_list>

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

// A read-out box: the program writes it; the user can focus it, select its
// text and copy it, but not edit it.
QLineEdit* addTextBox(QWidget& form, const QString& name, const QString& text, TwipsRect where);

// A scroll bar's integer range; LargeChange 0 keeps the toolkit's default.
struct ScrollRange {
    int min;
    int max;
    int largeChange;
    int value;
};

// A scroll bar that is also a Tab stop: with focus, the arrow keys move it
// by one, Page Up and Page Down by LargeChange, Home and End to its ends,
// through the same valueChanged as the mouse.
QScrollBar* addScrollBar(QWidget& form, const QString& name, Qt::Orientation orientation, ScrollRange range,
                         TwipsRect where);

// What a screen reader says of one control of a screen, found by its
// objectName: its accessible name and description, the label that shows its
// value (tied to it as its buddy and by a labelled-by relation), and a
// tooltip that names its keys. Empty fields leave the control as it is.
struct ControlAccess {
    const char* objectName;
    QString name;
    QString description;
    const char* labelName = nullptr;
    QString toolTip;
};

// Applies the table to the form's controls, and makes its order, from the
// first row to the last, the Tab order of those controls. A name in the
// table that the form lacks is a programming error: it fails an assertion.
void describeControls(QWidget& form, std::initializer_list<ControlAccess> controls);

} // namespace ui
