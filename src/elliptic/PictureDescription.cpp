// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/PictureDescription.h"

#include "core/NumberText.h"
#include "elliptic/Bands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace kymata::elliptic {
namespace {

using Solution = LaplaceSolution;

// Values this close count as equal: the held nodes are exact, and the free
// ones never come this close to them.
constexpr double sameValue = 1e-9;

// The picture is told in thirds: nodes 1..20 are the left (bottom) third,
// 42..61 the right (top) third.
constexpr int lowerThirdEnd = 20;
constexpr int upperThirdStart = 42;

struct Region {
    int firstA = Solution::lastNode;
    int lastA = Solution::firstNode;
    int firstB = Solution::lastNode;
    int lastB = Solution::firstNode;
    double sumA = 0.0;
    double sumB = 0.0;
    int count = 0;

    void add(int a, int b)
    {
        firstA = std::min(firstA, a);
        lastA = std::max(lastA, a);
        firstB = std::min(firstB, b);
        lastB = std::max(lastB, b);
        sumA += a;
        sumB += b;
        ++count;
    }

    bool holds(int a, int b) const { return a >= firstA && a <= lastA && b >= firstB && b <= lastB; }
};

std::string placeOf(const Region& region)
{
    const double a = region.sumA / region.count;
    const double b = region.sumB / region.count;
    std::string place;
    if (b <= lowerThirdEnd) {
        place = "κάτω";
    } else if (b >= upperThirdStart) {
        place = "πάνω";
    }
    const char* across = a <= lowerThirdEnd ? "αριστερά" : (a >= upperThirdStart ? "δεξιά" : "");
    if (*across != '\0') {
        place += place.empty() ? across : std::string(" ") + across;
    }
    return place.empty() ? "στο κέντρο" : place;
}

std::string nodeRange(int first, int last)
{
    return first == last ? std::to_string(first) : std::to_string(first) + " έως " + std::to_string(last);
}

std::string bandWords(const std::optional<Band>& band)
{
    return band ? "ζώνη " + std::to_string(band->number) + " (" + bandColourName(band->number) + ")"
                : "χωρίς χρώμα, σε καμία ζώνη";
}

// The nodes at a value, outside the region to leave out.
Region nodesAt(const Solution& solution, double value, const std::optional<Region>& leaveOut)
{
    Region region;
    for (int a = Solution::firstNode; a <= Solution::lastNode; ++a) {
        for (int b = Solution::firstNode; b <= Solution::lastNode; ++b) {
            if ((!leaveOut || !leaveOut->holds(a, b)) && std::fabs(solution.at(a, b) - value) < sameValue) {
                region.add(a, b);
            }
        }
    }
    return region;
}

// The bands of the ring of nodes just outside the region, most nodes first.
std::string ringBands(const Solution& solution, const Region& region)
{
    std::map<int, int> nodesPerBand; // band number (0: no band) to node count
    const auto count = [&](int a, int b) {
        if (a >= Solution::firstNode && a <= Solution::lastNode && b >= Solution::firstNode
            && b <= Solution::lastNode) {
            const auto band = bandOf(solution.at(a, b));
            ++nodesPerBand[band ? band->number : 0];
        }
    };
    for (int k = region.firstA; k <= region.lastA; ++k) {
        count(k, region.firstB - 1);
        count(k, region.lastB + 1);
    }
    for (int k = region.firstB; k <= region.lastB; ++k) {
        count(region.firstA - 1, k);
        count(region.lastA + 1, k);
    }
    std::vector<std::pair<int, int>> byCount(nodesPerBand.begin(), nodesPerBand.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& x, const auto& y) { return x.second > y.second; });

    std::string text;
    for (const auto& [number, nodes] : byCount) {
        text += text.empty() ? "" : ", ";
        text += std::to_string(nodes) + " ";
        text +=
            number == 0 ? "χωρίς χρώμα" : "στη ζώνη " + std::to_string(number) + " (" + bandColourName(number) + ")";
    }
    return text;
}

// The bands met walking along column a from row b in steps of `step` to the
// picture's edge, each named once.
std::string bandsAlong(const Solution& solution, int a, int b, int step)
{
    std::string text;
    std::optional<int> last;
    for (; b >= Solution::firstNode && b <= Solution::lastNode; b += step) {
        const auto band = bandOf(solution.at(a, b));
        if (band && band->number != last) {
            text += text.empty() ? "" : ", ";
            text += std::to_string(band->number);
            last = band->number;
        }
    }
    return text.empty() ? "καμία ζώνη" : (text.find(',') == std::string::npos ? "ζώνη " : "ζώνες ") + text;
}

} // namespace

std::string bandColourName(int bandNumber)
{
    static const char* const names[] = {"κόκκινη", "μαύρη",       "πράσινη", "μπλε", "ματζέντα",
                                        "κυανή",   "σκούρα γκρι", "βυσσινί", "μαύρη"};
    return bandNumber >= 1 && bandNumber <= 9 ? names[bandNumber - 1] : "";
}

std::string describeBandPicture(const LaplaceSolution& solution, std::string_view decimalSeparator)
{
    const auto [lowest, highest] = std::minmax_element(solution.values.begin(), solution.values.end());
    const Region top = nodesAt(solution, *highest, std::nullopt);
    // The lowest value is looked for outside the highest region, whose
    // inside the solver never uses.
    const Region bottom = nodesAt(solution, *lowest, top);

    const int middleA = (top.firstA + top.lastA) / 2;
    std::string text = "Ζώνες ίσου δυναμικού, λύση μετά από " + std::to_string(solution.sweepCount)
                       + " επαναλήψεις. Το υψηλότερο δυναμικό, " + formatTwoDecimals(*highest, decimalSeparator) + ", "
                       + placeOf(top) + ", στους κόμβους a " + nodeRange(top.firstA, top.lastA) + " και b "
                       + nodeRange(top.firstB, top.lastB) + ": " + bandWords(bandOf(*highest)) + ".";
    if (bottom.count > 0) {
        text += " Το χαμηλότερο δυναμικό, " + formatTwoDecimals(*lowest, decimalSeparator) + ", " + placeOf(bottom)
                + ", σε " + std::to_string(bottom.count) + " κόμβους: " + bandWords(bandOf(*lowest)) + ".";
    }
    text += " Οι κόμβοι δίπλα στην περιοχή του υψηλότερου: " + ringBands(solution, top) + ".";
    text += " Από εκεί προς τα πάνω: " + bandsAlong(solution, middleA, top.lastB + 1, 1)
            + "· προς τα κάτω: " + bandsAlong(solution, middleA, top.firstB - 1, -1) + ".";
    return text;
}

std::string describeUnsolvedPicture()
{
    return "Δεν έχει λυθεί ακόμα: το ΛΥΣΗ λύνει την εξίσωση και σχεδιάζει τις ζώνες ίσου δυναμικού.";
}

} // namespace kymata::elliptic
