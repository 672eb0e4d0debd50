// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

namespace kymata {

// Which way a pulse on a string of beads travels, by bead number.
enum class Travel { TowardsLowerBeads, TowardsHigherBeads, Still };

// One pulse: a run of neighbouring beads displaced to the same side.
struct Pulse {
    int firstBead = 0;
    int lastBead = 0;
    int peakBead = 0;
    double height = 0.0; // signed displacement of the peak bead
    Travel travel = Travel::Still;
};

// The pulses on a string, from its displacements now and a few rows before.
//
// A pulse is a run of beads displaced to one side by more than a quarter of
// the largest displacement on the string (and by more than `restLevel`), so
// the small ripples the schemes leave behind a pulse are not counted as
// pulses of their own. Pulses come in bead order.
//
// A pulse that keeps its shape while it travels, u(x, t) = f(x - v t), has
// du/dt = -v du/dx; so the sign of the sum of (du/dt)(du/dx) over its beads
// is the opposite of the sign of its speed v. The sum is small compared with
// the pulse's own size while it stands still or only grows in place.
std::vector<Pulse> findPulses(std::span<const double> now, std::span<const double> before, double restLevel = 1e-3);

} // namespace kymata
