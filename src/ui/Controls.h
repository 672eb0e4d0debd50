// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Twips.h"

#include <QString>

#include <initializer_list>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace ui {

// Places a control on its form by its layout in twips, at the zoom of its
// window, and keeps the layout for a later zoom.
void place(QWidget& control, TwipsRect where);
// Places a control by its layout in twips drawn `zoom` times as large.
void placeAtZoom(QWidget& control, TwipsRect where, double zoom);
// The layout in twips a control was placed by; none for a control that
// place() never placed.
std::optional<TwipsRect> placeOf(const QWidget& control);

QPushButton* addButton(QWidget& form, const QString& name, const QString& caption, TwipsRect where);

// Option buttons on one form form one group: choosing one clears the others.
QRadioButton* addOptionButton(QWidget& form, const QString& name, const QString& caption, TwipsRect where);

QLabel* addLabel(QWidget& form, const QString& name, const QString& caption, TwipsRect where);

// A read-out box: the program writes it; the user can focus it, select its
// text and copy it, but not edit it. Tab reaches it without selecting its
// text, so that a screen reader reads it once.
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

// Home and End set the box to its minimum and maximum.
void homeAndEndGoToEnds(QDoubleSpinBox& box);

// What a screen reader says of one control of a screen, found by its
// objectName: its accessible name and description, the label that shows
// what a scroll bar's value gives, and a tooltip that names its keys. Empty
// fields leave the control as it is.
//
// A scroll bar is spoken by its own name, its role and its value; the
// label's text is added to its description with the value, and follows
// them: "... Η τιμή 5 δίνει «c1 = 0,05».". The label is no buddy of the bar,
// since screen readers would then call the bar by the label's text.
struct ControlAccess {
    const char* objectName;
    QString name = {};
    QString description = {};
    const char* labelName = nullptr;
    QString toolTip = {};
};

// Applies the table to the form's controls, and makes its order, from the
// first row to the last, the Tab order of those controls. A name in the
// table that the form lacks, or a label given to a control that is no
// scroll bar, is a programming error: it fails an assertion.
void describeControls(QWidget& form, std::initializer_list<ControlAccess> controls);

// A slider's description, when the form words it itself (a description that
// holds numbers), given as this property of the slider: the description the
// table gave is then left aside.
inline constexpr const char* sliderDescriptionProperty = "kymataDescription";

} // namespace ui
