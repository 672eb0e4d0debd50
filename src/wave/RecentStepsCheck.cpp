#include "wave/RecentStepsCheck.h"

#include <cmath>

namespace kymata::wave {
namespace {

constexpr double tolerance = 0.001;
constexpr int maxPasses = 40;

} // namespace

RecentStepsOutcome checkRecentSteps(ProgramState& state, int timerInterval)
{
    Table& u = state.waveTable;
    const int frame = state.frameIndex;
    const int last = state.nodeCount;
    const double l2 = state.lambda * state.lambda;
    RecentStepsOutcome outcome;

    if (frame == 0 || timerInterval < 1) {
        return outcome;
    }
    const int firstRow = frame - timerInterval + 1;

    double maxChange = 0.0;
    for (int t = firstRow; t <= frame; ++t) {
        // The estimate of node i solves the scheme for u(i, t) from its
        // neighbours in rows t and t+1 and its own value in row t-1:
        //   unew = (u(i+1,t+1) + u(i-1,t+1) + u(i+1,t) - 2(1-2l^2) u(i,t)
        //           + u(i-1,t) - 2l^2 u(i,t-1)) / (2(1-l^2)).
        // The terms are added from left to right, as the estimate is defined.
        double unew = 0.0;
        for (int i = 2; i <= last; ++i) {
            unew = (u(i + 1, t + 1) + u(i - 1, t + 1) + u(i + 1, t) - (1 - 2 * l2) * 2 * u(i, t) + u(i - 1, t)
                    - 2 * l2 * u(i, t - 1))
                   * 1 / (2 * (1 - l2));
            const double change = std::fabs(unew - u(i, t));
            if (change > maxChange) {
                maxChange = change;
            }
        }
        if (maxChange < tolerance) {
            u(last + 1, t + 1) = unew;
            continue;
        }
        ++outcome.failedPasses;
        ++outcome.readoutWrites;
        if (outcome.failedPasses < maxPasses) {
            // A failed pass wrote nothing, so the restart from the window's
            // first row meets the same values again.
            maxChange = 0.0;
            t = firstRow - 1;
        }
    }
    return outcome;
}

} // namespace kymata::wave
