// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PulseCsv.h"

#include "core/FramesCsv.h"

namespace kymata::twomedia {

std::string pulseCsv(const Table& pulseTable, int lastBead, double dt, const PulseSettings& settings,
                     const FrameRows& frames)
{
    CsvText csv;
    csv.setting("kymata", "two media");
    csv.setting("c1", csvNumber(settings.c1));
    csv.setting("c2", csvNumber(settings.c2));
    csv.setting("height", std::to_string(settings.height));
    csv.setting("width", std::to_string(settings.width));
    csv.setting("end", settings.fixedEnd ? "fixed" : "free");
    appendFrames(csv, "y", pulseTable, lastBead, dt, frames);
    return csv.text();
}

} // namespace kymata::twomedia
