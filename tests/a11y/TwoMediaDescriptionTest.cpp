// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "Strings.h"
#include "core/Table.h"
#include "twomedia/PictureDescription.h"
#include "twomedia/PulseTables.h"

#include <gtest/gtest.h>

#include <regex>
#include <span>
#include <string>

namespace {

using kymata::EndRule;

// The opening every two-media description shares, for 61 beads split at bead 30, the boundary
// passed to describeTwoMediaFrame.
const std::string media = "Πρώτο μέσο: χάντρες 0 έως 29, κόκκινες. Δεύτερο μέσο: χάντρες 30 έως 60, μαύρες, η "
                          "χάντρα 30 με πράσινο περίγραμμα. ";

// now and before are two frames of bead displacements; comparing them tells which way each pulse
// moves.
struct TwoMediaCase {
    const char* name;
    EndRule end;
    std::vector<double> now;
    std::vector<double> before;
    std::string expected;
};

class TwoMediaDescription : public ::testing::TestWithParam<TwoMediaCase> {};

TEST_P(TwoMediaDescription, NamesEachPulseAndTheMediumItIsIn)
{
    const TwoMediaCase& c = GetParam();
    // Boundary 30 and "," as decimal separator, which is why heights read 0,12 in the expected
    // texts.
    EXPECT_EQ(kymata::twomedia::describeTwoMediaFrame({c.end, 30, c.now, c.before}, ","), c.expected);
}

// In each case now and before differ only a little in triangleAt's second argument, for example 45
// against 45.5, which gives the pulse's way; the free-end case also grows from 0.1 to 0.13.
INSTANTIATE_TEST_SUITE_P(
    Frames, TwoMediaDescription,
    ::testing::Values(
        TwoMediaCase{"AtRest", EndRule::Fixed, std::vector<double>(61, 0.0), std::vector<double>(61, 0.0),
                     media + "Σταθερό άκρο στη χάντρα 0. Η χορδή ηρεμεί: κανένας παλμός."},
        TwoMediaCase{"IncidentInTheSecondMedium", EndRule::Fixed, triangleAt(61, 45, 6, 0.12),
                     triangleAt(61, 45.5, 6, 0.12),
                     media
                         + "Σταθερό άκρο στη χάντρα 0. Προσπίπτων παλμός, προς τα αριστερά, προς το όριο, στη "
                           "χάντρα 45 στο δεύτερο μέσο (μαύρο), ύψος 0,12 προς τα πάνω."},
        TwoMediaCase{"OnTheBoundary", EndRule::Free, triangleAt(61, 30, 6, 0.12), triangleAt(61, 30.5, 6, 0.12),
                     media
                         + "Ελεύθερο άκρο στη χάντρα 0. Παλμός πάνω στο όριο των δύο μέσων, στη χάντρα 30 στο "
                           "δεύτερο μέσο (μαύρο), ύψος 0,12 προς τα πάνω."},
        TwoMediaCase{"TransmittedAndReflectedUpsideDown", EndRule::Fixed,
                     plus(triangleAt(61, 18, 5, 0.07), triangleAt(61, 42, 6, -0.05)),
                     plus(triangleAt(61, 18.2, 5, 0.07), triangleAt(61, 41.5, 6, -0.05)),
                     media
                         + "Σταθερό άκρο στη χάντρα 0. Διαδιδόμενος παλμός, προς τα αριστερά, προς το άκρο, στη "
                           "χάντρα 18 στο πρώτο μέσο (κόκκινο), ύψος 0,07 προς τα πάνω. Ανακλώμενος παλμός, προς "
                           "τα δεξιά, μακριά από το όριο, στη χάντρα 42 στο δεύτερο μέσο (μαύρο), ύψος 0,05 προς "
                           "τα κάτω."},
        TwoMediaCase{"TransmittedMeetingTheFreeEnd", EndRule::Free, triangleAt(61, 0, 5, 0.13),
                     triangleAt(61, 0.2, 5, 0.1),
                     media
                         + "Ελεύθερο άκρο στη χάντρα 0. Διαδιδόμενος παλμός, που ανακλάται τώρα στο άκρο, στη "
                           "χάντρα 0 στο πρώτο μέσο (κόκκινο), ύψος 0,13 προς τα πάνω."},
        TwoMediaCase{"TransmittedBackFromTheFixedEnd", EndRule::Fixed, triangleAt(61, 12, 5, -0.07),
                     triangleAt(61, 11.8, 5, -0.07),
                     media
                         + "Σταθερό άκρο στη χάντρα 0. Διαδιδόμενος παλμός, ανακλασμένος στο άκρο, προς τα δεξιά, "
                           "στη χάντρα 12 στο πρώτο μέσο (κόκκινο), ύψος 0,07 προς τα κάτω."}),
    CaseName{});

// The pulse tables the screen plays, at the screen's default settings: the
// pulse comes in through the second medium, then a reflected pulse on the
// other side (the ratio (√0.05 − √0.3) / (√0.05 + √0.3) is negative) and a
// transmitted one on the same side appear.
TEST(TwoMediaDescriptionOfThePulseTables, IncidentComesFirstThenReflectedUpsideDownAndTransmittedUpright)
{
    // Speeds 5 and 30 hundredths, width 35 rows, height 0.3 x 40 / 100.
    kymata::Table displacement{61, 3501};
    // displacement(0, row) starts a run of 61 values, one per bead, so a span of 61 from there is
    // one frame.
    kymata::Table slope{61, 3501};
    kymata::Table velocity{61, 3501};
    kymata::twomedia::computePulseTables({0.05F, 0.30F, 35, 0.12F, EndRule::Fixed}, {displacement, slope, velocity});

    // [^.]* keeps each match inside one sentence; this works because the "," separator puts no
    // periods inside numbers, so with "." the patterns would stop at the height.
    const std::regex incident("Προσπίπτων παλμός[^.]*δεύτερο μέσο[^.]*προς τα πάνω\\.");
    const std::regex reflected("Ανακλώμενος παλμός[^.]*δεύτερο μέσο[^.]*προς τα κάτω\\.");
    const std::regex transmitted("Διαδιδόμενος παλμός, προς τα αριστερά[^.]*πρώτο μέσο[^.]*προς τα πάνω\\.");
    // -1 means that kind of pulse has not been seen yet.
    int firstIncident = -1;
    int firstReflected = -1;
    int firstTransmitted = -1;
    // Starts at row 4, because each frame is compared with the row four before it.
    for (int row = 4; row <= 1501; row += 5) {
        const std::string text = kymata::twomedia::describeTwoMediaFrame(
            {EndRule::Fixed, 30, std::span<const double>(&displacement(0, row), 61),
             std::span<const double>(&displacement(0, row - 4), 61)},
            ",");
        // Records only the first row whose text matches, so later frames cannot move it.
        const auto firstSeen = [&](int& first, const std::regex& kind) {
            if (first < 0 && std::regex_search(text, kind)) {
                first = row;
            }
        };
        firstSeen(firstIncident, incident);
        firstSeen(firstReflected, reflected);
        firstSeen(firstTransmitted, transmitted);
    }
    ASSERT_GE(firstIncident, 0);
    ASSERT_GE(firstReflected, 0);
    ASSERT_GE(firstTransmitted, 0);
    // The incident pulse must appear before both the reflected one and the transmitted one.
    EXPECT_LT(firstIncident, firstReflected);
    EXPECT_LT(firstIncident, firstTransmitted);
}

} // namespace
