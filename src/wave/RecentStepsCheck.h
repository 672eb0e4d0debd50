#pragma once

#include "core/ProgramState.h"

namespace kymata::wave {

// What one check of the recent steps did.
struct RecentStepsOutcome {
    int failedPasses = 0;   // passes whose largest change reached the tolerance
    int readoutWrites = 0;  // times the status read-out was to be written
};

// Checks the rows that the animation has advanced over since the last tick,
// frameIndex - interval + 1 .. frameIndex, against an implicit estimate of
// each interior node. Where a row's largest difference stays below the
// tolerance, the estimate of the last node is stored in the spare column
// nodeCount + 1; otherwise the pass fails and, up to 40 failed passes, the
// window is checked again from its first row. Nodes 0..nodeCount are never
// changed. The screen writes its read-out whenever readoutWrites > 0.
RecentStepsOutcome checkRecentSteps(ProgramState& state, int timerInterval);

} // namespace kymata::wave
