// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/Amplitudes.h"

#include <cmath>

namespace kymata::twomedia {

// Divides in single precision, so a scroll value of 5 gives the speed 0.05F.
float speedFromScroll(int scrollValue)
{
    return static_cast<float>(scrollValue) / 100.0F;
}

float heightScale(double scaleTop, double scaleHeight)
{
    // Negates the bottom edge: a top of 0.62 and a height of -0.92 sum to -0.3, giving H = 0.3.
    return static_cast<float>(-(scaleTop + scaleHeight));
}

float pulseHeight(float heightScale, int amplitudeSetting)
{
    return static_cast<float>(amplitudeSetting) * heightScale / 100.0F;
}

double firstPulseAmplitude(double dt, int width, float pulseHeight)
{
    return (dt * width) * static_cast<double>(pulseHeight);
}

double reflectionRatio(float c1, float c2)
{
    const double root1 = std::sqrt(static_cast<double>(c1));
    const double root2 = std::sqrt(static_cast<double>(c2));
    // For c1 = 1 and c2 = 4 the roots are 1 and 2, so r = -1/3 and the transmitted ratio is 2/3;
    // equal speeds give r = 0.
    return (root1 - root2) / (root2 + root1);
}

} // namespace kymata::twomedia
