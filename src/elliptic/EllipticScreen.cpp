#include "elliptic/EllipticScreen.h"

#include "elliptic/Bands.h"
#include "elliptic/LaplaceSolver.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QPushButton>

#include <cmath>
#include <utility>

namespace elliptic {
namespace {

constexpr int bandDotPixels = 3; // pixels

// Width and height in twips: twice the screen's size divided by 3, in
// single precision.
int twoThirds(int screenTwips)
{
    return static_cast<int>(std::lround(static_cast<float>(screenTwips) * 2.0F / 3.0F));
}

} // namespace

EllipticScreen::EllipticScreen(ui::MessageBox messageBox)
    : ui::Form(QStringLiteral("elliptikh"), QStringLiteral("Ελλειπτική διαφορική εξίσωση"), {60, 315, 4680, 3225}),
      messageBox_(std::move(messageBox))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFont(ui::greekSerif(8.25));

    connect(ui::addButton(*this, "Command1", QStringLiteral("ΛΥΣΗ"), {1560, 0, 1215, 375}), &QPushButton::clicked, this,
            &EllipticScreen::solveAndPlot);

    placeOnScreen();
    describeForAccess();
}

void EllipticScreen::placeOnScreen()
{
    setOuterWidthTwips(twoThirds(screenWidthTwips()));
    setOuterHeightTwips(twoThirds(screenHeightTwips()));
    setOuterLeftTwips(0);
    setOuterTopTwips(0);
    setUserScale(0, 65, 65, 0);
}

void EllipticScreen::solveAndPlot()
{
    using kymata::elliptic::LaplaceSolution;

    const LaplaceSolution solution = kymata::elliptic::solveLaplace();

    // The window is not cleared: the new dots fall on the old ones, and
    // nodes in no band leave whatever is beneath them.
    setDotWidth(bandDotPixels);
    for (int a = LaplaceSolution::firstNode; a <= LaplaceSolution::lastNode; ++a) {
        for (int b = LaplaceSolution::firstNode; b <= LaplaceSolution::lastNode; ++b) {
            if (const auto band = kymata::elliptic::bandOf(solution.at(a, b))) {
                drawDot(a, b, ui::RGB(band->colour.r, band->colour.g, band->colour.b));
            }
        }
    }

    describeSolution(solution);
    messageBox_(this, QString::number(solution.sweepCount));
}

} // namespace elliptic
