// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FramesCsv.h"

#include <string>

namespace kymata {

void appendFrames(CsvText& csv, std::string_view columnPrefix, const Table& table, int lastNode, double dt,
                  const FrameRows& frames)
{
    csv.cell("row");
    csv.cell("t");
    for (int node = 0; node <= lastNode; ++node) {
        csv.cell(std::string(columnPrefix) + std::to_string(node));
    }
    csv.endLine();
    // Rows run first, first + step, ... while not past last: with first 0, last 10 and step 4 the
    // lines are rows 0, 4 and 8; with first above last only the header is written.
    for (int row = frames.first; row <= frames.last; row += frames.step) {
        csv.cell(row);
        // row * dt is a double, so it is written in its shortest round-trip form.
        csv.cell(row * dt);
        for (int node = 0; node <= lastNode; ++node) {
            csv.cell(table(node, row));
        }
        csv.endLine();
    }
}

} // namespace kymata
