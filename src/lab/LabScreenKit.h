// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the files of the laboratory's screen share.

#include <QString>
#include <QtGlobal>

#include <string_view>

namespace lab {

// The probes' chart shows the last few seconds and follows a playing run
// at most five times a second (redrawing it costs more than the string).
inline constexpr double chartSeconds = 5.0;
inline constexpr qint64 chartPeriodMs = 200;

// A probe box's value when it names no bead.
inline constexpr int noProbe = -1;

// A read-out's accessible name says what it shows, then its value, so that
// a screen reader reads both when it comes to it. The Greek of what it
// shows is kept in this property of the label.
inline constexpr const char* readoutNameProperty = "kymataReadoutName";

// The objectName of a setting's box: its name in camel case ("pluck-at",
// "pluckAt").
inline QString boxName(std::string_view setting)
{
    QString name;
    bool capital = false;
    for (const char letter : setting) {
        if (letter == '-') {
            capital = true;
            continue;
        }
        name += capital ? QChar::fromLatin1(letter).toUpper() : QChar::fromLatin1(letter);
        capital = false;
    }
    return name;
}

} // namespace lab
