#include "twomedia/TwoMediaTable.h"

#include "core/TriangleDrive.h"
#include "twomedia/Amplitudes.h"

namespace kymata::twomedia {
namespace {

constexpr std::int16_t lastNode = 60;
constexpr int interfaceNode = 30;
constexpr int lastDriveRow = 2500;
constexpr int lastSchemeStep = 2500;

} // namespace

void beginTwoMedia(ProgramState& state, TwoMediaSpeeds speeds)
{
    state.dx = 1;
    state.dt = 0.6;
    state.nodeCount2 = lastNode;
    state.c2 = speedFromScroll(speeds.speed2Value);
    state.c1 = speedFromScroll(speeds.speed1Value);
    for (int i = 0; i <= state.nodeCount2; ++i) {
        state.twoMediaTable(i, 0) = 0.0;
    }
}

void fillTwoMedia(ProgramState& state, float driveHeight, EndRule endRule)
{
    Table& u = state.twoMediaTable;
    const int last = state.nodeCount2;

    // The drive of height A on the last node, up to row 2500.
    for (int t = 0; t <= lastDriveRow; ++t) {
        u(last, t) = triangleDrive(driveHeight, t);
    }

    // The explicit scheme for u_tt = c^2 u_xx, space and time steps both 1,
    // so each speed is its own Courant number:
    //   u(x, t+1) = 2 (1 - c^2) u(x, t) + c^2 (u(x-1, t) + u(x+1, t)) - u(x, t-1),
    // with c2 on nodes 0..29 and c1 on nodes 31..59. The joining node 30
    // weighs each neighbour by its own medium's speed:
    //   u(30, t+1) = 2 (1 - c1 c2) u(30, t) + K (c1 u(31, t) + c2 u(29, t)) - u(30, t-1),
    // with K = 2 c1 c2 / (c1 + c2), which is the interior rule when c1 = c2.
    // Node 0 is held at 0 by a fixed end; a free end mirrors node 1 into the
    // missing node -1. Node 60 is never computed: it carries the drive.
    // Terms are added in the order written. Speeds above 1 make the values
    // grow without bound, up to infinities, which are left in the table.
    const double c1 = state.c1;
    const double c2 = state.c2;
    const double centre1 = 2 * (1 - c1 * c1);
    const double side1 = c1 * c1;
    const double centre2 = 2 * (1 - c2 * c2);
    const double side2 = c2 * c2;
    const double centreJoin = 2 * (1 - c1 * c2);
    const double join = 2 * c1 * c2 / (c1 + c2);
    for (int t = 1; t <= lastSchemeStep; ++t) {
        if (endRule == EndRule::Fixed) {
            u(0, t + 1) = 0.0;
        } else {
            u(0, t + 1) = centre2 * u(0, t) + side2 * (u(1, t) + u(1, t)) - u(0, t - 1);
        }
        for (int x = 1; x < interfaceNode; ++x) {
            u(x, t + 1) = centre2 * u(x, t) + side2 * (u(x - 1, t) + u(x + 1, t)) - u(x, t - 1);
        }
        u(interfaceNode, t + 1) = centreJoin * u(interfaceNode, t)
                                  + join * (c1 * u(interfaceNode + 1, t) + c2 * u(interfaceNode - 1, t))
                                  - u(interfaceNode, t - 1);
        for (int x = interfaceNode + 1; x < last; ++x) {
            u(x, t + 1) = centre1 * u(x, t) + side1 * (u(x - 1, t) + u(x + 1, t)) - u(x, t - 1);
        }
    }
}

} // namespace kymata::twomedia
