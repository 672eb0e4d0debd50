// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Navigator.h"

// A navigator for screens measured on their own: no other screen exists.
class BenchNavigator final : public services::Navigator {
public:
    void openLesson(const QString& /*id*/) override {}
    void endProgram() override {}
};
