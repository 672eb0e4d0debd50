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

// Words a whole window built in Greek: every text of the window and of its
// controls (captions, labels, titles, tooltips, accessible names and
// descriptions) that no word() looks after is taken as a Greek text of the
// context, put in the language spoken now, and put anew at every change of
// language, until the program itself gives that property another text
// (a read-out). Call it once the window is built; its texts are marked for
// the catalogues where they are written, as QT_TRANSLATE_NOOP(context, text).
void wordAll(QWidget& window, const char* context);

} // namespace ui
