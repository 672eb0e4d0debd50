// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/EllipticSettings.h"

#include "core/Words.h"
#include "elliptic/OmegaSweep.h"

namespace kymata::elliptic {

// One setting, "omega": its range runs from omegaFromHundredths of the first offered hundredths to
// that of the last, with two decimals and a step of 0.01, and numberIn ties it to
// EllipticSettings::omega.
SettingTable<EllipticSettings> ellipticSettingTable()
{
    // Built once, on the first call, and reused by every later call.
    static const Setting<EllipticSettings> table[] = {
        {{.name = "omega",
          .valueName = "W",
          .domain =
              DecimalRange{omegaFromHundredths(firstOmegaHundredths), omegaFromHundredths(lastOmegaHundredths), 2},
          .step = 0.01,
          .help = {KYMATA_TR("elliptic::EllipticLesson", "ο συντελεστής υπερχαλάρωσης ω, %1-%2")},
          .helpNumbers = HelpNumbers::AllDecimals},
         numberIn<&EllipticSettings::omega>()},
    };
    return table;
}

} // namespace kymata::elliptic
