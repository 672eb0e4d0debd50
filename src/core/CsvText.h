// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kymata {

// A number as CSV text: the fewest digits that read back (std::from_chars,
// strtod) to exactly the same value, always with a dot, whatever the
// locale. A float is written with the digits of the float, so a speed of
// 0.05F reads "0.05".
std::string csvNumber(double value);
std::string csvNumber(float value);

// Takes text piece by piece as it is made; false once a piece could not be
// written, and then whoever makes the text stops.
using TextSink = std::function<bool(std::string_view)>;

// Builds CSV text: `#` comment lines for the settings, then lines of cells
// separated by commas, every line ending in "\n". Cells hold names and
// numbers only, so none needs quoting.
class CsvText {
public:
    // "# key: value"
    void setting(std::string_view key, std::string_view value);
    void cell(std::string_view text);
    void cell(double value) { cell(csvNumber(value)); }
    void cell(int value) { cell(std::to_string(value)); }
    void endLine();

    const std::string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    // Hands the text built so far to the sink and goes on empty, so that a
    // long file is handed out in pieces as it is made; false when the sink
    // refused the piece.
    bool handTo(const TextSink& sink);

private:
    std::string text_;
    bool lineStarted_ = false;
};

} // namespace kymata
