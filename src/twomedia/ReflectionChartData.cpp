// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/ReflectionChartData.h"

#include "core/CsvText.h"
#include "twomedia/Amplitudes.h"

#include <cmath>

namespace kymata::twomedia {
namespace {

// Candidate values of the far medium's speed: this many steps from the
// slowest to the fastest on a logarithmic scale, of which the slow end
// rounds some to the same whole value.
constexpr int endSideSteps = 40;

double speedRatioRange()
{
    return static_cast<double>(speedSettingRange.maximum) / speedSettingRange.minimum;
}

} // namespace

std::vector<int> chartEndSideValues()
{
    std::vector<int> values;
    for (int step = 0; step < endSideSteps; ++step) {
        const double fraction = static_cast<double>(step) / (endSideSteps - 1);
        const int value =
            static_cast<int>(std::lround(speedSettingRange.minimum * std::pow(speedRatioRange(), fraction)));
        if (values.empty() || values.back() != value) {
            values.push_back(value);
        }
    }
    return values;
}

std::vector<ChartPoint> measureChartPoints(const PulseInputs& setting, int sourceSideValue, PulseMeter& meter)
{
    std::vector<ChartPoint> points;
    for (const int endSideValue : chartEndSideValues()) {
        PulseInputs inputs = setting;
        inputs.endSideSpeed = speedFromScroll(endSideValue);
        inputs.sourceSideSpeed = speedFromScroll(sourceSideValue);
        points.push_back({endSideValue, sourceSideValue, static_cast<double>(endSideValue) / sourceSideValue,
                          theoryRatios(inputs.endSideSpeed, inputs.sourceSideSpeed),
                          meter.computeAndMeasure(inputs).ratios()});
    }
    return points;
}

std::vector<TheoryPoint> theoryCurve(int samples)
{
    // The ratios depend on c1 / c2 alone: with c2 = 1,
    // A1/A0 = (sqrt q - 1) / (sqrt q + 1) at the speed ratio q.
    std::vector<TheoryPoint> curve;
    const double range = speedRatioRange();
    for (int i = 0; i < samples; ++i) {
        const double ratio = std::pow(range, 2.0 * i / (samples - 1) - 1.0);
        const double root = std::sqrt(ratio);
        const double reflected = (root - 1) / (root + 1);
        curve.push_back({ratio, {reflected, 1 + reflected}});
    }
    return curve;
}

std::string chartCsv(const std::vector<ChartPoint>& points)
{
    CsvText csv;
    for (const char* name : {"c1", "c2", "c1/c2", "theory A1/A0", "theory B1/A0", "measured A1/A0", "measured B1/A0"}) {
        csv.cell(name);
    }
    csv.endLine();
    for (const ChartPoint& point : points) {
        csv.cell(csvNumber(speedFromScroll(point.endSideValue)));
        csv.cell(csvNumber(speedFromScroll(point.sourceSideValue)));
        csv.cell(point.speedRatio);
        csv.cell(point.theory.reflected);
        csv.cell(point.theory.transmitted);
        csv.cell(point.measured.reflected ? csvNumber(*point.measured.reflected) : std::string());
        csv.cell(point.measured.transmitted ? csvNumber(*point.measured.transmitted) : std::string());
        csv.endLine();
    }
    return csv.text();
}

} // namespace kymata::twomedia
