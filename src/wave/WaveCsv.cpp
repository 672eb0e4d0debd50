// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveCsv.h"

#include "core/FramesCsv.h"

namespace kymata::wave {

std::string waveCsv(const Table& table, int lastNode, double dt, bool fixedEnd, const FrameRows& frames)
{
    CsvText csv;
    csv.setting("kymata", "wave");
    csv.setting("end", fixedEnd ? "fixed" : "free");
    appendFrames(csv, "u", table, lastNode, dt, frames);
    return csv.text();
}

} // namespace kymata::wave
