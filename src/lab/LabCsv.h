// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CsvText.h"
#include "core/Setting.h"
#include "core/WholeRange.h"
#include "lab/History.h"
#include "lab/LabSettings.h"

#include <cstdint>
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

// The steps between two lines that writeStepsCsv takes.
inline constexpr WholeRange everyRange{1, 1000000};

// The settings of a whole run's CSV alone, not of the screen: the steps
// between two of its lines.
struct StepsCsvSettings {
    int every = 1;
};
SettingTable<StepsCsvSettings> stepsCsvSettingTable();

// A whole run from rest as CSV, one line per written time step: the
// settings and the grid in `#` lines (`every` among them), then
// `t,y0,...,yN` (t in s, y in m, node 0 the driven end) for steps 0, every,
// 2 every, ... up to the run's length. A run that had to stop ends with a
// `# stopped:` line at the time it stopped.
//
// It is handed to the sink in pieces of about 64 kB as the run is computed,
// so that only the string and one piece are ever held, however long the run.
// False when the sink refused a piece; the run stops there.
bool writeStepsCsv(const LabSettings& settings, std::int64_t every, const TextSink& sink);
// The same CSV whole, for a short run.
std::string stepsCsv(const LabSettings& settings, std::int64_t every = 1);

// The most bytes writeStepsCsv can write, known before anything is computed:
// the `#` lines and the header as written, and every line of steps with each
// of its cells as wide as a number's text can be.
std::uint64_t stepsCsvBound(const LabSettings& settings, std::int64_t every);

// The time steps of a run from rest to its length.
std::int64_t runSteps(const LabSettings& settings);

// The fewest steps between two lines that keep stepsCsvBound within
// `bytes` (a file of the first step alone when none does).
std::int64_t everyWithin(const LabSettings& settings, std::uint64_t bytes);

// The energy of each of the string's modes (ModeSpectrum) at every frame of
// a whole run from rest, one line per frame (16 ms): the settings and the
// grid in `#` lines with `spectrum: modes` (or `spatial` with an absorbing
// end), then `t,E1,...,EK` (t in s, E in J, K the string's modes). Handed
// to the sink in pieces as the run is computed; false when the sink refused
// one.
bool writeModesCsv(const LabSettings& settings, const TextSink& sink);
// The most bytes writeModesCsv can write, known before the run.
std::uint64_t modesCsvBound(const LabSettings& settings);

} // namespace kymata::lab
