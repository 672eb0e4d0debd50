// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabSettings.h"

#include <optional>

namespace kymata::lab {

// The laboratory's view shows heights of +-25 cm times a factor. The
// factor starts at 1 with each run and grows, never shrinks, through the
// steps 1, 2, 5, 10, 20, 50, ... so that the scale stays easy to read:
// at every frame it is the smallest step whose view holds the largest
// height the run has reached up to that frame.
inline constexpr double viewHeight = 0.25; // m either side at the factor 1

// The smallest factor of the steps 1, 2, 5, 10, ... with reach <= 0.25 m x factor.
int heightFactor(double reach);

// The oscillator drives mode n into resonance when that mode answers it
// with at least resonanceGain times the drive's amplitude. For a drive
// y(0, t) = A sin(w t), mode n of wavenumber k_n and angular frequency
// w_n takes from it the force (2 / (k_n L)) A w^2 (the drive's static line
// to the other end, projected on the mode), and settles at
//
//   q_n = (2 / (k_n L)) A w^2 / sqrt((w_n^2 - w^2)^2 + gamma^2 w^2).
//
// At w = w_n and gamma = 0 it grows instead without bound, as A c t / L;
// with gamma > 0 it settles at 2 A c / (gamma L). The factor 4 marks the
// first mode within about 8 % of its frequency, the second within 4 %.
inline constexpr double resonanceGain = 4.0;

struct Resonance {
    int mode;    // n
    double gain; // q_n / A, infinite at an exact undamped resonance
};

// The mode the settings' oscillator drives into resonance, if any: none for
// another drive or an absorbing end, which keeps no standing waves.
std::optional<Resonance> drivenResonance(const LabSettings& settings);

// How the view shows a frame: its factor and, once the string has left the
// +-25 cm, whether resonance is why.
struct HeightView {
    int factor = 1;
    std::optional<Resonance> resonance;
};

HeightView heightViewOf(double reach, const LabSettings& settings);

} // namespace kymata::lab
