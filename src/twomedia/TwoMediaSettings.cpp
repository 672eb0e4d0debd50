// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaSettings.h"

#include "core/Words.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseTables.h"

namespace kymata::twomedia {

namespace {

// A speed setting in the CSV heading: the speed the run used, "0.05".
std::string speedHeading(const SettingValue& value)
{
    // The value must hold an int, as every speed setting's value does, or std::get throws;
    // speedFromScroll turns that scroll number into the speed, so the heading shows the speed
    // itself rather than the bar's setting.
    return csvNumber(speedFromScroll(std::get<int>(value)));
}

// One row for each member of TwoMediaSettings, each pairing the setting's facts with the accessor
// that reads or writes that member. The screen's addSettingBar finds the c1, c2, height and width
// rows by name and reads their WholeRange domain, large step and int default, so those four rows
// must keep a whole-number range. The end row has a choice domain and no large step, so no scroll
// bar is built from it; the two end option buttons stand for it.
const Setting<TwoMediaSettings> table[] = {
    {{.name = "c1",
      .valueName = "N",
      .domain = speedSettingRange,
      .largeStep = 10,
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "οι ρυθμίσεις ταχύτητας των δύο μέσων, %1-%2 (c = N / 100)")},
      .screenName = {KYMATA_TR("twomedia::TwoMediaScreen", "c1, ταχύτητα στο πρώτο μέσο")},
      .description = {KYMATA_TR("twomedia::TwoMediaScreen",
                                "Ταχύτητα του κύματος στο πρώτο μέσο, τις κόκκινες χάντρες 0 έως 29, σε εκατοστά. "
                                "Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη c1 δίπλα γράφει την ταχύτητα.")},
      .headingText = speedHeading},
     numberIn<&TwoMediaSettings::speed1>()},
    {{.name = "c2",
      .valueName = "N",
      .domain = speedSettingRange,
      .largeStep = 10,
      .screenName = {KYMATA_TR("twomedia::TwoMediaScreen", "c2, ταχύτητα στο δεύτερο μέσο")},
      .description = {KYMATA_TR("twomedia::TwoMediaScreen",
                                "Ταχύτητα του κύματος στο δεύτερο μέσο, τις μαύρες χάντρες 30 έως 60, σε εκατοστά. "
                                "Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη c2 δίπλα γράφει την ταχύτητα.")},
      .headingText = speedHeading},
     numberIn<&TwoMediaSettings::speed2>()},
    {{.name = "height",
      .valueName = "N",
      .domain = heightSettingRange,
      .largeStep = 20,
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "η ρύθμιση του ύψους του παλμού, %1-%2 (τοις εκατό)")},
      .screenName = {KYMATA_TR("twomedia::TwoMediaScreen", "πλάτος του παλμού")},
      .description = {KYMATA_TR("twomedia::TwoMediaScreen",
                                "Ύψος του παλμού, σε εκατοστά του ύψους της εικόνας κάτω από τη γραμμή ηρεμίας. "
                                "Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη «Πλάτος πρώτου παλμού» γράφει το A0 "
                                "που δίνει.")}},
     numberIn<&TwoMediaSettings::height>()},
    {{.name = "width",
      .valueName = "N",
      .domain = widthSettingRange,
      .largeStep = 5,
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "η ρύθμιση του εύρους του παλμού, %1-%2")},
      .screenName = {KYMATA_TR("twomedia::TwoMediaScreen", "εύρος του παλμού")},
      .description = {KYMATA_TR("twomedia::TwoMediaScreen",
                                "Μισό εύρος του παλμού, σε γραμμές χρόνου. Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη "
                                "«ΕΥΡΟΣ ΠΑΛΜΟΥ» γράφει την τιμή.")}},
     numberIn<&TwoMediaSettings::width>()},
    {{.name = "end",
      .valueName = "fixed|free",
      .domain = ChoiceNames(endRuleNames),
      .help = {KYMATA_TR("twomedia::TwoMediaLesson", "το άκρο της χορδής (%3)")}},
     choiceIn<&TwoMediaSettings::end, endRuleNames>()},
};

} // namespace

// The rows live in the namespace-scope array above for the whole run, and the screen looks each
// one up by the name given here.
SettingTable<TwoMediaSettings> twoMediaSettingTable()
{
    return table;
}

} // namespace kymata::twomedia
