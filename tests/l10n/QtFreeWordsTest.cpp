// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GreekLetters.h"
#include "core/Words.h"
#include "elliptic/LaplaceSolver.h"
#include "elliptic/PictureDescription.h"
#include "lab/PictureDescription.h"
#include "twomedia/PictureDescription.h"
#include "twomedia/Readout.h"
#include "ui/Language.h"
#include "wave/PictureDescription.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Words, FillInPutsEachArgumentWhereThePatternSays)
{
    // %2 appears twice and the arguments are numbered from 1, so "one" fills %1 and "two" fills
    // both places of %2.
    EXPECT_EQ(kymata::fillIn("%2 after %1, %2 again", {"one", "two"}), "two after one, two again");
    // A % before anything but a given argument's number stays.
    EXPECT_EQ(kymata::fillIn("%1 % of A0, 100%, %3", {"5"}), "5 % of A0, 100%, %3");
    // An argument is never read as a pattern itself.
    EXPECT_EQ(kymata::fillIn("%1%2", {"%2", "x"}), "%2x");
}

TEST(Words, GreekKeepsItsOneFormWhateverTheCount)
{
    const kymata::Translate greek;
    // With no count given, %n stays as it is; given a count, only %n is replaced, and the Greek
    // ending never changes.
    EXPECT_EQ(greek("c", "σε %n κόμβους"), "σε %n κόμβους");
    EXPECT_EQ(greek("c", "σε %n κόμβους", 1), "σε 1 κόμβους");
    EXPECT_EQ(greek("c", "σε %n κόμβους", 157), "σε 157 κόμβους");
}

class QtFreeWordsInEnglish : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing below is checked in
    // the wrong language.
    void SetUp() override { ASSERT_TRUE(ui::chooseLanguage("en")); }
    void TearDown() override { ui::chooseLanguage(ui::sourceLanguage); }
};

// The pictures in words, worded by the Qt-free code through the catalogue:
// in English they hold no Greek word, in Greek exactly what they held.
TEST_F(QtFreeWordsInEnglish, PictureDescriptionsHoldNoGreekWord)
{
    // The pulse peaks at bead 3 now and at bead 4 before, so it has moved one bead to the left.
    // texts[0] reports "Pulse at bead 3, height 0.20 upwards, moving left".
    const std::vector<double> now{0, 0, 0.1, 0.2, 0.1, 0, 0, 0, 0, 0};
    const std::vector<double> before{0, 0, 0, 0.1, 0.2, 0.1, 0, 0, 0, 0};
    const kymata::wave::WaveFrame wave{kymata::EndRule::Free, 70, 0.3, now, before};
    const kymata::twomedia::TwoMediaFrame twoMedia{kymata::EndRule::Fixed, 5, now, before};
    const kymata::elliptic::LaplaceSolution solution = kymata::elliptic::solveLaplace();
    kymata::lab::LabSettings labString;
    // Ten heights give 10 - 1 = 9 segments, which texts[6] reads back as "in 9 segments".
    labString.segments = static_cast<int>(now.size()) - 1;
    // The English words are taken once, while English is chosen, and are used for every
    // description below.
    const auto english = ui::spokenWords();
    const std::string texts[] = {
        kymata::wave::describeWaveFrame(wave, ".", english),
        kymata::twomedia::describeTwoMediaFrame(twoMedia, ".", english),
        kymata::elliptic::describeBandPicture(solution, ".", english),
        kymata::elliptic::describeUnsolvedPicture(english),
        kymata::twomedia::measuredRatioLine("A1/A0", kymata::twomedia::MeasuredState::Measured, -0.44, -0.42, ".",
                                            english),
        kymata::twomedia::measuredRatioLine("B1/A0", kymata::twomedia::MeasuredState::Waiting, 0, 0, ".", english),
        kymata::lab::describeLabPicture({labString, 0.3, now, before, {}}, ".", english),
    };
    for (const std::string& text : texts) {
        // greekWordLetters lets through the quantity symbols such as ω and α, so only Greek words
        // fail the check.
        EXPECT_EQ(greekWordLetters(QString::fromStdString(text)), QString()) << text;
    }
    EXPECT_EQ(texts[0], "Free end at bead 0, on the left. Pulse at bead 3, height 0.20 upwards, moving left, towards "
                        "the end, not reflected yet.");
    // The difference is (-0.44 - (-0.42)) × 100 = -2.00 % of A0, printed with the "." separator
    // passed in.
    EXPECT_EQ(texts[4], "Measured A1/A0 = -0.44 · theory -0.42 · difference -2.00 % of A0");
    // Bead 3 of 9 segments on a 1 m string lies 3/9 m = 33.3 cm from the left end, and a height of
    // 0.2 is 20.0 cm.
    EXPECT_EQ(texts[6], "String 1 m long in 9 segments, t = 0.30 s. Left end: a pulse 5.0 cm high, lasting 0.10 s. "
                        "Right end: fixed. Pulse at 33.3 cm from the left end, 20.0 cm above the rest line, moving "
                        "left.");

    // The plural follows the count in English.
    EXPECT_NE(texts[2].find("solved after " + std::to_string(solution.sweepCount) + " iterations."), std::string::npos)
        << texts[2];
    // The context and the Greek source pick the catalogue entry; a count of 1 selects the English
    // singular "iteration".
    EXPECT_EQ(english(KYMATA_TR_N("kymata::elliptic::PictureDescription",
                                  "Ζώνες ίσου δυναμικού, λύση μετά από %n επαναλήψεις."),
                      1),
              "Bands of equal potential, solved after 1 iteration.");
    EXPECT_EQ(english(KYMATA_TR_N("kymata::lab::PictureDescription", "Και άλλοι %n παλμοί."), 7), "And 7 more pulses.");

    // The catalogue taken off, the same calls give the Greek of the default.
    ui::chooseLanguage(ui::sourceLanguage);
    // Once the source language is back, spokenWords() must give exactly what the overload without
    // words gives, with "." and then "," as the separator.
    EXPECT_EQ(kymata::wave::describeWaveFrame(wave, ".", ui::spokenWords()),
              kymata::wave::describeWaveFrame(wave, "."));
    EXPECT_EQ(kymata::elliptic::describeBandPicture(solution, ",", ui::spokenWords()),
              kymata::elliptic::describeBandPicture(solution, ","));
    EXPECT_EQ(kymata::lab::describeLabPicture({labString, 0.3, now, before, {}}, ",", ui::spokenWords()),
              kymata::lab::describeLabPicture({labString, 0.3, now, before, {}}, ","));
}

} // namespace
