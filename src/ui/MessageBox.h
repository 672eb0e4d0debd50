// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Shows a text with an OK button, titled with the program's title, and
// returns when the user presses OK. Screens hold one of these so that a test
// can put a recorder in its place.
using MessageBox = std::function<void(QWidget* owner, const QString& text)>;

// The modal message box of the toolkit. When it closes, the keyboard focus
// goes back to the control that had it when the box opened.
void showModalMessage(QWidget* owner, const QString& text);

} // namespace ui
