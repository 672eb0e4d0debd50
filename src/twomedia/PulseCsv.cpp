// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PulseCsv.h"

#include "core/FramesCsv.h"

namespace kymata::twomedia {

std::string pulseCsv(const Table& pulseTable, int lastBead, double dt, const TwoMediaSettings& settings,
                     const FrameRows& frames)
{
    CsvText csv;
    // The identifying line comes first, then the settings lines, then the header and frame lines.
    csv.setting("kymata", "two media");
    writeSettingLines(csv, twoMediaSettingTable(), settings);
    // Appends the frames under the column prefix "y", one column per bead 0..lastBead.
    appendFrames(csv, "y", pulseTable, lastBead, dt, frames);
    return csv.text();
}

} // namespace kymata::twomedia
