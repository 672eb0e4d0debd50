// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"

#include <QString>

class QDoubleSpinBox;
class QSpinBox;

// A screen's number box of a setting of its lesson's table (core/Setting.h).

namespace ui {

// A number box of the setting: its range, decimals, arrow keys' step and
// unit (" kg/m") from the table, at `value`.
void setUpBox(QDoubleSpinBox& box, const kymata::SettingFacts& facts, double value);
void setUpBox(QSpinBox& box, const kymata::SettingFacts& facts, int value);

// A number as the setting's description writes it: as the desktop writes
// numbers, or as the language spoken writes them when the table says so.
QString describedNumber(const kymata::SettingFacts& facts, double value, int decimals);

// The setting's box's (or scroll bar's) accessible name, in Greek (the
// screen words it), and its description with the range's ends and the
// box's step written as describedNumber writes them, in the language spoken.
QString screenNameOf(const kymata::SettingFacts& facts);
QString describedRange(const kymata::SettingFacts& facts);

} // namespace ui
