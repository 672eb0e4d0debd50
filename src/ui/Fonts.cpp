// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QStringList>

namespace ui {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Times New Roman Greek"),
                               {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont greekSerif(double pointSize)
{
    QFont font(QStringLiteral("Times New Roman Greek"));
    font.setPointSizeF(pointSize);
    return font;
}

QFont plainSans(double pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace ui
