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

// A bounding box of the nodes added plus the sums of their coordinates for a mean position; it
// starts inverted (first bounds at the last node, last bounds at the first) so that the first add
// sets all four bounds. holds tests the box, not the nodes, so it can hold nodes at other values.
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

std::string placeOf(const Region& region, const Translate& words)
{
    // The mean position needs count above zero: the highest region always has its maximum node,
    // and the lowest is placed only when its count is positive.
    const double a = region.sumA / region.count;
    const double b = region.sumB / region.count;
    std::string place;
    // b picks the vertical word and a the horizontal one; a mean of (10, 50) gives the "πάνω"
    // word, a space and the "αριστερά" word, while (30, 30) gives neither and falls to the centre
    // word.
    if (b <= lowerThirdEnd) {
        place = words(KYMATA_TR("kymata::elliptic::PictureDescription", "κάτω"));
    } else if (b >= upperThirdStart) {
        place = words(KYMATA_TR("kymata::elliptic::PictureDescription", "πάνω"));
    }
    const std::string across =
        a <= lowerThirdEnd
            ? words(KYMATA_TR("kymata::elliptic::PictureDescription", "αριστερά"))
            : (a >= upperThirdStart ? words(KYMATA_TR("kymata::elliptic::PictureDescription", "δεξιά")) : "");
    if (!across.empty()) {
        place += place.empty() ? "" : " ";
        place += across;
    }
    return place.empty() ? words(KYMATA_TR("kymata::elliptic::PictureDescription", "στο κέντρο")) : place;
}

// A single node gives just its number; 30..32 fills "%1 έως %2" with 30 and 32.
std::string nodeRange(int first, int last, const Translate& words)
{
    return first == last ? std::to_string(first)
                         : fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription", "%1 έως %2")),
                                  {std::to_string(first), std::to_string(last)});
}

std::string bandWords(const std::optional<Band>& band, const Translate& words)
{
    return band ? fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription", "ζώνη %1 (%2)")),
                         {std::to_string(band->number), bandColourName(band->number, words)})
                : words(KYMATA_TR("kymata::elliptic::PictureDescription", "χωρίς χρώμα, σε καμία ζώνη"));
}

// The nodes at a value, outside the region to leave out.
Region nodesAt(const Solution& solution, double value, const std::optional<Region>& leaveOut)
{
    // Every node is compared with the value within sameValue, skipping those inside the box to
    // leave out.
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
std::string ringBands(const Solution& solution, const Region& region, const Translate& words)
{
    std::map<int, int> nodesPerBand; // band number (0: no band) to node count
    // Coordinates off the grid are skipped, so a region touching an edge has a shorter ring.
    const auto count = [&](int a, int b) {
        if (a >= Solution::firstNode && a <= Solution::lastNode && b >= Solution::firstNode
            && b <= Solution::lastNode) {
            const auto band = bandOf(solution.at(a, b));
            ++nodesPerBand[band ? band->number : 0];
        }
    };
    // The ring is the four sides of the box one step out, corners excluded: a box a 30..32, b 40
    // counts (30..32, 39), (30..32, 41), (29, 40) and (33, 40), 8 nodes.
    for (int k = region.firstA; k <= region.lastA; ++k) {
        count(k, region.firstB - 1);
        count(k, region.lastB + 1);
    }
    for (int k = region.firstB; k <= region.lastB; ++k) {
        count(region.firstA - 1, k);
        count(region.lastA + 1, k);
    }
    std::vector<std::pair<int, int>> byCount(nodesPerBand.begin(), nodesPerBand.end());
    // The map is ordered by band number, and the stable sort by count keeps that order among ties,
    // so "no band" (0) comes first among equal counts.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& x, const auto& y) { return x.second > y.second; });

    std::string text;
    for (const auto& [number, nodes] : byCount) {
        text += text.empty() ? "" : ", ";
        text += number == 0 ? fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription", "%1 χωρίς χρώμα")),
                                     {std::to_string(nodes)})
                            : fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription", "%1 στη ζώνη %2 (%3)")),
                                     {std::to_string(nodes), std::to_string(number), bandColourName(number, words)});
    }
    return text;
}

// The bands met walking along column a from row b in steps of `step` to the
// picture's edge, each named once.
std::string bandsAlong(const Solution& solution, int a, int b, int step, const Translate& words)
{
    std::string text;
    bool several = false;
    std::optional<int> last;
    // The walk runs until it leaves the grid; nodes in no band are skipped without resetting last,
    // so 3, none, 3 names 3 once, and a band is named again only after another band came between.
    for (; b >= Solution::firstNode && b <= Solution::lastNode; b += step) {
        const auto band = bandOf(solution.at(a, b));
        if (band && band->number != last) {
            // several turns true once a second name is added: 3 then 4 gives "3, 4" with the
            // plural wording.
            several = !text.empty();
            text += text.empty() ? "" : ", ";
            text += std::to_string(band->number);
            last = band->number;
        }
    }
    if (text.empty()) {
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "καμία ζώνη"));
    }
    return fillIn(several ? words(KYMATA_TR("kymata::elliptic::PictureDescription", "ζώνες %1"))
                          : words(KYMATA_TR("kymata::elliptic::PictureDescription", "ζώνη %1")),
                  {text});
}

} // namespace

std::string bandColourName(int bandNumber, const Translate& words)
{
    // Bands 2 and 9 share one name; any other number, 0 included, gives an empty string.
    switch (bandNumber) {
    case 1:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "κόκκινη"));
    case 2:
    case 9:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "μαύρη"));
    case 3:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "πράσινη"));
    case 4:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "μπλε"));
    case 5:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "ματζέντα"));
    case 6:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "κυανή"));
    case 7:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "σκούρα γκρι"));
    case 8:
        return words(KYMATA_TR("kymata::elliptic::PictureDescription", "βυσσινί"));
    default:
        return "";
    }
}

std::string describeBandPicture(const LaplaceSolution& solution, std::string_view decimalSeparator,
                                const Translate& words)
{
    // minmax_element takes the first smallest and first largest value, and needs a non-empty
    // values vector to dereference.
    const auto [lowest, highest] = std::minmax_element(solution.values.begin(), solution.values.end());
    const Region top = nodesAt(solution, *highest, std::nullopt);
    // The lowest value is looked for outside the highest region, whose
    // inside the solver never uses.
    const Region bottom = nodesAt(solution, *lowest, top);

    // The middle column of the highest box, by integer division: a 29..32 gives 30.
    const int middleA = (top.firstA + top.lastA) / 2;
    std::string text = words(
        KYMATA_TR_N("kymata::elliptic::PictureDescription", "Ζώνες ίσου δυναμικού, λύση μετά από %n επαναλήψεις."),
        solution.sweepCount);
    addSentence(text, fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription",
                                             "Το υψηλότερο δυναμικό, %1, %2, στους κόμβους a %3 και b %4: %5.")),
                             {formatTwoDecimals(*highest, decimalSeparator), placeOf(top, words),
                              nodeRange(top.firstA, top.lastA, words), nodeRange(top.firstB, top.lastB, words),
                              bandWords(bandOf(*highest), words)}));
    // The lowest sentence is left out when every node at the lowest value lies inside the highest
    // region's box.
    if (bottom.count > 0) {
        addSentence(text, fillIn(words(KYMATA_TR_N("kymata::elliptic::PictureDescription",
                                                   "Το χαμηλότερο δυναμικό, %1, %2, σε %n κόμβους: %3."),
                                       bottom.count),
                                 {formatTwoDecimals(*lowest, decimalSeparator), placeOf(bottom, words),
                                  bandWords(bandOf(*lowest), words)}));
    }
    addSentence(text, fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription",
                                             "Οι κόμβοι δίπλα στην περιοχή του υψηλότερου: %1.")),
                             {ringBands(solution, top, words)}));
    // The walks start one row above and one below the box, so the highest region's own nodes are
    // not counted; step +1 goes up (b rising), −1 down.
    addSentence(text, fillIn(words(KYMATA_TR("kymata::elliptic::PictureDescription",
                                             "Από εκεί προς τα πάνω: %1· προς τα κάτω: %2.")),
                             {bandsAlong(solution, middleA, top.lastB + 1, 1, words),
                              bandsAlong(solution, middleA, top.firstB - 1, -1, words)}));
    return text;
}

std::string describeUnsolvedPicture(const Translate& words)
{
    return words(KYMATA_TR("kymata::elliptic::PictureDescription",
                           "Δεν έχει λυθεί ακόμα: το ΛΥΣΗ λύνει την εξίσωση και σχεδιάζει τις ζώνες ίσου δυναμικού."));
}

} // namespace kymata::elliptic
