// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaSettings.h"

#include "core/Words.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseTables.h"

namespace kymata::twomedia {

namespace {

const Setting<TwoMediaSettings> table[] = {
    {{.name = "c1",
      .valueName = "N",
      .domain = speedSettingRange,
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "οι ρυθμίσεις ταχύτητας των δύο μέσων, %1-%2 (c = N / 100)")}},
     numberIn<&TwoMediaSettings::speed1>()},
    {{.name = "c2", .valueName = "N", .domain = speedSettingRange}, numberIn<&TwoMediaSettings::speed2>()},
    {{.name = "height",
      .valueName = "N",
      .domain = heightSettingRange,
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "η ρύθμιση του ύψους του παλμού, %1-%2 (τοις εκατό)")}},
     numberIn<&TwoMediaSettings::height>()},
    {{.name = "width",
      .valueName = "N",
      .domain = widthSettingRange,
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "η ρύθμιση του εύρους του παλμού, %1-%2")}},
     numberIn<&TwoMediaSettings::width>()},
    {{.name = "end",
      .valueName = "fixed|free",
      .domain = ChoiceNames(endRuleNames),
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "το άκρο της χορδής (%3)")}},
     choiceIn<&TwoMediaSettings::end, endRuleNames>()},
};

} // namespace

SettingTable<TwoMediaSettings> twoMediaSettingTable()
{
    return table;
}

} // namespace kymata::twomedia
