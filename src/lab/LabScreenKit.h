// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the laboratory's panels share: how their controls and read-outs are
// made, and how a read-out speaks.
//
// The panels mark their texts in the screen's context, lab::LabScreen, so
// that the catalogue keeps the laboratory's texts together and wordAll()
// words the whole screen at once.

#include "lab/LabSettings.h"

#include <functional>
#include <string_view>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QString;

namespace lab {

// What a panel of settings asks when a student changes one of its values:
// `live`, a value the run takes from the frame on screen; `grid`, one that
// starts a new run from rest.
struct SettingChanges {
    std::function<void()> live;
    std::function<void()> grid;
};

// The objectName of a setting's box: its name in camel case ("pluck-at",
// "pluckAt").
QString boxName(std::string_view setting);
// The number box of a setting of the laboratory's table, at its default:
// its range and decimals, a step of the arrows, its unit after the number;
// typed values count once they are entered.
QDoubleSpinBox* decimalBox(std::string_view setting);
QSpinBox* wholeBox(std::string_view setting);
// The description of a setting's box from the table, its numbers as the
// desktop writes them, in the language spoken.
QString boxDescription(std::string_view setting);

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
