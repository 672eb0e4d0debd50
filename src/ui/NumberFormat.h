// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ui {

// Read-out numbers with the decimal separator of the user's regional
// settings (QLocale's default, which is the system locale unless a test sets
// another).
QString decimalSeparator();

// Pattern "0.00".
QString formatTwoDecimals(double value);

// Pattern "0".
QString formatWhole(double value);

// The value with this many decimals.
QString formatDecimals(double value, int decimals);

// Pattern "0" of a true/false value: "-1" or "0".
QString formatTruth(bool value);

} // namespace ui
