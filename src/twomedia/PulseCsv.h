// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FrameRows.h"
#include "core/Table.h"
#include "twomedia/TwoMediaSettings.h"

#include <string>

namespace kymata::twomedia {

// The pulse run computed with these settings as CSV: the settings in
// "# key: value" lines from the lesson's table (the speeds as the run used
// them, "# c1: 0.05"), then the header `row,t,y0,...,yN` and one line per
// frame played with the row, its time row * dt and the height of every bead
// 0..lastBead.
std::string pulseCsv(const Table& pulseTable, int lastBead, double dt, const TwoMediaSettings& settings,
                     const FrameRows& frames);

} // namespace kymata::twomedia
