// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CsvText.h"
#include "core/FrameRows.h"
#include "core/Table.h"

#include <string_view>

namespace kymata {

// Appends a played table to CSV: the header `row,t,<p>0,...,<p>N` for the
// column prefix p and N = lastNode, then one line per frame with the row,
// its time row * dt and the value of every node 0..lastNode on that row.
void appendFrames(CsvText& csv, std::string_view columnPrefix, const Table& table, int lastNode, double dt,
                  const FrameRows& frames);

} // namespace kymata
