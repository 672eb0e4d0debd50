// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "core/WholeRange.h"

#include <array>
#include <optional>
#include <string_view>

namespace kymata::lab {

// How the left end (node 0) is moved; a pluck holds it still and releases
// the string from rest in a triangle.
enum class Drive { Pulse, Oscillator, Manual, Pluck };
// What holds the right end (node N).
enum class RightEnd { Fixed, Free, Absorbing };

// The names scripts and lesson files use: "pulse", "oscillator", "manual",
// "pluck"; "fixed", "free", "absorbing".
inline constexpr std::array<std::string_view, 4> driveNames{"pulse", "oscillator", "manual", "pluck"};
inline constexpr std::array<std::string_view, 3> endNames{"fixed", "free", "absorbing"};
std::string_view nameOf(Drive drive);
std::string_view nameOf(RightEnd end);
std::optional<Drive> driveNamed(std::string_view name);
std::optional<RightEnd> endNamed(std::string_view name);

using Range = DecimalRange;

// The string of the laboratory, in SI units. Its length is always 1 m.
struct LabSettings {
    double tension = 1.0;  // T, N
    double density = 0.25; // mu, kg/m
    double damping = 0.0;  // gamma, 1/s: the energy of a free wave decays as e^(-gamma t)
    Drive drive = Drive::Pulse;
    double amplitude = 0.05; // m: the pulse's height, the oscillator's amplitude, the pluck's height
    double duration = 0.1;   // s: the pulse's duration
    double frequency = 2.0;  // Hz: the oscillator's frequency
    double pluckAt = 0.25;   // the pluck's point, a fraction of the length
    RightEnd end = RightEnd::Fixed;
    double courant = 1.0;  // alpha = c dt / dx
    int segments = 100;    // N
    double seconds = 20.0; // s: the length of a run

    bool operator==(const LabSettings&) const = default;
};

inline constexpr double stringLength = 1.0; // L, m

inline constexpr Range tensionRange{0.1, 10.0, 2};
inline constexpr Range densityRange{0.01, 1.0, 3};
inline constexpr Range dampingRange{0.0, 5.0, 3};
inline constexpr Range amplitudeRange{0.001, 0.2, 3};
inline constexpr Range durationRange{0.01, 2.0, 2};
inline constexpr Range frequencyRange{0.01, 100.0, 2};
inline constexpr Range pluckAtRange{0.01, 0.99, 2};
inline constexpr Range courantRange{0.1, 1.2, 2};
inline constexpr WholeRange segmentsRange{20, 400};
inline constexpr Range secondsRange{0.1, 600.0, 1};

// The laboratory's settings as the command line, lesson files, the CSV
// headings and the screen's boxes know them, in the order the help lists
// them.
SettingTable<LabSettings> labSettingTable();

// The numbers the scheme works with, all following from the settings:
// c = sqrt(T / mu), dx = L / N and dt = alpha dx / c.
struct Grid {
    int segments;
    double dx;
    double dt;
    double courant;
    double speed;
};

double waveSpeed(const LabSettings& settings);
Grid gridOf(const LabSettings& settings);

// The damping control is logarithmic: position 0 is no damping, positions
// 1..dampingPositions - 1 run from the smallest damping, 0.001 1/s (a
// standing wave loses 3 % of its energy in 30 s), to 5 1/s in equal ratios.
inline constexpr int dampingPositions = 101;
inline constexpr double smallestDamping = 0.001;
double dampingAt(int position);
// The position nearest to a damping value on the logarithmic scale.
int dampingPosition(double damping);

} // namespace kymata::lab
