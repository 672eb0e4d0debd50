// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twomedia/PulseMeasurement.h"

#include <string>
#include <vector>

namespace kymata::twomedia {

// One measured point of the chart: the far medium's speed value against the
// source's medium's, their speed ratio c1 / c2, the theory's ratios there
// and the measured ones, when the run had a clean window for them.
struct ChartPoint {
    int endSideValue;    // c1 * 100
    int sourceSideValue; // c2 * 100
    double speedRatio;   // c1 / c2
    TheoryRatios theory;
    MeasuredRatios measured;
};

// The far medium's speed values the chart measures at: spread evenly on a
// logarithmic scale over everything the scroll bar allows, no value twice.
std::vector<int> chartEndSideValues();

// Measures a pulse run for each of chartEndSideValues(), with the source's
// medium, the pulse and the end as in `setting`.
std::vector<ChartPoint> measureChartPoints(const PulseInputs& setting, int sourceSideValue, PulseMeter& meter);

// The theory's curve over every speed ratio the scroll bars allow, from
// 1/200 to 200, at `samples` ratios evenly spread on a logarithmic scale.
struct TheoryPoint {
    double speedRatio;
    TheoryRatios theory;
};
std::vector<TheoryPoint> theoryCurve(int samples);

// The points as CSV: a header row, then one row a point with the speeds,
// their ratio, the theory's and the measured ratios (empty cells where no
// measurement was clean), numbers with a dot.
std::string chartCsv(const std::vector<ChartPoint>& points);

} // namespace kymata::twomedia
