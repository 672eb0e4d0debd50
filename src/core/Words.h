// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The words of the Qt-free code in the language the program speaks.
//
// A Qt-free file writes its texts in Greek and hands each one to the
// Translate its caller gave, as words(KYMATA_TR(context, text)), or as
// words(KYMATA_TR_N(context, text), count) for a text with a count (%n)
// whose words follow the count's plural in the language spoken. Each macro
// gives the context and the text, and lupdate reads them as Qt's
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the build's -tr-function-alias),
// so the texts go into the same catalogues as the screens' own. Numbers go
// into the translated pattern with fillIn. (The Translate is never named
// `translate` or `tr`, which lupdate takes for Qt's own calls.) The Greek
// texts are thus written once, and the catalogues, not this code, hold every
// other language.
#define KYMATA_TR(context, text) context, text
#define KYMATA_TR_N(context, text) context, text

namespace kymata {

class Translate {
public:
    // The text of the context in the language spoken, with %n replaced by
    // the count when there is one (count >= 0).
    using Words = std::function<std::string(const char* context, const char* text, int count)>;

    // Greek: the text itself.
    Translate();
    explicit Translate(Words words) : words_(std::move(words)) {}

    std::string operator()(const char* context, const char* text) const { return words_(context, text, -1); }
    std::string operator()(const char* context, const char* text, int count) const
    {
        return words_(context, text, count);
    }

private:
    Words words_;
};

// The pattern with %1 to %9 replaced by the arguments, first to ninth, as
// the translations place them; a % before anything else stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Puts a sentence after the text, with a space between them.
void addSentence(std::string& text, std::string_view sentence);

} // namespace kymata
