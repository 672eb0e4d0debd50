// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CsvText.h"

#include <array>
#include <charconv>

namespace kymata {

namespace {

// std::to_chars without a precision writes the shortest round-trip form in
// the "C" locale's notation; 32 characters hold any double.
template <typename Number>
std::string shortestText(Number value)
{
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), result.ptr};
}

} // namespace

std::string csvNumber(double value)
{
    return shortestText(value);
}

std::string csvNumber(float value)
{
    return shortestText(value);
}

void CsvText::setting(std::string_view key, std::string_view value)
{
    text_.append("# ").append(key).append(": ").append(value).append("\n");
}

void CsvText::cell(std::string_view text)
{
    if (lineStarted_) {
        text_.push_back(',');
    }
    text_.append(text);
    lineStarted_ = true;
}

void CsvText::endLine()
{
    text_.push_back('\n');
    lineStarted_ = false;
}

bool CsvText::handTo(const TextSink& sink)
{
    const bool written = sink(text_);
    text_.clear();
    return written;
}

} // namespace kymata
