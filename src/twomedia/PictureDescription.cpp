// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PictureDescription.h"

#include "core/NumberText.h"
#include "core/StringPulses.h"

#include <cmath>
#include <vector>

namespace kymata::twomedia {
namespace {

// A pulse whose beads reach bead 0 or 1 is meeting the end.
constexpr int endReach = 1;

std::string mediumOf(int bead, const TwoMediaFrame& frame)
{
    return bead < frame.firstBeadOfSecondMedium ? "στο πρώτο μέσο (κόκκινο)" : "στο δεύτερο μέσο (μαύρο)";
}

// What a pulse is, by where it is and which way it travels: the pulse comes
// in from bead 60 through the second medium, and the boundary and the end
// send parts of it back.
std::string kindOf(const Pulse& pulse, const TwoMediaFrame& frame)
{
    const bool inFirstMedium = pulse.peakBead < frame.firstBeadOfSecondMedium;
    if (pulse.firstBead <= endReach) {
        return "Διαδιδόμενος παλμός, που ανακλάται τώρα στο άκρο,";
    }
    if (pulse.firstBead < frame.firstBeadOfSecondMedium && pulse.lastBead >= frame.firstBeadOfSecondMedium) {
        return "Παλμός πάνω στο όριο των δύο μέσων,";
    }
    switch (pulse.travel) {
    case Travel::TowardsLowerBeads:
        return inFirstMedium ? "Διαδιδόμενος παλμός, προς τα αριστερά, προς το άκρο,"
                             : "Προσπίπτων παλμός, προς τα αριστερά, προς το όριο,";
    case Travel::TowardsHigherBeads:
        return inFirstMedium ? "Διαδιδόμενος παλμός, ανακλασμένος στο άκρο, προς τα δεξιά,"
                             : "Ανακλώμενος παλμός, προς τα δεξιά, μακριά από το όριο,";
    case Travel::Still:
        break;
    }
    return "Παλμός που μένει στη θέση του,";
}

} // namespace

std::string describeTwoMediaFrame(const TwoMediaFrame& frame, std::string_view decimalSeparator)
{
    const int lastBead = static_cast<int>(frame.now.size()) - 1;
    const std::string boundary = std::to_string(frame.firstBeadOfSecondMedium);
    std::string text = "Πρώτο μέσο: χάντρες 0 έως " + std::to_string(frame.firstBeadOfSecondMedium - 1)
                       + ", κόκκινες. Δεύτερο μέσο: χάντρες " + boundary + " έως " + std::to_string(lastBead)
                       + ", μαύρες, η χάντρα " + boundary + " με πράσινο περίγραμμα. "
                       + (frame.end == EndRule::Fixed ? "Σταθερό" : "Ελεύθερο") + " άκρο στη χάντρα 0.";

    const std::vector<Pulse> pulses = findPulses(frame.now, frame.before);
    if (pulses.empty()) {
        return text + " Η χορδή ηρεμεί: κανένας παλμός.";
    }
    for (const Pulse& pulse : pulses) {
        text += " " + kindOf(pulse, frame) + " στη χάντρα " + std::to_string(pulse.peakBead) + " "
                + mediumOf(pulse.peakBead, frame) + ", ύψος "
                + formatTwoDecimals(std::fabs(pulse.height), decimalSeparator)
                + (pulse.height > 0 ? " προς τα πάνω." : " προς τα κάτω.");
    }
    return text;
}

} // namespace kymata::twomedia
