// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/PictureDescription.h"

#include "core/NumberText.h"
#include "core/StringPulses.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kymata::lab {
namespace {

// A standing wave moves in step: one shape carries this share of the
// recent frames' sum of squares at least.
constexpr double inStepShare = 0.95;
constexpr std::size_t fewestFrames = 30;
constexpr int shapeIterations = 40;
// An end is a node when its part of the shape is below this share of the
// largest; a lobe counts as an antinode above this share.
constexpr double endNodeShare = 0.15;
constexpr double lobeShare = 0.2;
constexpr double restLevel = 1e-3; // m: below this the string is at rest
constexpr std::size_t mostPulsesTold = 6;

// "5,0 cm"
std::string centimetres(double metres, std::string_view separator)
{
    std::string text = formatTwoDecimals(metres * 100, separator);
    return text.substr(0, text.size() - 1) + " cm";
}

std::string driveText(const LabSettings& s, double leftEnd, std::string_view separator)
{
    switch (s.drive) {
    case Drive::Pulse:
        return "Αριστερό άκρο: παλμός ύψους " + centimetres(s.amplitude, separator) + " και διάρκειας "
               + formatTwoDecimals(s.duration, separator) + " s.";
    case Drive::Oscillator:
        return "Αριστερό άκρο: ταλαντωτής πλάτους " + centimetres(s.amplitude, separator) + " στα "
               + formatTwoDecimals(s.frequency, separator) + " Hz.";
    case Drive::Manual:
        return "Αριστερό άκρο: με το χέρι, τώρα στα " + centimetres(leftEnd, separator) + ".";
    }
    return {};
}

std::string endText(RightEnd end)
{
    switch (end) {
    case RightEnd::Fixed:
        return " Δεξί άκρο: ακλόνητο.";
    case RightEnd::Free:
        return " Δεξί άκρο: ελεύθερο.";
    case RightEnd::Absorbing:
        return " Δεξί άκρο: απορροφητικό, το κύμα φεύγει σαν να συνεχιζόταν η χορδή.";
    }
    return {};
}

std::string travelText(Travel travel)
{
    switch (travel) {
    case Travel::TowardsHigherBeads:
        return "κινείται προς τα δεξιά";
    case Travel::TowardsLowerBeads:
        return "κινείται προς τα αριστερά";
    case Travel::Still:
        return "δεν κινείται κατά μήκος της χορδής";
    }
    return {};
}

// The shape phi that carries most of the frames Y (rows: frames, columns:
// nodes), by power iteration phi <- Y^T Y phi from the envelope, and the
// share ||Y phi||^2 / ||Y||^2 of the frames' sum of squares it carries.
std::pair<std::vector<double>, double> dominantShape(const std::vector<std::span<const double>>& frames,
                                                     std::vector<double> phi)
{
    double total = 0.0;
    for (const std::span<const double> frame : frames) {
        for (const double y : frame) {
            total += y * y;
        }
    }
    double carried = 0.0;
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
        if (norm == 0.0) {
            return {phi, 0.0};
        }
        for (double& v : next) {
            v /= norm;
        }
        phi = std::move(next);
    }
    return {phi, total > 0.0 ? carried / total : 0.0};
}

} // namespace

std::optional<StandingWave> findStandingWave(const std::vector<std::span<const double>>& recent)
{
    if (recent.size() < fewestFrames || recent.front().size() < 3) {
        return std::nullopt;
    }
    const std::size_t nodes = recent.front().size();
    std::vector<double> envelope(nodes, 0.0);
    for (const std::span<const double> frame : recent) {
        for (std::size_t j = 0; j < nodes; ++j) {
            envelope[j] = std::max(envelope[j], std::fabs(frame[j]));
        }
    }
    const double largest = *std::max_element(envelope.begin(), envelope.end());
    if (largest < restLevel) {
        return std::nullopt;
    }
    const auto [phi, share] = dominantShape(recent, envelope);
    if (share < inStepShare) {
        return std::nullopt;
    }

    // Nodes: where the shape changes sign, and each end where it is near
    // zero. Antinodes: the lobes between, each of a fair size.
    double peak = 0.0;
    for (const double v : phi) {
        peak = std::max(peak, std::fabs(v));
    }
    StandingWave wave{0, 0, largest};
    wave.nodes += std::fabs(phi.front()) < endNodeShare * peak ? 1 : 0;
    wave.nodes += std::fabs(phi.back()) < endNodeShare * peak ? 1 : 0;
    int sign = 0;
    double lobe = 0.0;
    for (const double v : phi) {
        const int s = v > 0 ? 1 : (v < 0 ? -1 : 0);
        if (s != 0 && sign != 0 && s != sign) {
            ++wave.nodes;
            wave.antinodes += lobe > lobeShare * peak ? 1 : 0;
            lobe = 0.0;
        }
        sign = s != 0 ? s : sign;
        lobe = std::max(lobe, std::fabs(v));
    }
    wave.antinodes += lobe > lobeShare * peak ? 1 : 0;
    return wave;
}

std::string describeLabPicture(const LabPicture& picture, std::string_view separator)
{
    const LabSettings& s = picture.settings;
    const double leftEnd = picture.now.empty() ? 0.0 : picture.now.front();
    std::string text = "Χορδή μήκους 1 m σε " + std::to_string(s.segments)
                       + " τμήματα, t = " + formatTwoDecimals(picture.time, separator) + " s. "
                       + driveText(s, leftEnd, separator) + endText(s.end);

    if (const std::optional<StandingWave> standing = findStandingWave(picture.recent)) {
        return text + " Στάσιμο κύμα: " + std::to_string(standing->nodes) + " δεσμοί, μαζί με τα άκρα που μένουν "
               + "ακίνητα, και " + std::to_string(standing->antinodes) + " κοιλίες· μέγιστο πλάτος "
               + centimetres(standing->largestAmplitude, separator) + ".";
    }
    const std::vector<Pulse> pulses = findPulses(picture.now, picture.before, restLevel);
    if (pulses.empty()) {
        return text + " Η χορδή ηρεμεί.";
    }
    const double dx = stringLength / s.segments;
    for (std::size_t k = 0; k < std::min(pulses.size(), mostPulsesTold); ++k) {
        const Pulse& pulse = pulses[k];
        text += " Παλμός στα " + centimetres(pulse.peakBead * dx, separator) + " από το αριστερό άκρο, "
                + (pulse.height > 0 ? "πάνω" : "κάτω") + " από τη γραμμή ηρεμίας κατά "
                + centimetres(std::fabs(pulse.height), separator) + ", " + travelText(pulse.travel) + ".";
    }
    if (pulses.size() > mostPulsesTold) {
        text += " Και άλλοι " + std::to_string(pulses.size() - mostPulsesTold) + " παλμοί.";
    }
    return text;
}

} // namespace kymata::lab
