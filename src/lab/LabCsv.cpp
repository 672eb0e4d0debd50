// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabCsv.h"

#include "core/CsvText.h"
#include "lab/StringScheme.h"

#include <cmath>
#include <span>

namespace kymata::lab {
namespace {

void writeSettings(CsvText& csv, const LabSettings& settings)
{
    const Grid grid = gridOf(settings);
    csv.setting("kymata", "lab");
    csv.setting("tension", csvNumber(settings.tension));
    csv.setting("density", csvNumber(settings.density));
    csv.setting("damping", csvNumber(settings.damping));
    csv.setting("drive", nameOf(settings.drive));
    csv.setting("amplitude", csvNumber(settings.amplitude));
    if (settings.drive == Drive::Pluck) {
        csv.setting("pluck-at", csvNumber(settings.pluckAt));
    }
    csv.setting("duration", csvNumber(settings.duration));
    csv.setting("frequency", csvNumber(settings.frequency));
    csv.setting("end", nameOf(settings.end));
    csv.setting("courant", csvNumber(settings.courant));
    csv.setting("segments", std::to_string(settings.segments));
    csv.setting("seconds", csvNumber(settings.seconds));
    csv.setting("speed", csvNumber(grid.speed));
    csv.setting("dx", csvNumber(grid.dx));
    csv.setting("dt", csvNumber(grid.dt));
}

void writeHeader(CsvText& csv, int segments)
{
    csv.cell("t");
    for (int j = 0; j <= segments; ++j) {
        std::string name = "y";
        name += std::to_string(j);
        csv.cell(name);
    }
}

void writeLevel(CsvText& csv, double t, std::span<const double> y)
{
    csv.cell(t);
    for (const double value : y) {
        csv.cell(value);
    }
}

const char* stopText(Stop stop)
{
    return stop == Stop::Unstable ? "unstable" : "too large";
}

} // namespace

std::string historyCsv(const LabSettings& settings, const History& history, const Probes& probes)
{
    CsvText csv;
    writeSettings(csv, settings);
    if (probes.first) {
        csv.setting("probe1", std::to_string(*probes.first));
    }
    if (probes.second) {
        csv.setting("probe2", std::to_string(*probes.second));
    }
    writeHeader(csv, settings.segments);
    if (probes.first) {
        csv.cell("probe1");
    }
    if (probes.second) {
        csv.cell("probe2");
    }
    csv.endLine();
    const double dt = gridOf(settings).dt;
    for (const Frame& frame : history.frames()) {
        const std::vector<double>& y = frame.state.now;
        writeLevel(csv, static_cast<double>(frame.state.step) * dt, y);
        for (const std::optional<int>& probe : {probes.first, probes.second}) {
            if (probe) {
                csv.cell(y.at(static_cast<std::size_t>(*probe)));
            }
        }
        csv.endLine();
    }
    return csv.text();
}

std::string stepsCsv(const LabSettings& settings)
{
    CsvText csv;
    writeSettings(csv, settings);
    writeHeader(csv, settings.segments);
    csv.endLine();
    StringScheme scheme(settings);
    const auto steps = static_cast<std::int64_t>(std::floor(settings.seconds / scheme.grid().dt + 1e-9));
    writeLevel(csv, 0.0, scheme.displacement());
    csv.endLine();
    while (scheme.state().step < steps && scheme.advance(1)) {
        writeLevel(csv, scheme.time(), scheme.displacement());
        csv.endLine();
    }
    if (scheme.stopped()) {
        csv.setting("stopped", std::string(stopText(*scheme.stopped())) + " at t = " + csvNumber(scheme.time()));
    }
    return csv.text();
}

} // namespace kymata::lab
