#pragma once

#include "core/ProgramState.h"
#include "twomedia/EndRule.h"

namespace kymata::twomedia {

// The scroll-bar values the numerical two-media run is computed from.
struct TwoMediaSpeeds {
    int speed1Value; // cmeso1, 1..200: the speed of nodes 31..59
    int speed2Value; // cmesso2, 1..200: the speed of nodes 0..29
};

// First part of the two-media set-up: the shared steps (dx = 1, dt = 0.6),
// the last node (60), the speeds c1 and c2 (value / 100 in single
// precision), and row 0 of nodes 0..60 at rest. The beads are laid out on
// row 0 after this, before the drive gives row 0 of node 60 its value.
void beginTwoMedia(ProgramState& state, TwoMediaSpeeds speeds);

// Second part: the triangular drive of node 60 over rows 0..2500 with the
// given height, then the explicit two-media scheme for rows 2..2501 of
// nodes 0..59. Row 1, and every node and row beyond these, are left as
// they are.
void fillTwoMedia(ProgramState& state, float driveHeight, EndRule endRule);

} // namespace kymata::twomedia
