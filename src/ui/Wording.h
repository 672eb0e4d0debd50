// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "core/Words.h"

#include <QString>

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
inline void word(QWidget& widget, const char* property, kymata::SourceText greek)
{
    word(widget, property, greek.context, greek.greek);
}

// A Greek text of the program, marked KYMATA_TR(context, text), in the
// language the program speaks now, for a text made while the program runs
// (a read-out, an announcement, a message):
//   ui::text(KYMATA_TR("ui::TimeBar", "Παύση. "))
// and, for a text with a count (%n) whose words follow the count's plural,
//   ui::text(KYMATA_TR_N("elliptic::OmegaChartsWindow", "%n σαρώσεις"), count)
QString text(const char* context, const char* greek);
QString text(const char* context, const char* greek, int count);
inline QString text(kymata::SourceText greek)
{
    return text(greek.context, greek.greek);
}
// The same in the language of `words`, for a text worded before the program
// has an application (the command line's).
QString text(const kymata::Translate& words, const char* context, const char* greek);

// Words a whole window built in Greek: every text of the window and of its
// controls (captions, labels, titles, tooltips, accessible names and
// descriptions) that no word() looks after is taken as a Greek text of the
// context, put in the language spoken now, and put anew at every change of
// language, until the program itself gives that property another text
// (a read-out). Call it once the window is built, with the texts it was
// built with marked as greek(KYMATA_TR(context, text)).
void wordAll(QWidget& window, const char* context);

// A Greek text as it is written, for a window built in Greek, whose
// wordAll() words it in the context the mark names:
//   ui::addButton(*this, "Command1", ui::greek(KYMATA_TR("wave::WaveScreen", "Ξεκίνα")), where);
// (or kept by a control that words it with ui::text in that context).
constexpr const char* greek(const char* /*context*/, const char* text)
{
    return text;
}

} // namespace ui
