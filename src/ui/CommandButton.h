// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace ui {

// A push button whose caption wraps onto further lines when it is wider
// than the button, as captions such as "Ελλειπτική διαφορική" need on their
// narrow buttons. Its text, focus and keyboard use are those of QPushButton.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
