// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Form.h"

// The program shows its wave screen at start, so every other screen is made
// while a window of the program is on the screen, and takes its frame from
// it. A test of one screen on its own puts this window up first.
class FirstWindow {
public:
    FirstWindow() { form_.show(); }

private:
    ui::Form form_{"firstWindow", "First window", {60, 315, 4680, 3225}};
};
