// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Setting.h"

namespace kymata::twomedia {

// The settings of the two-media screen's pulse run as its scroll bars and
// end options hold them, at the screen's first values.
struct TwoMediaSettings {
    int speed1 = 5;  // the first medium's speed in hundredths (speedSettingRange)
    int speed2 = 30; // the second medium's
    int height = 40; // the pulse's height, per cent of the height scale (heightSettingRange)
    int width = 35;  // the pulse's half-width in time rows (widthSettingRange)
    EndRule end = EndRule::Fixed;

    bool operator==(const TwoMediaSettings&) const = default;
};

// The settings as the command line, lesson files, the CSV heading and the
// screen's scroll bars know them, in the order the help lists them.
SettingTable<TwoMediaSettings> twoMediaSettingTable();

} // namespace kymata::twomedia
