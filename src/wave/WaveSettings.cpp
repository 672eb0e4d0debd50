// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveSettings.h"

#include "core/Words.h"

namespace kymata::wave {

namespace {

// The single row maps the option end to WaveSettings::end by the names in endRuleNames; the
// lesson's specs, its settings and the CSV all read this one table.
const Setting<WaveSettings> table[] = {
    {{.name = "end",
      .valueName = "fixed|free",
      .domain = ChoiceNames(endRuleNames),
      .help = {KYMATA_TR("wave::WaveLesson", "το άκρο της χορδής (%3)")}},
     choiceIn<&WaveSettings::end, endRuleNames>()},
};

} // namespace

SettingTable<WaveSettings> waveSettingTable()
{
    return table;
}

} // namespace kymata::wave
