// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/PictureDescription.h"

#include "core/NumberText.h"
#include "core/StringPulses.h"
#include "core/Words.h"

#include <cmath>

namespace kymata::wave {
namespace {

// The drive's flat peak leaves the driven bead at row 50; from then on the
// peak travels beadsPerRow beads a row.
constexpr int driveFinalRow = 100;
constexpr int drivePeakRow = 50;

// A pulse whose beads reach bead 0 or 1 is meeting the end.
constexpr int endReach = 1;

std::string side(double height, const Translate& words)
{
    return height > 0 ? words(KYMATA_TR("kymata::wave::PictureDescription", "προς τα πάνω"))
                      : words(KYMATA_TR("kymata::wave::PictureDescription", "προς τα κάτω"));
}

// How many times the peak has met an end of the string by this row: it
// leaves the driven bead at the drive's peak row and crosses the whole
// string, lastBead beads, between one end and the other.
int endsMet(const WaveFrame& frame, int lastBead)
{
    if (lastBead <= 0 || frame.beadsPerRow <= 0.0) {
        return 0;
    }
    const double travelled = (frame.row - drivePeakRow) * frame.beadsPerRow;
    return travelled < 0 ? 0 : static_cast<int>(std::floor(travelled / lastBead));
}

std::string motion(const Pulse& pulse, const WaveFrame& frame, int lastBead, const Translate& words)
{
    if (pulse.firstBead <= endReach) {
        return words(KYMATA_TR("kymata::wave::PictureDescription", "ανακλάται τώρα στο άκρο"));
    }
    const std::string last = std::to_string(lastBead);
    if (pulse.lastBead == lastBead && frame.row <= driveFinalRow) {
        return fillIn(words(KYMATA_TR("kymata::wave::PictureDescription", "μπαίνει στη χορδή από τη χάντρα %1")),
                      {last});
    }
    std::string way;
    switch (pulse.travel) {
    case Travel::TowardsLowerBeads:
        way = words(KYMATA_TR("kymata::wave::PictureDescription", "κινείται προς τα αριστερά, προς το άκρο"));
        break;
    case Travel::TowardsHigherBeads:
        way = words(KYMATA_TR("kymata::wave::PictureDescription", "κινείται προς τα δεξιά, μακριά από το άκρο"));
        break;
    case Travel::Still:
        way = words(KYMATA_TR("kymata::wave::PictureDescription", "μένει στη θέση του"));
        break;
    }
    switch (endsMet(frame, lastBead)) {
    case 0:
        return fillIn(words(KYMATA_TR("kymata::wave::PictureDescription", "%1, δεν έχει ανακλαστεί ακόμα")), {way});
    case 1:
        return fillIn(words(KYMATA_TR("kymata::wave::PictureDescription", "%1, έχει ανακλαστεί στο άκρο")), {way});
    default:
        return fillIn(
            words(KYMATA_TR("kymata::wave::PictureDescription", "%1, έχει ανακλαστεί στο άκρο και ξανά στη χάντρα %2")),
            {way, last});
    }
}

} // namespace

std::string describeWaveFrame(const WaveFrame& frame, std::string_view decimalSeparator, const Translate& words)
{
    std::string text =
        frame.end == EndRule::Fixed
            ? words(KYMATA_TR("kymata::wave::PictureDescription", "Σταθερό άκρο στη χάντρα 0, αριστερά."))
            : words(KYMATA_TR("kymata::wave::PictureDescription", "Ελεύθερο άκρο στη χάντρα 0, αριστερά."));

    const int lastBead = static_cast<int>(frame.now.size()) - 1;
    const std::vector<Pulse> pulses = findPulses(frame.now, frame.before);
    if (pulses.empty()) {
        addSentence(text, words(KYMATA_TR("kymata::wave::PictureDescription", "Η χορδή ηρεμεί: κανένας παλμός.")));
        return text;
    }
    for (const Pulse& pulse : pulses) {
        addSentence(
            text, fillIn(words(KYMATA_TR("kymata::wave::PictureDescription", "Παλμός στη χάντρα %1, ύψος %2 %3, %4.")),
                         {std::to_string(pulse.peakBead), formatTwoDecimals(std::fabs(pulse.height), decimalSeparator),
                          side(pulse.height, words), motion(pulse, frame, lastBead, words)}));
    }
    return text;
}

} // namespace kymata::wave
