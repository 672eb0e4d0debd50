// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CaseName.h"

// One row of a table column and the value expected there.
struct RowValue {
    const char* name;
    int row;
    double value;
};
