// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/PictureDescription.h"

#include "core/NumberText.h"
#include "core/StringPulses.h"
#include "core/Words.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kymata::lab {
namespace {

// A standing wave moves in step: one shape carries this share of the
// recent frames' sum of squares at least.
constexpr double inStepShare = 0.95;
// Fewer recent frames than this and findStandingWave decides nothing; the power iteration always
// runs all 40 rounds, with no test of convergence.
constexpr std::size_t fewestFrames = 30;
constexpr int shapeIterations = 40;
// An end is a node when its part of the shape is below this share of the
// largest; a lobe counts as an antinode above this share.
constexpr double endNodeShare = 0.15;
constexpr double lobeShare = 0.2;
// The same level serves twice: an envelope under it means a string at rest, and findPulses is
// given it as its threshold.
constexpr double restLevel = 1e-3; // m: below this the string is at rest
// Only the first six pulses get a sentence each; any more are counted together in one closing
// sentence.
constexpr std::size_t mostPulsesTold = 6;

// "5,0 cm"
std::string centimetres(double metres, std::string_view separator)
{
    // formatTwoDecimals gives two decimals, and the last character is cut, not rounded, to leave
    // one: 0.05 m gives "5,00", then "5,0 cm".
    std::string text = formatTwoDecimals(metres * 100, separator);
    return text.substr(0, text.size() - 1) + " cm";
}

// Each drive reports its own settings; only Manual reports the left end's height in the current
// frame instead of a setting.
std::string driveText(const LabSettings& s, double leftEnd, std::string_view separator, const Translate& words)
{
    switch (s.drive) {
    case Drive::Pulse:
        return fillIn(
            words(KYMATA_TR("kymata::lab::PictureDescription", "Αριστερό άκρο: παλμός ύψους %1 και διάρκειας %2 s.")),
            {centimetres(s.amplitude, separator), formatTwoDecimals(s.duration, separator)});
    case Drive::Oscillator:
        return fillIn(
            words(KYMATA_TR("kymata::lab::PictureDescription", "Αριστερό άκρο: ταλαντωτής πλάτους %1 στα %2 Hz.")),
            {centimetres(s.amplitude, separator), formatTwoDecimals(s.frequency, separator)});
    case Drive::Manual:
        return fillIn(words(KYMATA_TR("kymata::lab::PictureDescription", "Αριστερό άκρο: με το χέρι, τώρα στα %1.")),
                      {centimetres(leftEnd, separator)});
    case Drive::Pluck:
        return fillIn(words(KYMATA_TR("kymata::lab::PictureDescription",
                                      "Νύξη: η χορδή αφέθηκε από ύψος %1 στο %2 του μήκους της.")),
                      {centimetres(s.amplitude, separator), formatTwoDecimals(s.pluckAt, separator)});
    }
    // This is reached only for a value outside the listed drives, and gives an empty sentence.
    return {};
}

std::string endText(RightEnd end, const Translate& words)
{
    switch (end) {
    case RightEnd::Fixed:
        return words(KYMATA_TR("kymata::lab::PictureDescription", "Δεξί άκρο: ακλόνητο."));
    case RightEnd::Free:
        return words(KYMATA_TR("kymata::lab::PictureDescription", "Δεξί άκρο: ελεύθερο."));
    case RightEnd::Absorbing:
        return words(KYMATA_TR("kymata::lab::PictureDescription",
                               "Δεξί άκρο: απορροφητικό, το κύμα φεύγει σαν να συνεχιζόταν η χορδή."));
    }
    return {};
}

std::string travelText(Travel travel, const Translate& words)
{
    switch (travel) {
    case Travel::TowardsHigherBeads:
        return words(KYMATA_TR("kymata::lab::PictureDescription", "κινείται προς τα δεξιά"));
    case Travel::TowardsLowerBeads:
        return words(KYMATA_TR("kymata::lab::PictureDescription", "κινείται προς τα αριστερά"));
    case Travel::Still:
        return words(KYMATA_TR("kymata::lab::PictureDescription", "δεν κινείται κατά μήκος της χορδής"));
    }
    return {};
}

// The shape phi that carries most of the frames Y (rows: frames, columns:
// nodes), by power iteration phi <- Y^T Y phi from the envelope, and the
// share ||Y phi||^2 / ||Y||^2 of the frames' sum of squares it carries.
std::pair<std::vector<double>, double> dominantShape(const std::vector<std::span<const double>>& frames,
                                                     std::vector<double> phi)
{
    // The frames' total sum of squares ||Y||^2 does not depend on phi, so it is summed once,
    // before the rounds.
    double total = 0.0;
    for (const std::span<const double> frame : frames) {
        for (const double y : frame) {
            total += y * y;
        }
    }
    double carried = 0.0;
    // In each round, along is frame·phi, carried sums its squares (||Y phi||^2 for the phi going
    // into the round), and next gathers along·frame, which is Y^T Y phi. The first round starts
    // from the unnormalised envelope, but later rounds use a unit phi, so the final share is at
    // most 1. It is measured on the phi from before the last update.
    for (int k = 0; k < shapeIterations; ++k) {
        std::vector<double> next(phi.size(), 0.0);
        carried = 0.0;
        for (const std::span<const double> frame : frames) {
            double along = 0.0;
            for (std::size_t j = 0; j < phi.size(); ++j) {
                along += frame[j] * phi[j];
            }
            carried += along * along;
            for (std::size_t j = 0; j < phi.size(); ++j) {
                next[j] += along * frame[j];
            }
        }
        double norm = 0.0;
        for (const double v : next) {
            norm += v * v;
        }
        norm = std::sqrt(norm);
        // A zero product means every frame is orthogonal to phi. The share 0 then keeps
        // findStandingWave from reporting a wave.
        if (norm == 0.0) {
            return {phi, 0.0};
        }
        for (double& v : next) {
            v /= norm;
        }
        phi = std::move(next);
    }
    // Example: if every frame is one shape s times cos(ωt), then Y = c s^T, phi becomes s/|s|, ||Y
    // phi||^2 = |c|^2 |s|^2 = ||Y||^2, and the share is 1.
    return {phi, total > 0.0 ? carried / total : 0.0};
}

} // namespace

std::optional<StandingWave> findStandingWave(const std::vector<std::span<const double>>& recent)
{
    // The width of the first frame is taken as every frame's width. With fewer than 3 nodes there
    // is no interior point between the ends.
    if (recent.size() < fewestFrames || recent.front().size() < 3) {
        return std::nullopt;
    }
    const std::size_t nodes = recent.front().size();
    // The envelope is the largest |y| each node reached over the recent frames. It seeds the
    // iteration, and its maximum is the amplitude reported.
    std::vector<double> envelope(nodes, 0.0);
    for (const std::span<const double> frame : recent) {
        for (std::size_t j = 0; j < nodes; ++j) {
            envelope[j] = std::max(envelope[j], std::fabs(frame[j]));
        }
    }
    const double largest = *std::max_element(envelope.begin(), envelope.end());
    // If no node moved 1 mm or more, the string counts as still.
    if (largest < restLevel) {
        return std::nullopt;
    }
    const auto [phi, share] = dominantShape(recent, envelope);
    // A travelling pulse spreads its sum of squares over many shapes, so it falls below the 95 %
    // share.
    if (share < inStepShare) {
        return std::nullopt;
    }

    // Nodes: where the shape changes sign, and each end where it is near
    // zero. Antinodes: the lobes between, each of a fair size.
    double peak = 0.0;
    for (const double v : phi) {
        peak = std::max(peak, std::fabs(v));
    }
    // The amplitude comes from the envelope, in metres. phi is unit-norm, so it can only give
    // proportions.
    StandingWave wave{0, 0, largest};
    // The sign of phi is arbitrary, so only absolute values and sign changes are used. Example:
    // mode 2 between fixed ends, sin(2πx), gives both ends under 15 % for 2 nodes, plus one sign
    // change for 3 nodes and 2 antinodes.
    wave.nodes += std::fabs(phi.front()) < endNodeShare * peak ? 1 : 0;
    wave.nodes += std::fabs(phi.back()) < endNodeShare * peak ? 1 : 0;
    int sign = 0;
    double lobe = 0.0;
    for (const double v : phi) {
        // Exact zeros leave sign unchanged, so a run of zeros between opposite signs counts as one
        // node, not two.
        const int s = v > 0 ? 1 : (v < 0 ? -1 : 0);
        if (s != 0 && sign != 0 && s != sign) {
            ++wave.nodes;
            // The lobe just closed counts as an antinode only if its top is above 20 % of the
            // peak. The value where the sign flips then opens the next lobe.
            wave.antinodes += lobe > lobeShare * peak ? 1 : 0;
            lobe = 0.0;
        }
        sign = s != 0 ? s : sign;
        lobe = std::max(lobe, std::fabs(v));
    }
    // The last lobe has no sign change after it, so it is counted here. For a fixed-free quarter
    // sine, this gives 1 node and 1 antinode.
    wave.antinodes += lobe > lobeShare * peak ? 1 : 0;
    return wave;
}

std::string describeLabPicture(const LabPicture& picture, std::string_view separator, const Translate& words)
{
    const LabSettings& s = picture.settings;
    // With no nodes in the frame, the left end is told as 0.
    const double leftEnd = picture.now.empty() ? 0.0 : picture.now.front();
    std::string text =
        fillIn(words(KYMATA_TR("kymata::lab::PictureDescription", "Χορδή μήκους 1 m σε %1 τμήματα, t = %2 s.")),
               {std::to_string(s.segments), formatTwoDecimals(picture.time, separator)});
    addSentence(text, driveText(s, leftEnd, separator, words));
    addSentence(text, endText(s.end, words));

    // A standing wave takes the place of the pulse sentences; the two are never both told.
    if (const std::optional<StandingWave> standing = findStandingWave(picture.recent)) {
        addSentence(
            text,
            fillIn(
                words(KYMATA_TR(
                    "kymata::lab::PictureDescription",
                    "Στάσιμο κύμα: %1 δεσμοί, μαζί με τα άκρα που μένουν ακίνητα, και %2 κοιλίες· μέγιστο πλάτος %3.")),
                {std::to_string(standing->nodes), std::to_string(standing->antinodes),
                 centimetres(standing->largestAmplitude, separator)}));
        return text;
    }
    const std::vector<Pulse> pulses = findPulses(picture.now, picture.before, restLevel);
    if (pulses.empty()) {
        addSentence(text, words(KYMATA_TR("kymata::lab::PictureDescription", "Η χορδή ηρεμεί.")));
        return text;
    }
    // A pulse's position is its peak bead times the segment length. For example, 200 segments and
    // bead 50 give 50·dx.
    const double dx = stringLength / s.segments;
    for (std::size_t k = 0; k < std::min(pulses.size(), mostPulsesTold); ++k) {
        const Pulse& pulse = pulses[k];
        addSentence(
            text,
            fillIn(
                pulse.height > 0
                    ? words(KYMATA_TR("kymata::lab::PictureDescription",
                                      "Παλμός στα %1 από το αριστερό άκρο, πάνω από τη γραμμή ηρεμίας κατά %2, %3."))
                    : words(KYMATA_TR("kymata::lab::PictureDescription",
                                      "Παλμός στα %1 από το αριστερό άκρο, κάτω από τη γραμμή ηρεμίας κατά %2, %3.")),
                {centimetres(pulse.peakBead * dx, separator), centimetres(std::fabs(pulse.height), separator),
                 travelText(pulse.travel, words)}));
    }
    // For example, 9 pulses give six sentences, then one that fills %n with 3, using the plural
    // form.
    if (pulses.size() > mostPulsesTold) {
        addSentence(text, words(KYMATA_TR_N("kymata::lab::PictureDescription", "Και άλλοι %n παλμοί."),
                                static_cast<int>(pulses.size() - mostPulsesTold)));
    }
    return text;
}

} // namespace kymata::lab
