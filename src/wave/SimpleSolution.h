#pragma once

#include "core/ProgramState.h"

namespace kymata::wave {

// How node 0 of the string behaves.
enum class EndRule { Fixed, Free };

// First part of the simple solution: the shared steps (dx = 1, dt = 0.6),
// the last node (54), the Courant number (0.3), and row 0 of nodes
// 0..nodeCount at rest. The beads are laid out on row 0 after this.
void beginSimpleSolution(ProgramState& state);

// Second part: the triangular drive of the last node over rows 0..500, then
// the explicit three-level scheme for rows 2..2501 of nodes 0..nodeCount-1.
// Row 1, node nodeCount beyond row 500 and the spare column are left as
// they are.
void fillSimpleSolution(ProgramState& state, EndRule endRule);

} // namespace kymata::wave
