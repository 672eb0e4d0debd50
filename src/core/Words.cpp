// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Words.h"

#include <vector>

namespace kymata {

namespace {

// Greek keeps the one form its text has, whatever the count.
std::string fillCount(std::string_view text, int count)
{
    // Each "%n" becomes the count in decimal and the skipped 'n' is not copied; a '%' before
    // anything else is copied as it is, so "%n σαρώσεις" with 3 gives "3 σαρώσεις".
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            filled += std::to_string(count);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace

Translate::Translate()
    : words_([](const char* /*context*/, const char* text, int count) {
          // A negative count is what the two-argument operator passes, so a text without a count
          // comes back unchanged, even if it holds "%n".
          return count < 0 ? std::string(text) : fillCount(text, count);
      })
{
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> given(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit is read, and only when that argument was given: with two arguments "%3"
        // stays as written, and "%10" is the first argument followed by '0'.
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
                                 && pattern[i + 1] <= '9'
                                 && static_cast<std::size_t>(pattern[i + 1] - '1') < given.size();
        if (placeholder) {
            // The argument goes in as it is and is not scanned again, so a '%' inside it is never
            // replaced.
            text += given[static_cast<std::size_t>(pattern[i + 1] - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void addSentence(std::string& text, std::string_view sentence)
{
    // The space is added even when the text is empty, so the result then starts with a space.
    text += ' ';
    text += sentence;
}

} // namespace kymata
