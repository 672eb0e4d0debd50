// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FrameRows.h"
#include "core/Table.h"

#include <string>

namespace kymata::wave {

// The wave run as CSV: a "# end: fixed" or "# end: free" line (node 0 held
// or free), then the
// header `row,t,u0,...,uN` and one line per frame with the row, its time
// row * dt and the displacement of every bead 0..lastNode on that row.
std::string waveCsv(const Table& table, int lastNode, double dt, bool fixedEnd, const FrameRows& frames);

} // namespace kymata::wave
