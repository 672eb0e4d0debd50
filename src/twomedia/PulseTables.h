// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Table.h"
#include "core/WholeRange.h"

namespace kymata::twomedia {

// The last row the pulse run computes, and the last row of the source's
// column.
constexpr int lastPulseRow = 1501;
constexpr int lastSourceRow = 2500;

// The source moves A / 50 per unit of time while it rises or falls, for a
// pulse height A.
constexpr double sourceRateDivisor = 50;

// The width scroll bar's values: the rows the source rises (PulseInputs::width).
inline constexpr WholeRange widthSettingRange{15, 45};
// The pace scroll bar's values: the rows the pulse run advances a tick, which
// is also the timer's interval in ms.
inline constexpr WholeRange paceSettingRange{1, 10};

// What the pulse run is computed from. Each speed is a speed parameter s
// (scroll value / 100); the pulse moves sqrt(s) beads per unit of time.
struct PulseInputs {
    float endSideSpeed;    // beads 0..29, the medium the pulse passes into (cmeso1)
    float sourceSideSpeed; // beads 30..59, the medium the pulse starts in (cmesso2)
    int width;             // rows the source rises, and then as many it falls
    float height;          // A
    EndRule end;
};

// The three tables a pulse run fills; the caller owns them. Each needs
// beads 0..60 and rows 0..lastSourceRow.
struct PulseTables {
    Table& displacement;
    Table& slope;
    Table& velocity;
};

// What a pulse run filled: rows 1..lastRow of beads 0..lastBead in all
// three tables, and rows 0..lastSourceRow of the source's displacement.
struct PulseExtent {
    int lastBead;
    int lastRow;
    int lastSourceRow;
};

// Fills the pulse tables: the source column of bead 60 over rows 0..2500,
// then rows 1..lastRow (1501 unless fewer are asked for) of beads 0..60 by
// the staggered slope-velocity scheme. Row 0 of beads 0..59 is never
// written, so the string starts at rest as long as the caller's row 0 is;
// nothing is written beyond lastRow except the source column.
PulseExtent computePulseTables(const PulseInputs& inputs, const PulseTables& tables, int lastRow = lastPulseRow);

} // namespace kymata::twomedia
