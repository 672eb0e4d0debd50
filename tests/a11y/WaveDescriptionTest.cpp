// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "Strings.h"
#include "core/Table.h"
#include "wave/PictureDescription.h"
#include "wave/SimpleSolution.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using kymata::EndRule;

// row and separator go into the description; 0.3 beads a row is fixed in the test body.
struct WaveCase {
    const char* name;
    EndRule end;
    int row;
    std::vector<double> now;
    std::vector<double> before;
    const char* separator;
    const char* expected;
};

class WaveDescription : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveDescription, TellsTheEndThePulseAndItsReflection)
{
    const WaveCase& c = GetParam();
    const kymata::wave::WaveFrame frame{c.end, c.row, 0.3, c.now, c.before};
    // The first two cases use "." and the rest ","; heights are given in two decimals, so 0.196
    // reads 0,20.
    EXPECT_EQ(kymata::wave::describeWaveFrame(frame, c.separator), c.expected);
}

// With 0.3 beads a row the peak, which leaves bead 54 at row 50, meets bead
// 0 at row 230 and is back at bead 54 at row 410.
INSTANTIATE_TEST_SUITE_P(
    Frames, WaveDescription,
    ::testing::Values(
        WaveCase{"BeforeAnyRun", EndRule::Fixed, 0, std::vector<double>(55, 0.0), std::vector<double>(55, 0.0), ".",
                 "Σταθερό άκρο στη χάντρα 0, αριστερά. Η χορδή ηρεμεί: κανένας παλμός."},
        WaveCase{"EnteringAtTheDrivenBead", EndRule::Free, 40, triangleAt(55, 54, 6, 0.15), triangleAt(55, 54, 6, 0.12),
                 ".",
                 "Ελεύθερο άκρο στη χάντρα 0, αριστερά. Παλμός στη χάντρα 54, ύψος 0.15 προς τα πάνω, μπαίνει στη "
                 "χορδή από τη χάντρα 54."},
        WaveCase{"OnItsWayToTheEnd", EndRule::Fixed, 150, triangleAt(55, 24, 6, 0.196), triangleAt(55, 25.2, 6, 0.196),
                 ",",
                 "Σταθερό άκρο στη χάντρα 0, αριστερά. Παλμός στη χάντρα 24, ύψος 0,20 προς τα πάνω, κινείται προς "
                 "τα αριστερά, προς το άκρο, δεν έχει ανακλαστεί ακόμα."},
        WaveCase{"MeetingTheFreeEnd", EndRule::Free, 230, triangleAt(55, 0, 6, 0.37), triangleAt(55, 1, 6, 0.3), ",",
                 "Ελεύθερο άκρο στη χάντρα 0, αριστερά. Παλμός στη χάντρα 0, ύψος 0,37 προς τα πάνω, ανακλάται τώρα "
                 "στο άκρο."},
        WaveCase{"BackFromTheFixedEndUpsideDown", EndRule::Fixed, 320, triangleAt(55, 27, 6, -0.19),
                 triangleAt(55, 25.8, 6, -0.19), ",",
                 "Σταθερό άκρο στη χάντρα 0, αριστερά. Παλμός στη χάντρα 27, ύψος 0,19 προς τα κάτω, κινείται προς "
                 "τα δεξιά, μακριά από το άκρο, έχει ανακλαστεί στο άκρο."},
        WaveCase{"ReflectedAgainAtTheDrivenBead", EndRule::Fixed, 480, triangleAt(55, 45, 6, 0.18),
                 triangleAt(55, 46.2, 6, 0.18), ",",
                 "Σταθερό άκρο στη χάντρα 0, αριστερά. Παλμός στη χάντρα 45, ύψος 0,18 προς τα πάνω, κινείται προς "
                 "τα αριστερά, προς το άκρο, έχει ανακλαστεί στο άκρο και ξανά στη χάντρα 54."}),
    CaseName{});

// The description of the table the screen really plays: where the scheme
// puts the pulse, its side after each end, and its way.
class WaveDescriptionOfTheSolution : public ::testing::TestWithParam<EndRule> {
protected:
    // Compares the row with the row four before it, over the first 55 beads, at the scheme's own
    // courant number.
    std::string describeRow(int row)
    {
        const std::span<const double> now(&table(0, row), 55);
        const std::span<const double> before(&table(0, row - 4), 55);
        return kymata::wave::describeWaveFrame({GetParam(), row, kymata::wave::courantNumber, now, before}, ".");
    }

    void SetUp() override
    {
        // The string is put at rest first, then the scheme fills the table for this test's end
        // rule.
        kymata::wave::restString(table, kymata::wave::lastNode);
        kymata::wave::fillSimpleSolution(table, kymata::wave::lastNode, kymata::wave::courantNumber, GetParam());
    }

    // 101 by 5001, though only 55 beads of each row are read.
    kymata::Table table{101, 5001};
};

TEST_P(WaveDescriptionOfTheSolution, PulseComesInUprightAndLeavesOnTheSideTheEndGives)
{
    // Row 150: the peak has travelled 30 beads from bead 54.
    const std::string incoming = describeRow(150);
    // 54 − 30 = 24; the prefix "χάντρα 2" matches any bead from 20 to 29, so the peak may sit a
    // few beads off.
    EXPECT_NE(incoming.find("Παλμός στη χάντρα 2"), std::string::npos) << incoming;
    EXPECT_NE(incoming.find("προς τα πάνω, κινείται προς τα αριστερά"), std::string::npos) << incoming;

    // Row 320: it is on its way back, 27 beads from bead 0.
    const std::string back = describeRow(320);
    // After a fixed end the pulse comes back below the string, after a free end still above.
    const char* side = GetParam() == EndRule::Fixed ? "προς τα κάτω" : "προς τα πάνω";
    EXPECT_NE(back.find(std::string(side) + ", κινείται προς τα δεξιά"), std::string::npos) << back;
    EXPECT_NE(back.find("έχει ανακλαστεί στο άκρο."), std::string::npos) << back;
}

// Names each case by its end rule.
INSTANTIATE_TEST_SUITE_P(Ends, WaveDescriptionOfTheSolution, ::testing::Values(EndRule::Fixed, EndRule::Free),
                         [](const auto& info) { return info.param == EndRule::Fixed ? "Fixed" : "Free"; });

} // namespace
