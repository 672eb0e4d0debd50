// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CsvText.h"
#include "lab/LabSettings.h"

#include <cstdint>

namespace kymata::lab {

// The sound of a whole run from rest as a WAV file (mono, 16-bit, soundRate),
// as the laboratory plays it at x1: each frame of 16 ms of the run sounds
// for 16 ms, its modes at pitchFactor times their frequencies with their
// amplitudes (StringSound.h). A run that had to stop is silent from there.
// Handed to the sink in pieces as the run is computed; false when the sink
// refused one.
bool writeRunWav(const LabSettings& settings, const TextSink& sink);

// The WAV file's size in bytes, known before the run.
std::uint64_t runWavBytes(const LabSettings& settings);

} // namespace kymata::lab
