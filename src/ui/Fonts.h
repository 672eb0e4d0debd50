// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace ui {

// The layouts name "Times New Roman Greek" (the Greek face of Times New
// Roman) and "MS Sans Serif". Maps them to faces this system has: Times New
// Roman, which fontconfig resolves to its metric twin, and a plain sans.
// Call once, before the first window is made.
void installFontSubstitutes();

// "Times New Roman Greek" at the given point size.
QFont greekSerif(double pointSize);

// "MS Sans Serif" at the given point size.
QFont plainSans(double pointSize);

} // namespace ui
