// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "elliptic/LaplaceSolver.h"

namespace kymata::elliptic {

// The elliptic screen's one setting, at the screen's first value: the
// over-relaxation factor of its next solve.
struct EllipticSettings {
    double omega = SorSettings::screenOmega;
};

// The setting as the command line and lesson files know it: the factors
// the screen offers, omegaFromHundredths(firstOmegaHundredths ..
// lastOmegaHundredths).
SettingTable<EllipticSettings> ellipticSettingTable();

} // namespace kymata::elliptic
