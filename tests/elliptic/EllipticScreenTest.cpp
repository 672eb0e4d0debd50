// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/EllipticScreen.h"
#include "elliptic/Bands.h"
#include "elliptic/LaplaceSolver.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using elliptic::EllipticScreen;
using kymata::elliptic::LaplaceSolution;

// A screen whose message box records its texts instead of waiting for OK.
class EllipticScreenTest : public ::testing::Test {
protected:
    // Looks the button up by object name and dereferences it unchecked. The assertion in
    // HasItsNameCaptionAndButton is what reports a missing button.
    QPushButton& solveButton() { return *screen.findChild<QPushButton*>(QStringLiteral("Command1")); }

    std::vector<QString> messages;
    // Members initialise in declaration order, so messages exists before the screen that captures
    // this is built. The callback only appends, so a solve never blocks on a dialog.
    EllipticScreen screen{[this](QWidget* /*owner*/, const QString& text) { messages.push_back(text); }};
};

// The drawing's pixel under node (a, b), which every dot of that node covers.
QColor pixelAtNode(const EllipticScreen& screen, int a, int b)
{
    const QImage& image = screen.drawing();
    // pixelsFromUser gives device-independent pixels, and the device pixel ratio scales them to
    // the image's own pixels. At ratio 2, a centre of (10.5, 20.25) becomes (21, 40.5), and floor
    // picks pixel (21, 40).
    const QPointF centre = screen.pixelsFromUser(a, b) * image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(std::floor(centre.x())), static_cast<int>(std::floor(centre.y())));
}

TEST_F(EllipticScreenTest, HasItsNameCaptionAndButton)
{
    EXPECT_EQ(screen.objectName(), QStringLiteral("elliptikh"));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Ελλειπτική διαφορική εξίσωση"));
    EXPECT_TRUE(screen.autoFillBackground());
    EXPECT_EQ(screen.backgroundRole(), QPalette::Base);
    EXPECT_EQ(screen.font().family(), QStringLiteral("Times New Roman Greek"));
    EXPECT_DOUBLE_EQ(screen.font().pointSizeF(), 8.25);

    auto* button = screen.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("ΛΥΣΗ"));
    // 1560, 0, 1215 x 375 twips at 15 twips a pixel.
    EXPECT_EQ(button->geometry(), QRect(104, 0, 81, 25));
}

TEST_F(EllipticScreenTest, LoadingCoversTwoThirdsOfTheScreenWithNodesAsUnits)
{
    // Sizes are set through whole pixels of 15 twips.
    EXPECT_NEAR(screen.outerWidthTwips(), screen.screenWidthTwips() * 2.0 / 3.0, 15);
    EXPECT_NEAR(screen.outerHeightTwips(), screen.screenHeightTwips() * 2.0 / 3.0, 15);
    EXPECT_EQ(screen.outerLeftTwips(), 0);
    EXPECT_EQ(screen.outerTopTwips(), 0);
    // The top edge is 65 and the height is negative, so user y grows upward: 65 at the top, 0 at
    // the bottom.
    EXPECT_DOUBLE_EQ(screen.userLeft(), 0.0);
    EXPECT_DOUBLE_EQ(screen.userTop(), 65.0);
    EXPECT_NEAR(screen.userWidth(), 65.0, 1e-9);
    EXPECT_NEAR(screen.userHeight(), -65.0, 1e-9);
}

TEST_F(EllipticScreenTest, NothingIsDrawnOrReportedBeforeSolving)
{
    // Before the first solve the drawing is a null image rather than a blank one.
    EXPECT_TRUE(screen.drawing().isNull());
    EXPECT_TRUE(messages.empty());
}

TEST_F(EllipticScreenTest, SolveReportsTheSweepCountOnce)
{
    // click() runs the solve before it returns, so the report is already recorded.
    solveButton().click();
    // Exactly one message, holding the default solve's sweep count and nothing else.
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("157")});
    EXPECT_EQ(screen.dotWidth(), 3);
}

// Every node of the plot carries a dot in the colour of the band its
// solved value falls in, and a node in no band stays blank.
TEST_F(EllipticScreenTest, EveryNodeShowsTheColourOfItsBand)
{
    solveButton().click();
    // A fresh solve with default settings, whose values the screen's drawing is expected to match
    // node for node.
    const LaplaceSolution solution = kymata::elliptic::solveLaplace();
    for (int a = LaplaceSolution::firstNode; a <= LaplaceSolution::lastNode; ++a) {
        for (int b = LaplaceSolution::firstNode; b <= LaplaceSolution::lastNode; ++b) {
            const QColor pixel = pixelAtNode(screen, a, b);
            // An empty result from bandOf means the value lies in no band. Such a pixel must be
            // fully transparent, not merely dark.
            if (const auto band = kymata::elliptic::bandOf(solution.at(a, b))) {
                // The expected colour is built from the band's red, green and blue alone, so it is
                // opaque. The dot must therefore cover the pixel completely.
                ASSERT_EQ(pixel.rgba(), QColor(band->colour.r, band->colour.g, band->colour.b).rgba())
                    << "node (" << a << ", " << b << ")";
            } else {
                ASSERT_EQ(pixel.alpha(), 0) << "node (" << a << ", " << b << ")";
            }
        }
    }
}

// A node whose value is known from the boundary, and the colour of its dot
// (none: no dot).
struct NodeDot {
    // Becomes the test's name through the naming lambda of INSTANTIATE_TEST_SUITE_P, so it must be
    // a valid identifier.
    std::string name;
    int a;
    int b;
    std::optional<QColor> colour;
};

// Joins the fixture, with its screen and recorded messages, to one NodeDot parameter per test.
class EllipticScreenDot : public EllipticScreenTest, public ::testing::WithParamInterface<NodeDot> {};

TEST_P(EllipticScreenDot, HasTheColourOfItsBand)
{
    solveButton().click();
    const NodeDot& node = GetParam();
    const QColor pixel = pixelAtNode(screen, node.a, node.b);
    if (node.colour) {
        // On failure the pixel is printed as #AARRGGBB, which shows partial alpha as well as
        // colour.
        EXPECT_EQ(pixel.rgba(), node.colour->rgba()) << pixel.name(QColor::HexArgb).toStdString();
    } else {
        EXPECT_EQ(pixel.alpha(), 0) << pixel.name(QColor::HexArgb).toStdString();
    }
}

// All three colours are fully opaque, matching the rgba comparison made for banded nodes.
const QColor magenta(255, 0, 255);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

// Each case names the node's boundary value. Values 0, 16.67 and 200 expect no dot, while 3.33 and
// 6.67 share red.
INSTANTIATE_TEST_SUITE_P(
    Nodes, EllipticScreenDot,
    ::testing::Values(NodeDot{"TopRowAt100", 30, 61, magenta}, NodeDot{"TopLeftCornerAt100", 1, 61, magenta},
                      NodeDot{"TopRightCornerAt100", 61, 61, magenta}, NodeDot{"RightColumnAt6_67", 61, 33, red},
                      NodeDot{"LeftColumnAt3_33", 1, 32, red}, NodeDot{"LeftColumnAt16_67", 1, 36, std::nullopt},
                      NodeDot{"RightColumnAt16_67", 61, 36, std::nullopt}, NodeDot{"LeftColumnAt30", 1, 40, black},
                      NodeDot{"BottomRowAt0", 30, 1, std::nullopt}, NodeDot{"LowerLeftColumnAt0", 1, 20, std::nullopt},
                      NodeDot{"SquareCornerAt200", 19, 19, std::nullopt},
                      NodeDot{"SquareSideAt200", 43, 30, std::nullopt},
                      NodeDot{"SquareInsideAt0", 31, 31, std::nullopt}),
    [](const ::testing::TestParamInfo<NodeDot>& testInfo) { return testInfo.param.name; });

} // namespace
