// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/SimpleSolution.h"

#include "core/TriangleDrive.h"

namespace kymata::wave {
namespace {

constexpr int lastDriveRow = 500;
constexpr int lastSchemeStep = 2500;

} // namespace

void restString(Table& u, int last)
{
    for (int i = 0; i <= last; ++i) {
        u(i, 0) = 0.0;
    }
}

SimpleSolutionExtent fillSimpleSolution(Table& u, int last, double lambda, EndRule endRule)
{
    // The drive of height 0.2 on the last node: -0.004 at row 0, a flat
    // peak of 0.196 at rows 50 and 51, and 0 from row 100 on.
    constexpr double driveHeight = 0.2;
    for (int t = 0; t <= lastDriveRow; ++t) {
        u(last, t) = triangleDrive(driveHeight, t);
    }

    // The explicit scheme for u_tt = c^2 u_xx with Courant number lambda:
    //   u(j, t+1) = lambda^2 (u(j-1, t) + u(j+1, t)) + 2 (1 - lambda^2) u(j, t) - u(j, t-1).
    // Node 0 is held at 0 by a fixed end; a free end mirrors node 1 into
    // the missing node -1, which makes the slope there zero. The last node
    // is never computed: it carries the drive.
    const double l2 = lambda * lambda;
    const double centre = 2 * (1 - l2);
    for (int t = 1; t <= lastSchemeStep; ++t) {
        if (endRule == EndRule::Fixed) {
            u(0, t + 1) = 0.0;
        } else {
            u(0, t + 1) = l2 * (u(1, t) + u(1, t)) + centre * u(0, t) - u(0, t - 1);
        }
        for (int j = 1; j < last; ++j) {
            u(j, t + 1) = l2 * (u(j - 1, t) + u(j + 1, t)) + centre * u(j, t) - u(j, t - 1);
        }
    }
    return {last, last, lastDriveRow, 2, lastSchemeStep + 1};
}

} // namespace kymata::wave
