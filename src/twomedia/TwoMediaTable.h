// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Table.h"

namespace kymata::twomedia {

// The last row the numerical run computes, and the last row of its drive.
constexpr int lastNumericalRow = 2501;
constexpr int lastDriveRow = 2500;

// What the numerical two-media run is computed from. Each speed is the
// Courant number of its medium (scroll value / 100).
struct NumericalInputs {
    float endSideSpeed;    // nodes 0..29 (cmesso2)
    float sourceSideSpeed; // nodes 31..59, the medium the drive starts in (cmeso1)
    float driveHeight;
    EndRule end;
};

// What the numerical run filled: row 0 of nodes 0..lastNode, the drive's
// node over rows 0..lastDriveRow, and rows firstSchemeRow..lastRow of nodes
// 0..lastNode-1.
struct NumericalExtent {
    int lastNode;
    int firstSchemeRow;
    int lastRow;
    int lastDriveRow;
};

// Row 0 of nodes 0..59 at rest, the triangular drive of node 60 over rows
// 0..2500, then the explicit two-media scheme for rows 2..2501 of nodes
// 0..59. Row 1, and every node and row beyond these, are left as they are.
// The table needs nodes 0..60 and rows 0..2501.
NumericalExtent fillTwoMediaTable(const NumericalInputs& inputs, Table& u);

} // namespace kymata::twomedia
