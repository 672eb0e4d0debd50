// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/WideRegisters.h"
#include "lab/LabSettings.h"
#include "lab/SpeedMeter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kymata::lab {

// Everything the scheme needs to go on from a time step: two time levels
// of the string, the drive's own state and the speed meter. A copy of it is
// a frame of the history; restoring one goes on exactly from there.
struct SchemeState {
    std::int64_t step = 0;
    std::vector<double> now;          // y^n at nodes 0..N, m
    std::vector<double> before;       // y^(n-1)
    double drivePhase = 0.0;          // the oscillator's phase 2 pi f t at step n, rad
    std::optional<double> pulseStart; // s, the time the last pulse began
    SpeedMeter meter;
};

// Why a run stopped before its end.
enum class Stop {
    Unstable, // alpha > 1: the shortest waves grow without bound
    TooLarge  // alpha <= 1, yet the string left the picture (resonance without damping)
};

// The damped wave equation on a string of length L = 1 m,
//
//   y_tt + gamma y_t = c^2 y_xx,   c = sqrt(T / mu),
//
// on N segments, dx = L / N, advanced by the explicit centred scheme
//
//   (y_j^(n+1) - 2 y_j^n + y_j^(n-1)) / dt^2 + gamma (y_j^(n+1) - y_j^(n-1)) / (2 dt)
//       = c^2 (y_(j+1)^n - 2 y_j^n + y_(j-1)^n) / dx^2,
//
// that is, with the Courant number alpha = c dt / dx,
//
//   y_j^(n+1) = [2 y_j^n - (1 - gamma dt / 2) y_j^(n-1) + alpha^2 (y_(j+1)^n - 2 y_j^n + y_(j-1)^n)]
//               / (1 + gamma dt / 2).
//
// The scheme is stable for alpha <= 1 and exact at alpha = 1 without
// damping; above 1 the shortest waves grow by a factor of up to
// |1 - 2 alpha^2 - sqrt((1 - 2 alpha^2)^2 - 1)| a step.
//
// Node 0 is the drive; node N is fixed, free (y_x = 0, a ghost node
// y_(N+1) = y_(N-1)) or absorbing (a wave leaves as if the string went on).
class StringScheme {
public:
    // A string at rest, or, plucked, held at rest in the pluck's triangle
    // (Pluck.h) and released at t = 0. Settings that do not change the grid (damping,
    // drive, amplitude, duration, frequency, end) may change at any step.
    explicit StringScheme(const LabSettings& settings);

    const LabSettings& settings() const { return settings_; }
    const Grid& grid() const { return grid_; }
    // Changes the settings that leave the grid as it is; T, mu, alpha and N
    // stay those the scheme was made with.
    void changeSettings(const LabSettings& settings);

    // Starts a pulse at the drive now (a pulse drive also starts one at
    // t = 0).
    void startPulse();
    // Where the manual drive should bring the left end, m; the end follows
    // it within a few hundredths of a second.
    void setManualTarget(double height) { manualTarget_ = height; }
    double manualTarget() const { return manualTarget_; }

    // Lays the string at rest in the given shape (nodes 0..N): the level
    // before is chosen so that the velocity at step 0 is zero to second
    // order, y^(-1) = y^0 + (alpha^2 / 2) D y^0 (D the second difference).
    void setShape(std::span<const double> shape);

    // Watches two probe nodes for the speed of the next front: of the
    // drive's last front if it has not yet reached the nearer probe, else
    // of the next pulse.
    void watchProbes(int nodeA, int nodeB);
    void stopWatching();

    // Advances by whole steps up to the time t (s). Returns false when the
    // run must stop: the scheme is then back at its last state whose values
    // were all within largestDisplacement, at most checkPeriod steps back.
    bool advanceTo(double t);
    // Advances by a number of steps; false when the run must stop.
    bool advance(std::int64_t steps);

    std::optional<Stop> stopped() const { return stopped_; }

    const SchemeState& state() const { return state_; }
    void restore(const SchemeState& state);

    double time() const { return static_cast<double>(state_.step) * grid_.dt; }
    std::span<const double> displacement() const { return state_.now; }

    // The scheme's discrete energy between the two levels held, J
    // (energyOf below).
    double energy() const;

    // No value the scheme hands out ever passes this size, m: the run stops
    // first, at the last state checked below it.
    static constexpr double largestDisplacement = 10.0;
    // Steps between two checks of the size of the values.
    static constexpr int checkPeriod = 16;

private:
    // Whether the front the drive sent last has reached node j: a pulse's
    // reaches it at about its start + x_j / c, the oscillator's at the time
    // it began + x_j / c. The hand sends its fronts when it moves: none is
    // reckoned ahead of time.
    bool frontPassed(int node) const;
    // The drive's height at time t, advancing its own state by one step.
    double driveHeight(double t);
    bool step();
    bool checkLevels();

    LabSettings settings_;
    Grid grid_;
    SchemeState state_;
    SchemeState checkpoint_; // the last state checked
    std::vector<double> next_;
    double manualTarget_ = 0.0;
    std::optional<Stop> stopped_;
    VectorWidth width_ = widestVectorWidth();
};

// The scheme's discrete energy between the two levels of a state, J:
//
//   E^(n-1/2) = 1/2 sum_j m_j ((y_j^n - y_j^(n-1)) / dt)^2
//             + 1/2 (T / dx) sum_j (y_(j+1)^n - y_j^n) (y_(j+1)^(n-1) - y_j^(n-1)),
//
// m_j = mu dx, half that at both ends. Without damping or drive, with a
// fixed or free end, the scheme keeps it exactly (to rounding).
double energyOf(const SchemeState& state, const LabSettings& settings, const Grid& grid);

} // namespace kymata::lab
