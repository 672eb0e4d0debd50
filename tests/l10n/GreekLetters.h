// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The Greek letters of a text that are words rather than physics: every
// letter of the Greek blocks but the symbols the screens use for quantities
// (ω, α, μ, γ, λ, π, Δ).
inline QString greekWordLetters(const QString& text)
{
    static const QString symbols = QStringLiteral("ωαμγλπΔ");
    QString found;
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        const bool greek = (code >= 0x0370 && code <= 0x03FF) || (code >= 0x1F00 && code <= 0x1FFF);
        if (greek && !symbols.contains(letter)) {
            found += letter;
        }
    }
    return found;
}
