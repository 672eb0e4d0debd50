// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FrameRows.h"
#include "core/Table.h"

#include <string>

namespace kymata::twomedia {

// The settings a pulse run was computed with, as its CSV header gives them.
struct PulseSettings {
    float c1;      // speed of the first medium
    float c2;      // speed of the second medium
    int height;    // the pulse's height setting, per cent of the height scale
    int width;     // the pulse's half-width in time rows
    bool fixedEnd; // bead 0 held at rest, or free
};

// The pulse run as CSV: the settings in "# key: value" lines, then the
// header `row,t,y0,...,yN` and one line per frame played with the row, its
// time row * dt and the height of every bead 0..lastBead.
std::string pulseCsv(const Table& pulseTable, int lastBead, double dt, const PulseSettings& settings,
                     const FrameRows& frames);

} // namespace kymata::twomedia
