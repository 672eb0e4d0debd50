// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Table.h"
#include "core/WholeRange.h"

namespace kymata::wave {

// The string of the simple solution: nodes 0..lastNode, node spacing dx and
// time step dt in the program's units, and the Courant number of the scheme.
inline constexpr int lastNode = 54;
inline constexpr int spaceStep = 1;
inline constexpr double timeStep = 0.6;
inline constexpr double courantNumber = 0.3;

// The never visible Courant number scroll bar's values: lambda = value / 10.
inline constexpr WholeRange lambdaSettingRange{1, 10};

// The cells one computation wrote, every range inclusive.
struct SimpleSolutionExtent {
    int restNodes = 0;    // row 0 of nodes 0..restNodes
    int drivenNode = 0;   // the node that carries the drive ...
    int lastDriveRow = 0; // ... over rows 0..lastDriveRow
    int firstSchemeRow = 0;
    int lastSchemeRow = 0; // rows firstSchemeRow..lastSchemeRow of nodes 0..drivenNode - 1
};

// Row 0 of nodes 0..last at rest. The screen lays its beads out on this row
// before the rest of the table is filled.
void restString(Table& u, int last);

// The triangular drive of node `last` over rows 0..500, then the explicit
// three-level scheme with Courant number lambda for rows 2..2501 of nodes
// 0..last-1, with node 0 held or free by endRule. Row 1, node `last` beyond
// row 500 and every node past `last` keep what they held. `last` must leave
// the table a spare node beyond it (last + 1 < u.nodes()).
SimpleSolutionExtent fillSimpleSolution(Table& u, int last, double lambda, EndRule endRule);

} // namespace kymata::wave
