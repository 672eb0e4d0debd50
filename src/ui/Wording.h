// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"

class QWidget;

namespace ui {

// Sets a property of the widget that shows or speaks a text ("text",
// "title", "windowTitle", "toolTip", "accessibleName",
// "accessibleDescription") to a Greek text of the program in the language
// the program speaks, and sets it anew whenever the language changes. The
// text is marked for the catalogues as KYMATA_TR(context, text):
//   ui::word(*button, "text", KYMATA_TR("wave::WaveScreen", "Ξεκίνα"));
// A later word() of the same property replaces the earlier one.
void word(QWidget& widget, const char* property, const char* context, const char* greek);

} // namespace ui
