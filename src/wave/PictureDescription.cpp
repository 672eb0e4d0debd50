// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/PictureDescription.h"

#include "core/NumberText.h"
#include "core/StringPulses.h"

#include <cmath>

namespace kymata::wave {
namespace {

// The drive's flat peak leaves the driven bead at row 50; from then on the
// peak travels beadsPerRow beads a row.
constexpr int driveFinalRow = 100;
constexpr int drivePeakRow = 50;

// A pulse whose beads reach bead 0 or 1 is meeting the end.
constexpr int endReach = 1;

std::string side(double height)
{
    return height > 0 ? "προς τα πάνω" : "προς τα κάτω";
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

std::string motion(const Pulse& pulse, const WaveFrame& frame, int lastBead)
{
    if (pulse.firstBead <= endReach) {
        return "ανακλάται τώρα στο άκρο";
    }
    if (pulse.lastBead == lastBead && frame.row <= driveFinalRow) {
        return "μπαίνει στη χορδή από τη χάντρα " + std::to_string(lastBead);
    }
    std::string way;
    switch (pulse.travel) {
    case Travel::TowardsLowerBeads:
        way = "κινείται προς τα αριστερά, προς το άκρο";
        break;
    case Travel::TowardsHigherBeads:
        way = "κινείται προς τα δεξιά, μακριά από το άκρο";
        break;
    case Travel::Still:
        way = "μένει στη θέση του";
        break;
    }
    switch (endsMet(frame, lastBead)) {
    case 0:
        return way + ", δεν έχει ανακλαστεί ακόμα";
    case 1:
        return way + ", έχει ανακλαστεί στο άκρο";
    default:
        return way + ", έχει ανακλαστεί στο άκρο και ξανά στη χάντρα " + std::to_string(lastBead);
    }
}

} // namespace

std::string describeWaveFrame(const WaveFrame& frame, std::string_view decimalSeparator)
{
    std::string text = frame.end == EndRule::Fixed ? "Σταθερό άκρο" : "Ελεύθερο άκρο";
    text += " στη χάντρα 0, αριστερά.";

    const int lastBead = static_cast<int>(frame.now.size()) - 1;
    const std::vector<Pulse> pulses = findPulses(frame.now, frame.before);
    if (pulses.empty()) {
        return text + " Η χορδή ηρεμεί: κανένας παλμός.";
    }
    for (const Pulse& pulse : pulses) {
        text += " Παλμός στη χάντρα " + std::to_string(pulse.peakBead) + ", ύψος "
                + formatTwoDecimals(std::fabs(pulse.height), decimalSeparator) + " " + side(pulse.height) + ", "
                + motion(pulse, frame, lastBead) + ".";
    }
    return text;
}

} // namespace kymata::wave
