// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Navigator.h"

#include <QString>

#include <string>
#include <vector>

// A navigator for testing one screen on its own: it records what the
// screen asked for, in order.
class RecordingNavigator final : public services::Navigator {
public:
    void openLesson(const QString& id) override { calls.push_back("openLesson " + id.toStdString()); }
    void endProgram() override { calls.emplace_back("endProgram"); }

    std::vector<std::string> calls;
};
