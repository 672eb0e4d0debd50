// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PulseTables.h"

#include "twomedia/TwoMediaString.h"

#include <cassert>

namespace kymata::twomedia {
namespace {

// The source bead's displacement: it starts at -A/50, rises by A dt/50 a
// row up to row w, falls by the same step until row 2w - 1 and rests at 0
// from row 2w on:
//   t <= w:     A (t dt - 1) / 50
//   w < t < 2w: A (w dt - 1) / 50 + A (w dt - t dt) / 50
void fillSourceColumn(Table& y, double a, int w, double dt)
{
    for (int t = 0; t <= lastSourceRow; ++t) {
        if (t <= w) {
            y(lastBead, t) = a * (t * dt - 1) / sourceRateDivisor;
        } else if (t < 2 * w) {
            y(lastBead, t) = a * (w * dt - 1) / sourceRateDivisor + a * (w * dt - t * dt) / sourceRateDivisor;
        } else {
            y(lastBead, t) = 0.0;
        }
    }
}

} // namespace

PulseExtent computePulseTables(const PulseInputs& inputs, const PulseTables& tables, int lastRow)
{
    Table& y = tables.displacement;
    Table& s = tables.slope;
    Table& v = tables.velocity;
    assert(y.nodes() > lastBead && y.rows() > lastSourceRow);
    assert(s.nodes() > lastBead && s.rows() > lastPulseRow);
    assert(v.nodes() > lastBead && v.rows() > lastPulseRow);

    const double dt = timeStep;
    const int dx = beadSpacing;
    const double r1 = inputs.endSideSpeed * dt / dx;
    const double r2 = inputs.sourceSideSpeed * dt / dx;
    const int w = inputs.width;
    const double a = inputs.height;
    const bool fixedEnd = inputs.end == EndRule::Fixed;

    fillSourceColumn(y, a, w, dt);

    // The wave equation as a first-order pair on a staggered grid: V is the
    // velocity of bead i, S the slope between beads i and i+1, and
    //   V_t = s S_x,  S_t = V_x,  Y_t = V,
    // so a speed parameter s moves the pulse sqrt(s) beads per unit of time.
    // Each row advances the velocities from the old slopes, then the slopes
    // from the new velocities:
    //   V(i, n+1) = V(i, n) + r (S(i, n) - S(i-1, n)),   r = s dt / dx
    //   S(i, n+1) = S(i, n) + dt (V(i+1, n+1) - V(i, n+1)) / dx
    //   Y(i, n+1) = Y(i, n) + dt V(i, n+1)
    // Beads go from the source down to bead 0, so bead i+1 of the new row is
    // ready when bead i needs it. The source's velocity is the slope of its
    // column: A/50 while it rises, -A/50 while it falls, 0 at the turn.
    // A free end adds the two slopes beside bead 0; a fixed end holds it at
    // 0 and only advances the slope next to it.
    assert(lastRow >= 0 && lastRow <= lastPulseRow);
    for (int step = 0; step < lastRow; ++step) {
        const int next = step + 1;
        if (step < w) {
            v(lastBead, next) = a / sourceRateDivisor;
        } else if (step > w && step < 2 * w) {
            v(lastBead, next) = -a / sourceRateDivisor;
        } else {
            v(lastBead, next) = 0.0;
        }
        for (int i = lastBead - 1; i >= 0; --i) {
            if (i == 0 && fixedEnd) {
                y(0, next) = 0.0;
                s(0, next) = s(0, step) + dt * v(1, next) / dx;
                continue;
            }
            if (i == 0) {
                v(0, next) = v(0, step) + r1 * (s(0, step) + s(1, step));
            } else {
                const double r = i >= interfaceBead ? r2 : r1;
                v(i, next) = v(i, step) + r * (s(i, step) - s(i - 1, step));
            }
            s(i, next) = s(i, step) + dt * (v(i + 1, next) - v(i, next)) / dx;
            y(i, next) = y(i, step) + dt * v(i, next);
        }
    }
    return {lastBead, lastRow, lastSourceRow};
}

} // namespace kymata::twomedia
