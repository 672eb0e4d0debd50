// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elliptic/LaplaceSolver.h"

#include <string>

namespace kymata::elliptic {

// The solved potential as CSV: "# omega" and "# sweeps" lines, then the
// header `a,b,value,band` and one line per node (a, b), a and b 1..61 (the
// node is drawn at x = a, y = b), with its potential and the number 1..9 of
// its colour band, left empty for a node in no band.
std::string potentialCsv(const LaplaceSolution& solution, double omega);

} // namespace kymata::elliptic
