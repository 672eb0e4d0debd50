// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/WholeRange.h"

namespace kymata::twomedia {

// The arithmetic that the read-outs and both computations of the two-media
// screen share, so that each of them sees the same numbers.

// A speed scroll bar's values, each a speed in hundredths.
inline constexpr WholeRange speedSettingRange{1, 200};

// A speed scroll bar's value as a speed: value / 100 in single
// precision.
float speedFromScroll(int scrollValue);

// H, the height scale of the screen: minus the bottom edge of its vertical
// scale, -(scaleTop + scaleHeight), in single precision (0.3 for a scale
// from 0.62 down to -0.3).
float heightScale(double scaleTop, double scaleHeight);

// The height scroll bar's values: the amplitude setting P, per cent of H.
inline constexpr WholeRange heightSettingRange{10, 100};

// The pulse's height for an amplitude setting P (per cent of H):
// P * H / 100, the product and the division in single precision.
float pulseHeight(float heightScale, int amplitudeSetting);

// A0, the amplitude of the first pulse for a width W (in time rows):
// (dt * W) * (P * H / 100), the outer products in double precision.
double firstPulseAmplitude(double dt, int width, float pulseHeight);

// r, the ratio of reflected to incident amplitude where the speed changes
// from c1 to c2: (sqrt c1 - sqrt c2) / (sqrt c2 + sqrt c1). The transmitted
// ratio is r + 1.
double reflectionRatio(float c1, float c2);

} // namespace kymata::twomedia
