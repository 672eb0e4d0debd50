// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabSettings.h"
#include "lab/StringScheme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

// Strings and measurements the laboratory's tests share.
namespace labtest {

using kymata::lab::Drive;
using kymata::lab::LabSettings;
using kymata::lab::RightEnd;
using kymata::lab::StringScheme;

// A string of the given tension, density, end and Courant number, driven
// by a pulse 5 cm high and 0.1 s long at t = 0.
inline LabSettings pulseString(double tension, double density, RightEnd end, double courant, int segments = 100)
{
    LabSettings s;
    s.tension = tension;
    s.density = density;
    s.end = end;
    s.courant = courant;
    s.segments = segments;
    s.drive = Drive::Pulse;
    s.amplitude = 0.05;
    s.duration = 0.1;
    return s;
}

// The same string left alone: the drive is the hand, held at rest.
inline LabSettings stillString(double tension, double density, RightEnd end, double courant, int segments)
{
    LabSettings s = pulseString(tension, density, end, courant, segments);
    s.drive = Drive::Manual;
    return s;
}

inline double largestOf(std::span<const double> y)
{
    double largest = 0.0;
    for (const double v : y) {
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

// Steps the scheme until time t, calling watch after every step.
inline void stepUntil(StringScheme& scheme, double t, const std::function<void(const StringScheme&)>& watch = {})
{
    while (scheme.time() < t && scheme.advance(1)) {
        if (watch) {
            watch(scheme);
        }
    }
}

} // namespace labtest
