// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ModeSpectrum.h"

#include "lab/ModeTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace kymata::lab {

double Spectrum::modesTotal() const
{
    // With an absorbing end these bars need not add up to the string's energy.
    return std::accumulate(energies.begin(), energies.end(), 0.0);
}

std::vector<int> Spectrum::strongest(int count) const
{
    std::vector<int> modes(energies.size());
    // Filled with 1..count so entries are mode numbers n; the comparator reads energies at n - 1.
    std::iota(modes.begin(), modes.end(), 1);
    const auto shown = static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(count), modes.size()));
    // Only the first shown entries are sorted, strongest first; count above the number of modes
    // yields them all.
    std::partial_sort(modes.begin(), modes.begin() + shown, modes.end(), [this](int a, int b) {
        return energies[static_cast<std::size_t>(a - 1)] > energies[static_cast<std::size_t>(b - 1)];
    });
    modes.resize(static_cast<std::size_t>(shown));
    return modes;
}

ModeSpectrum::ModeSpectrum(const Grid& grid, RightEnd end)
    : grid_(grid), end_(end), count_(end == RightEnd::Free ? grid.segments : grid.segments - 1)
{
    const int n = grid.segments;
    const auto modes = static_cast<std::size_t>(count_);
    weightedModes_.resize(modes * static_cast<std::size_t>(n));
    norms_.resize(modes);
    lambdas_.resize(modes);
    for (int mode = 1; mode <= count_; ++mode) {
        const double theta = phasePerSegment(grid, end, mode);
        // One row of N values per mode, row[j - 1] for node j; node 0 is left out because it is
        // held.
        double* row = weightedModes_.data() + static_cast<std::size_t>(mode - 1) * static_cast<std::size_t>(n);
        // |phi|^2 = sum_(j=1..N) w_j phi(j)^2, w_N = 1/2 (phi(N) = 0 for the sines of a fixed end).
        double norm = 0.0;
        for (int j = 1; j <= n; ++j) {
            // sin(n pi) is not exactly zero in floating point, so the end node is forced to 0 for
            // the fixed-end sines.
            const double phi = j == n && end != RightEnd::Free ? 0.0 : std::sin(theta * j);
            const double weight = j == n ? 0.5 : 1.0;
            row[j - 1] = weight * phi;
            norm += weight * phi * phi;
        }
        // Dividing by the norm makes a dot product with y yield a_n directly, with no division per
        // frame.
        for (int j = 0; j < n; ++j) {
            row[j] /= norm;
        }
        const double half = std::sin(theta / 2);
        norms_[static_cast<std::size_t>(mode - 1)] = norm;
        lambdas_[static_cast<std::size_t>(mode - 1)] = 4 * half * half;
    }
}

double ModeSpectrum::frequency(int n) const
{
    // f = c theta / (2 pi dx). Defaults: c = 2 m/s, N = 100, fixed end, n = 1: theta = pi / 100,
    // dx = 0.01, f = 1 Hz.
    return grid_.speed * phasePerSegment(grid_, end_, n) / grid_.dx / (2 * std::numbers::pi);
}

Spectrum ModeSpectrum::of(const SchemeState& state, const LabSettings& settings) const
{
    const int n = grid_.segments;
    // Skips node 0, matching rows that start at node 1.
    const double* y = state.now.data() + 1;
    const double* z = state.before.data() + 1;
    // The factors 1/2 mu dx / dt^2 and 1/2 T / dx of E_n, computed once per frame.
    const double kinetic = settings.density * grid_.dx / (2 * grid_.dt * grid_.dt);
    const double stiffness = settings.tension / (2 * grid_.dx);
    Spectrum spectrum;
    spectrum.standing = end_ != RightEnd::Absorbing;
    spectrum.energies.resize(static_cast<std::size_t>(count_));
    spectrum.amplitudes.resize(static_cast<std::size_t>(count_));
    for (int mode = 0; mode < count_; ++mode) {
        const double* row = weightedModes_.data() + static_cast<std::size_t>(mode) * static_cast<std::size_t>(n);
        double a = 0.0;
        double b = 0.0;
        for (int j = 0; j < n; ++j) {
            a += row[j] * y[j];
            b += row[j] * z[j];
        }
        const auto k = static_cast<std::size_t>(mode);
        const double norm = norms_[k];
        const double potential = stiffness * lambdas_[k] * norm;
        const double energy = kinetic * norm * (a - b) * (a - b) + potential * a * b;
        spectrum.energies[k] = energy;
        // At its largest displacement A the mode's energy is all potential:
        // E_n = (T / (2 dx)) lambda_n |phi_n|^2 A^2.
        spectrum.amplitudes[k] = std::sqrt(std::max(energy, 0.0) / potential);
    }
    if (spectrum.standing) {
        // Only with standing modes do the bars sum to the modes' share of E, so the remainder is
        // the driven node's.
        spectrum.leftEnd = energyOf(state, settings, grid_) - spectrum.modesTotal();
    }
    return spectrum;
}

} // namespace kymata::lab
