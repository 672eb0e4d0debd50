// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

// The control of a screen with the given object name and type. A missing
// control throws, which fails the test that asked for it.
template <typename Control>
Control& findControl(QWidget& screen, const char* name)
{
    auto* found = screen.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return *found;
}
