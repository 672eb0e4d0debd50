// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the laboratory's panels share: how their controls and read-outs are
// made, and how a read-out speaks.
//
// The panels word their texts in the screen's context, lab::LabScreen
// (Q_DECLARE_TR_FUNCTIONS), so that the catalogue keeps the laboratory's
// texts together and wordAll() words the whole screen at once.

#include "lab/LabSettings.h"

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QString;

namespace lab {

// What a panel of settings asks when a student changes one of its values:
// `live`, a value the run takes from the frame on screen; `grid`, one that
// starts a new run from rest.
struct SettingChanges {
    std::function<void()> live;
    std::function<void()> grid;
};

// A number box of a setting: its range and decimals, a step of the arrows,
// its unit after the number; typed values count once they are entered.
QDoubleSpinBox* decimalBox(const char* name, const kymata::lab::Range& range, double value, double step,
                           const QString& suffix);
// A range's ends as the desktop writes numbers, for the descriptions.
QString rangeMinimum(const kymata::lab::Range& range);
QString rangeMaximum(const kymata::lab::Range& range);

QRadioButton* option(const char* name, const QString& caption);
QPushButton* button(const char* name, const QString& caption);

// A label the keyboard reaches and whose text can be selected. `greekName`
// says what it shows, for its accessible name; a text that never changes
// (the formula) has none here and is named with the other controls.
//
// A read-out's accessible name says what it shows, then its value, so that
// a screen reader reads both when it comes to it.
QLabel* readout(const char* name, const char* greekName);

// A read-out's text, and its accessible name: what it shows, then its
// value. A focused read-out keeps its name while the run plays, so that a
// screen reader is not made to speak it at every frame; the pause words it
// anew (nameReadout).
void showReadout(QLabel& label, const QString& text, bool playing);
void nameReadout(QLabel& label);

} // namespace lab
