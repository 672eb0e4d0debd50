// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kymata {
namespace {

// |value| rounded half away from zero to `decimals` places, as a string of
// decimal digits with the point removed (at least decimals + 1 digits).
// std::to_chars writes the same digits under every locale, unlike the
// printf family, which takes its decimal point from LC_NUMERIC.
std::string roundedDigits(double magnitude, int decimals)
{
    constexpr int significant = 15;
    std::array<char, 32> scientific{};
    const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), magnitude,
                                       std::chars_format::scientific, significant - 1);

    // scientific reads d.dddddddddddddde±XX: the digits, then the exponent.
    std::string digits;
    const char* p = scientific.data();
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            digits.push_back(*p);
        }
    }
    const char* exponentText = p + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, written.ptr, exponent);

    // Digits to keep: those before the point (exponent + 1) and the decimals.
    const int keep = exponent + 1 + decimals;
    std::string kept;
    if (keep <= 0) {
        const bool roundsUp = keep == 0 && digits[0] >= '5';
        kept.push_back(roundsUp ? '1' : '0');
    } else if (keep >= significant) {
        kept = digits;
        kept.append(static_cast<std::size_t>(keep - significant), '0');
    } else {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = keep - 1;
            for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) {
                kept[static_cast<std::size_t>(i)] = '0';
            }
            if (i < 0) {
                kept.insert(kept.begin(), '1');
            } else {
                ++kept[static_cast<std::size_t>(i)];
            }
        }
    }
    if (kept.size() < static_cast<std::size_t>(decimals + 1)) {
        kept.insert(kept.begin(), static_cast<std::size_t>(decimals + 1) - kept.size(), '0');
    }
    return kept;
}

std::string formatRounded(double value, int decimals, std::string_view decimalSeparator)
{
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    }
    const std::string digits = roundedDigits(std::fabs(value), decimals);
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (value < 0 && !isZero) {
        text.push_back('-');
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    text.append(digits, 0, integerDigits);
    if (decimals > 0) {
        text.append(decimalSeparator);
        text.append(digits, integerDigits);
    }
    return text;
}

} // namespace

std::string formatTwoDecimals(double value, std::string_view decimalSeparator)
{
    return formatRounded(value, 2, decimalSeparator);
}

std::string formatWhole(double value)
{
    return formatRounded(value, 0, {});
}

std::string formatTruth(bool value)
{
    return value ? "-1" : "0";
}

} // namespace kymata
