// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PictureDescription.h"

#include "core/NumberText.h"
#include "core/StringPulses.h"
#include "core/Words.h"

#include <cmath>
#include <vector>

namespace kymata::twomedia {
namespace {

// A pulse whose first bead is 0 or 1 counts as reflecting at the end.
constexpr int endReach = 1;

std::string mediumOf(int bead, const TwoMediaFrame& frame, const Translate& words)
{
    // Beads below firstBeadOfSecondMedium belong to the first medium: with 30, bead 29 is red and
    // bead 30 black.
    return bead < frame.firstBeadOfSecondMedium
               ? words(KYMATA_TR("kymata::twomedia::PictureDescription", "στο πρώτο μέσο (κόκκινο)"))
               : words(KYMATA_TR("kymata::twomedia::PictureDescription", "στο δεύτερο μέσο (μαύρο)"));
}

std::string kindOf(const Pulse& pulse, const TwoMediaFrame& frame, const Translate& words)
{
    const bool inFirstMedium = pulse.peakBead < frame.firstBeadOfSecondMedium;
    // The end is tested first, so a pulse that touches bead 0 or 1 is told as reflecting there
    // even if it also spans the boundary.
    if (pulse.firstBead <= endReach) {
        return words(
            KYMATA_TR("kymata::twomedia::PictureDescription", "Διαδιδόμενος παλμός, που ανακλάται τώρα στο άκρο,"));
    }
    // A pulse straddles the boundary when it starts below the second medium's first bead and ends
    // at or beyond it, e.g. beads 27 to 32 with the boundary at 30.
    if (pulse.firstBead < frame.firstBeadOfSecondMedium && pulse.lastBead >= frame.firstBeadOfSecondMedium) {
        return words(KYMATA_TR("kymata::twomedia::PictureDescription", "Παλμός πάνω στο όριο των δύο μέσων,"));
    }
    // The peak's medium and the travel direction pick the wording: in the second medium, moving to
    // lower beads is incident and moving to higher beads is reflected; in the first medium the
    // pulse is told as propagating.
    switch (pulse.travel) {
    case Travel::TowardsLowerBeads:
        return inFirstMedium ? words(KYMATA_TR("kymata::twomedia::PictureDescription",
                                               "Διαδιδόμενος παλμός, προς τα αριστερά, προς το άκρο,"))
                             : words(KYMATA_TR("kymata::twomedia::PictureDescription",
                                               "Προσπίπτων παλμός, προς τα αριστερά, προς το όριο,"));
    case Travel::TowardsHigherBeads:
        return inFirstMedium ? words(KYMATA_TR("kymata::twomedia::PictureDescription",
                                               "Διαδιδόμενος παλμός, ανακλασμένος στο άκρο, προς τα δεξιά,"))
                             : words(KYMATA_TR("kymata::twomedia::PictureDescription",
                                               "Ανακλώμενος παλμός, προς τα δεξιά, μακριά από το όριο,"));
    // A still pulse leaves the switch and takes the closing sentence below.
    case Travel::Still:
        break;
    }
    return words(KYMATA_TR("kymata::twomedia::PictureDescription", "Παλμός που μένει στη θέση του,"));
}

} // namespace

std::string describeTwoMediaFrame(const TwoMediaFrame& frame, std::string_view decimalSeparator, const Translate& words)
{
    // The highest bead index: 61 heights in `now` give bead 60.
    const int lastBead = static_cast<int>(frame.now.size()) - 1;
    // The opening sentence gives the ranges from the boundary, e.g. 0 to 29 and 30 to 60.
    std::string text =
        fillIn(words(KYMATA_TR("kymata::twomedia::PictureDescription",
                               "Πρώτο μέσο: χάντρες 0 έως %1, κόκκινες. Δεύτερο μέσο: χάντρες %2 έως %3, μαύρες, η "
                               "χάντρα %2 με πράσινο περίγραμμα.")),
               {std::to_string(frame.firstBeadOfSecondMedium - 1), std::to_string(frame.firstBeadOfSecondMedium),
                std::to_string(lastBead)});
    addSentence(text, frame.end == EndRule::Fixed
                          ? words(KYMATA_TR("kymata::twomedia::PictureDescription", "Σταθερό άκρο στη χάντρα 0."))
                          : words(KYMATA_TR("kymata::twomedia::PictureDescription", "Ελεύθερο άκρο στη χάντρα 0.")));

    // When no pulse is found, one sentence says the string is at rest and nothing more is added.
    const std::vector<Pulse> pulses = findPulses(frame.now, frame.before);
    if (pulses.empty()) {
        addSentence(text, words(KYMATA_TR("kymata::twomedia::PictureDescription", "Η χορδή ηρεμεί: κανένας παλμός.")));
        return text;
    }
    for (const Pulse& pulse : pulses) {
        // The height's sign picks up or down; a zero height takes the downward wording. Only the
        // magnitude is printed, with two decimals and the given separator.
        addSentence(text, fillIn(pulse.height > 0 ? words(KYMATA_TR("kymata::twomedia::PictureDescription",
                                                                    "%1 στη χάντρα %2 %3, ύψος %4 προς τα πάνω."))
                                                  : words(KYMATA_TR("kymata::twomedia::PictureDescription",
                                                                    "%1 στη χάντρα %2 %3, ύψος %4 προς τα κάτω.")),
                                 {kindOf(pulse, frame, words), std::to_string(pulse.peakBead),
                                  mediumOf(pulse.peakBead, frame, words),
                                  formatTwoDecimals(std::fabs(pulse.height), decimalSeparator)}));
    }
    return text;
}

} // namespace kymata::twomedia
