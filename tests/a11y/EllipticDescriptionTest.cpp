// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "elliptic/Bands.h"
#include "elliptic/LaplaceSolver.h"
#include "elliptic/PictureDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using kymata::elliptic::LaplaceSolution;

// A solution whose node (a, b) holds potential(a, b).
LaplaceSolution solutionOf(const std::function<double(int, int)>& potential, int sweeps)
{
    LaplaceSolution solution;
    solution.values.resize(static_cast<std::size_t>(LaplaceSolution::side * LaplaceSolution::side));
    for (int a = LaplaceSolution::firstNode; a <= LaplaceSolution::lastNode; ++a) {
        for (int b = LaplaceSolution::firstNode; b <= LaplaceSolution::lastNode; ++b) {
            solution.values[static_cast<std::size_t>((a - 1) * LaplaceSolution::side + (b - 1))] = potential(a, b);
        }
    }
    solution.sweepCount = sweeps;
    return solution;
}

struct BandCase {
    const char* name;
    std::function<double(int, int)> potential;
    const char* expected;
};

class EllipticDescription : public ::testing::TestWithParam<BandCase> {};

TEST_P(EllipticDescription, TellsHighestLowestAndTheBandsAroundTheHighest)
{
    EXPECT_EQ(kymata::elliptic::describeBandPicture(solutionOf(GetParam().potential, 12), ","), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EllipticDescription,
    ::testing::Values(
        // Potential rising straight up, b from 1 to 61: 0 along the bottom
        // row, 150 along the top; the highest region is the top row.
        BandCase{"RisingUpwards", [](int, int b) { return (b - 1) * 2.5; },
                 "Ζώνες ίσου δυναμικού, λύση μετά από 12 επαναλήψεις. Το υψηλότερο δυναμικό, 150,00, πάνω, στους "
                 "κόμβους a 1 έως 61 και b 61: ζώνη 7 (σκούρα γκρι). Το χαμηλότερο δυναμικό, 0,00, κάτω, σε 61 "
                 "κόμβους: χωρίς χρώμα, σε καμία ζώνη. Οι κόμβοι δίπλα στην περιοχή του υψηλότερου: 61 στη ζώνη 7 "
                 "(σκούρα γκρι). Από εκεί προς τα πάνω: καμία ζώνη· προς τα κάτω: ζώνες 7, 6, 5, 4, 3, 2, 1."},
        // One peak at the left middle node, falling off with distance.
        BandCase{
            "PeakAtTheLeftEdge",
            [](int a, int b) { return a == 1 && b == 31 ? 100.0 : 100.0 - 1.0 * std::max(a - 1, std::abs(b - 31)); },
            "Ζώνες ίσου δυναμικού, λύση μετά από 12 επαναλήψεις. Το υψηλότερο δυναμικό, 100,00, αριστερά, "
            "στους κόμβους a 1 και b 31: ζώνη 5 (ματζέντα). Το χαμηλότερο δυναμικό, 40,00, δεξιά, σε 61 "
            "κόμβους: χωρίς χρώμα, σε καμία ζώνη. Οι κόμβοι δίπλα στην περιοχή του υψηλότερου: 3 στη ζώνη 5 "
            "(ματζέντα). Από εκεί προς τα πάνω: ζώνες 5, 4· προς τα κάτω: ζώνες 5, 4."}),
    CaseName{});

// The screen's own solution: the square is highest and lies in the centre,
// and the nodes next to it are in the top bands.
TEST(EllipticDescriptionOfTheSolution, SquareHighestInTheCentreWithTheTopBandsAroundIt)
{
    const std::string text = kymata::elliptic::describeBandPicture(kymata::elliptic::solveLaplace(), ".");
    EXPECT_NE(text.find("Το υψηλότερο δυναμικό, 200.00, στο κέντρο, στους κόμβους a 19 έως 43 και b 19 έως 43"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Το χαμηλότερο δυναμικό, 0.00, κάτω"), std::string::npos) << text;
    EXPECT_NE(text.find("Οι κόμβοι δίπλα στην περιοχή του υψηλότερου: "), std::string::npos) << text;
    // Next to a conductor at 200 in a box at 0..100, the potential stays above
    // 100: bands 6 and higher, or the gaps between them.
    const std::size_t ring = text.find("Οι κόμβοι δίπλα");
    const std::string ringText = text.substr(ring, text.find('.', ring) - ring);
    for (const char* lowBand : {"ζώνη 1 ", "ζώνη 2 ", "ζώνη 3 ", "ζώνη 4 ", "ζώνη 5 "}) {
        EXPECT_EQ(ringText.find(lowBand), std::string::npos) << ringText;
    }
}

TEST(EllipticDescriptionOfTheSolution, EveryBandHasAColourName)
{
    for (const auto& band : kymata::elliptic::bands()) {
        EXPECT_FALSE(kymata::elliptic::bandColourName(band.number).empty()) << band.number;
    }
}

} // namespace
