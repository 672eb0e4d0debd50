// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Presentation.h"
#include "core/Table.h"

#include <cstdint>

namespace kymata {

// Everything the screens share for the whole run of the program. The
// application owns one instance and hands it to each screen by reference;
// all of it is zero until a screen's computation fills it.
struct ProgramState {
    // The zoom and colours every window of the program is shown in.
    Presentation presentation;

    // Wave-equation screen: nodes 0..100 by rows 0..5000.
    Table waveTable{101, 5001};
    std::int16_t lastNode = 0; // index of the last wave bead (54 once computed)
    double lambda = 0.0;       // Courant number of the explicit scheme

    // Steps shared by the wave and two-media read-outs and pulse tables.
    double dt = 0.0;
    int dx = 0;

    // Two-media numerical run: nodes 0..100 by rows 0..5000.
    Table twoMediaTable{101, 5001};
    std::int16_t lastNode2 = 0; // index of the last two-media bead (60)
    float c1 = 0.0F;            // speeds of the numerical run
    float c2 = 0.0F;

    // Two-media pulse animation: beads 0..60 by rows 0..3500.
    Table pulseTable{61, 3501};
    Table slopeTable{61, 3501};
    Table velocityTable{61, 3501};
};

} // namespace kymata
