// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>
#include <QWidget>

// How a user types a number: on the main keys, or on the keypad, whose
// decimal key gives a point or a comma by the keyboard's layout.
enum class Keys { Main, Keypad };

// Types the text key by key into the widget, as a user does.
inline void typeNumber(QWidget& widget, const QString& text, Keys keys)
{
    for (const QChar character : text) {
        if (keys == Keys::Main) {
            QTest::keyClick(&widget, character.toLatin1());
        } else if (character.isDigit()) {
            QTest::keyClick(&widget, static_cast<Qt::Key>(Qt::Key_0 + character.digitValue()), Qt::KeypadModifier);
        } else {
            QTest::keyClick(&widget, character == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_Period,
                            Qt::KeypadModifier);
        }
    }
}
