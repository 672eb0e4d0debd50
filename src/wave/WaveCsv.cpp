// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveCsv.h"

#include "core/FramesCsv.h"
#include "wave/WaveSettings.h"

namespace kymata::wave {

std::string waveCsv(const Table& table, int lastNode, double dt, bool fixedEnd, const FrameRows& frames)
{
    CsvText csv;
    csv.setting("kymata", "wave");
    // The end goes through the same setting table the lesson's settings use, so the CSV names it
    // as those settings do, before the header and frame lines.
    writeSettingLines(csv, waveSettingTable(), WaveSettings{fixedEnd ? EndRule::Fixed : EndRule::Free});
    appendFrames(csv, "u", table, lastNode, dt, frames);
    return csv.text();
}

} // namespace kymata::wave
