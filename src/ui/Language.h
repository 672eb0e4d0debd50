// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QSettings;
class QWidget;

namespace ui {

// The language the program's texts are written in, and the one it speaks
// until another is chosen, whatever the desktop's language.
inline const QString sourceLanguage = QStringLiteral("el");

// The languages the program can speak: Greek, then every language that has
// a catalogue (kymata_<code>.qm, made from translations/kymata_<code>.ts),
// by code: "el", "en".
QStringList availableLanguages();

// A language's name as its speakers write it ("Ελληνικά", "English"), read
// from its own catalogue.
QString languageName(const QString& code);

// Puts the language's catalogue on the application, in place of the one
// there before; Greek takes every catalogue off. Every widget then gets a
// QEvent::LanguageChange and words itself anew. False, and nothing changed,
// for a language without a catalogue.
bool chooseLanguage(const QString& code);

// The language the application speaks now.
QString currentLanguage();

// The language chosen last in the program's menu, kept in the settings
// (group "language"), so that the next start speaks it too.
class LanguageMemory {
public:
    explicit LanguageMemory(QSettings& settings) : settings_(settings) {}

    // The language remembered; Greek when none was chosen or its catalogue
    // is gone.
    QString language() const;
    void remember(const QString& code);

private:
    QSettings& settings_;
};

// The words of the Qt-free code in the language the application speaks,
// from the same catalogue as the screens' own.
kymata::Translate spokenWords();

// The words of a language's catalogue without putting it on the
// application, for texts worded before there is one (the command line's).
// Greek, and a language without a catalogue, give the Greek texts.
kymata::Translate catalogueWords(const QString& code);

// Calls `retranslate` now and whenever the widget gets
// QEvent::LanguageChange, for texts that the widget does not word itself
// (its actions', its windows'). Deleting the object returned, a child of the
// widget, stops it.
QObject& followLanguage(QWidget& widget, std::function<void()> retranslate);

} // namespace ui
