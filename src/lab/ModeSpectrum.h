// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabSettings.h"
#include "lab/StringScheme.h"

#include <vector>

namespace kymata::lab {

// The string's energy split by the scheme's own modes, at one time step.
struct Spectrum {
    // False with an absorbing end: the string keeps no standing modes, and
    // the bars are a spatial spectrum (below).
    bool standing = true;
    std::vector<double> energies;   // J, mode n at [n - 1]
    std::vector<double> amplitudes; // m, the largest displacement mode n alone would reach
    // J: what the discrete energy holds beyond the modes, the driven node 0
    // and its bond to node 1 when the drive moves them; zero while it is held.
    double leftEnd = 0.0;

    // The sum of the bars, J.
    double modesTotal() const;
    // The modes, from the strongest, as numbers n = 1, 2, ...
    std::vector<int> strongest(int count) const;
};

// The modes of the scheme on one grid with one right end, and the split of
// its discrete energy
//
//   E = 1/2 sum_j m_j ((y_j - z_j) / dt)^2 + 1/2 (T / dx) sum_j (y_(j+1) - y_j) (z_(j+1) - z_j)
//
// (y the level now, z the one before, m_j = mu dx, half that at the ends)
// among them.
//
// The scheme's right-hand side is alpha^2 D y with D the second difference
// at the interior nodes and, at a free end, D y_N = 2 (y_(N-1) - y_N) (the
// ghost node y_(N+1) = y_(N-1)). With node 0 held, D is symmetric in the
// weighted product <u, v> = sum_(j=1..N) w_j u_j v_j, w_j = 1 but w_N = 1/2,
// and its eigenvectors, D phi_n = -lambda_n phi_n, are the modes:
// - fixed end: phi_n(j) = sin(n pi j / N), n = 1..N-1;
// - free end, the scheme's own modes: phi_n(j) = sin((n - 1/2) pi j / N),
//   n = 1..N, the sines that meet the ghost-node rule (sin(theta (N+1)) =
//   sin(theta (N-1)) needs cos(theta N) = 0);
// both with lambda_n = 4 sin^2(theta_n / 2), theta_n the phase per segment.
// Summing by parts with y_0 = z_0 = 0,
//   sum_j (y_(j+1) - y_j)(z_(j+1) - z_j) = -<y, D z> = sum_n lambda_n |phi_n|^2 a_n b_n,
// so with y = sum a_n phi_n, z = sum b_n phi_n the energy splits exactly:
//
//   E_n = 1/2 mu dx |phi_n|^2 ((a_n - b_n) / dt)^2 + 1/2 (T / dx) lambda_n |phi_n|^2 a_n b_n,
//
// a_n = <y, phi_n> / |phi_n|^2. E_n >= 0 while alpha <= 1. Whatever node 0
// adds when the drive moves it is Spectrum::leftEnd.
//
// An absorbing end keeps no standing modes: the same split over the sines
// of a fixed end, sin(n pi j / N), is then a spatial spectrum, the string's
// energy by wave number k_n = n pi / L, and its bars need not add up to E.
class ModeSpectrum {
public:
    ModeSpectrum(const Grid& grid, RightEnd end);

    int count() const { return count_; }
    RightEnd end() const { return end_; }
    // The wave equation's frequency of mode n: f_n = n c / (2 L) for a fixed
    // end, (2 n - 1) c / (4 L) for a free one; with an absorbing end, that of
    // a wave of wave number k_n, n c / (2 L). Hz.
    double frequency(int n) const;

    Spectrum of(const SchemeState& state, const LabSettings& settings) const;

private:
    Grid grid_;
    RightEnd end_;
    int count_;
    std::vector<double> weightedModes_; // w_j phi_n(j) / |phi_n|^2, mode by mode, j = 1..N
    std::vector<double> norms_;         // |phi_n|^2
    std::vector<double> lambdas_;       // lambda_n
};

} // namespace kymata::lab
