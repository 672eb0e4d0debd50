#pragma once

#include "core/ProgramState.h"
#include "twomedia/EndRule.h"

namespace kymata::twomedia {

// What the pulse calculation reads from the screen's controls and scale.
struct PulseControls {
    int speed1Value;      // cmeso1, 1..200: speed parameter of beads 0..29
    int speed2Value;      // cmesso2, 1..200: speed parameter of beads 30..59
    int width;            // evros, 15..45: half-width of the pulse in time rows
    int amplitudeSetting; // platos, 10..100: per cent of the height scale
    float heightScale;    // H of the screen's current scale
    EndRule endRule;
};

// What the pulse calculation found for the read-out.
struct PulseOutcome {
    double r = 0.0;             // reflection ratio A1/A0
    double a0 = 0.0;            // amplitude of the first pulse
    bool writesReadout = false; // true with the fixed end: show the read-out line
};

// Fills the pulse tables: the source column of bead nodeCount2 over rows
// 0..2500, then rows 1..1501 of beads 0..nodeCount2 by the staggered
// slope-velocity scheme. Sets dx = 1 and dt = 0.6 first. Row 0 of beads
// 0..nodeCount2-1 is never written, so the string starts at rest; nothing
// is written beyond row 1501 except the source column.
PulseOutcome computeTwoMediaPulses(ProgramState& state, const PulseControls& controls);

} // namespace kymata::twomedia
