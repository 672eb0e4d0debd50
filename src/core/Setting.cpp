// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Setting.h"

#include <array>
#include <charconv>

namespace kymata {

namespace {

std::string fixedText(double value, int decimals)
{
    // Writes exactly `decimals` digits after a dot, whatever the locale: 1 with two decimals gives
    // "1.00".
    std::array<char, 64> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    return {digits.data(), result.ptr};
}

} // namespace

std::string plainText(const SettingValue& value)
{
    if (const auto* whole = std::get_if<int>(&value)) {
        return std::to_string(*whole);
    }
    if (const auto* decimal = std::get_if<double>(&value)) {
        return csvNumber(*decimal);
    }
    // Neither int nor double, so the value holds the choice's name.
    return std::string(std::get<std::string_view>(value));
}

std::string headingTextOf(const SettingFacts& facts, const SettingValue& value)
{
    // The setting's own heading text, where it gives one, else the plain text.
    return facts.headingText != nullptr ? facts.headingText(value) : plainText(value);
}

std::string helpEnd(const SettingFacts& facts, bool maximum)
{
    // `maximum` picks the range's upper end, otherwise the lower one.
    if (const auto* whole = std::get_if<WholeRange>(&facts.domain)) {
        return std::to_string(maximum ? whole->maximum : whole->minimum);
    }
    if (const auto* decimal = std::get_if<DecimalRange>(&facts.domain)) {
        const double end = maximum ? decimal->maximum : decimal->minimum;
        // AllDecimals pads to the range's decimals, so a minimum of 1 with decimals 2 reads "1.00"
        // rather than "1".
        return facts.helpNumbers == HelpNumbers::AllDecimals ? fixedText(end, decimal->decimals) : csvNumber(end);
    }
    return {};
}

} // namespace kymata
