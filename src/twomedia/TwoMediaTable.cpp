// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaTable.h"

#include "core/TriangleDrive.h"
#include "twomedia/TwoMediaString.h"

#include <cassert>

namespace kymata::twomedia {

NumericalExtent fillTwoMediaTable(const NumericalInputs& inputs, Table& u)
{
    assert(u.nodes() > lastBead && u.rows() > lastNumericalRow);
    for (int i = 0; i < lastBead; ++i) {
        u(i, 0) = 0.0;
    }

    // The drive of height A on the last node, up to row 2500.
    for (int t = 0; t <= lastDriveRow; ++t) {
        u(lastBead, t) = triangleDrive(inputs.driveHeight, t);
    }

    // The explicit scheme for u_tt = c^2 u_xx, space and time steps both 1,
    // so each speed is its own Courant number:
    //   u(x, t+1) = 2 (1 - c^2) u(x, t) + c^2 (u(x-1, t) + u(x+1, t)) - u(x, t-1),
    // with the end side's speed cE on nodes 0..29 and the source side's cS on
    // nodes 31..59. The joining node 30 weighs each neighbour by its own
    // medium's speed:
    //   u(30, t+1) = 2 (1 - cS cE) u(30, t) + K (cS u(31, t) + cE u(29, t)) - u(30, t-1),
    // with K = 2 cS cE / (cS + cE), which is the interior rule when cS = cE.
    // Node 0 is held at 0 by a fixed end; a free end mirrors node 1 into the
    // missing node -1. Node 60 is never computed: it carries the drive.
    // Terms are added in the order written. Speeds above 1 make the values
    // grow without bound, up to infinities, which are left in the table.
    const double cS = inputs.sourceSideSpeed;
    const double cE = inputs.endSideSpeed;
    const double centreS = 2 * (1 - cS * cS);
    const double sideS = cS * cS;
    const double centreE = 2 * (1 - cE * cE);
    const double sideE = cE * cE;
    const double centreJoin = 2 * (1 - cS * cE);
    const double join = 2 * cS * cE / (cS + cE);
    constexpr int joinNode = interfaceBead;
    for (int t = 1; t < lastNumericalRow; ++t) {
        if (inputs.end == EndRule::Fixed) {
            u(0, t + 1) = 0.0;
        } else {
            u(0, t + 1) = centreE * u(0, t) + sideE * (u(1, t) + u(1, t)) - u(0, t - 1);
        }
        for (int x = 1; x < joinNode; ++x) {
            u(x, t + 1) = centreE * u(x, t) + sideE * (u(x - 1, t) + u(x + 1, t)) - u(x, t - 1);
        }
        u(joinNode, t + 1) = centreJoin * u(joinNode, t) + join * (cS * u(joinNode + 1, t) + cE * u(joinNode - 1, t))
                             - u(joinNode, t - 1);
        for (int x = joinNode + 1; x < lastBead; ++x) {
            u(x, t + 1) = centreS * u(x, t) + sideS * (u(x - 1, t) + u(x + 1, t)) - u(x, t - 1);
        }
    }
    return {lastBead, 2, lastNumericalRow, lastDriveRow};
}

} // namespace kymata::twomedia
