// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Setting.h"

namespace kymata::wave {

// The wave screen's one setting, at the screen's first value: the end
// chosen for its run.
struct WaveSettings {
    EndRule end = EndRule::Fixed;
};

// The setting as the command line and lesson files know it.
SettingTable<WaveSettings> waveSettingTable();

} // namespace kymata::wave
