// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kymata {

// Number texts of the read-outs. Rounding is half away from zero on the
// number's 15-significant-digit decimal form, so 2.675 reads 2.68 as a
// person would expect, not 2.67 as its binary value would give.
// A value that rounds to zero is written without a minus sign.

// Pattern "0.00": at least one integer digit and exactly two decimals.
std::string formatTwoDecimals(double value, std::string_view decimalSeparator);

// Pattern "0": rounded to a whole number.
std::string formatWhole(double value);

// Pattern "0" of a true/false value: "-1" for true, "0" for false.
std::string formatTruth(bool value);

} // namespace kymata
