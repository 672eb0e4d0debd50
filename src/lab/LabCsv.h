// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/History.h"
#include "lab/LabSettings.h"

#include <optional>
#include <string>

namespace kymata::lab {

// The probes chosen on the screen, by node.
struct Probes {
    std::optional<int> first;
    std::optional<int> second;
};

// The frames of a run's history as CSV: the settings, the grid and the
// probes in `#` lines, then `t,y0,...,yN` with a column `probe1` and
// `probe2` for each probe chosen (the probe's y, m), one line per frame.
std::string historyCsv(const LabSettings& settings, const History& history, const Probes& probes);

// A whole run from rest as CSV, one line per time step: the settings and the
// grid in `#` lines, then `t,y0,...,yN` (t in s, y in m, node 0 the driven
// end) for steps 0, 1, ... up to the run's length. A run that had to stop
// ends with a `# stopped:` line at the time it stopped.
std::string stepsCsv(const LabSettings& settings);

} // namespace kymata::lab
