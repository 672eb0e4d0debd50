// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows kept within the available area of their screen, frame included,
// on the headless platform, which frames every window as a window manager
// does.

#include "CaseName.h"
#include "ui/WindowFit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QRect area()
{
    return QApplication::primaryScreen()->availableGeometry();
}

TEST(WindowFrame, IsKnownBeforeTheFirstWindowIsShownAndIsTheOneItGets)
{
    QWidget window;
    const QMargins expected = ui::windowFrame(window);
    EXPECT_FALSE(expected.isNull()) << "the headless platform frames its windows";
    window.show();
    EXPECT_EQ(window.frameGeometry(), window.geometry().marginsAdded(expected));
    EXPECT_EQ(ui::windowFrame(window), expected);
}

// As "the screen's width and height, then left and top 0" of a screen
// sized before it is first shown.
TEST(FillAvailableArea, TheFirstWindowShownCoversTheAreaWithItsFrame)
{
    QWidget window;
    ui::fillAvailableArea(window);
    EXPECT_EQ(ui::outerGeometry(window), area());
    EXPECT_EQ(window.size(), ui::availableClientSize(window));
    window.show();
    EXPECT_EQ(window.frameGeometry(), area());
}

struct FitRow {
    const char* name;
    QRect before; // client area
    bool shown;
    QRect after; // frame included; empty: the window as it was
};

void PrintTo(const FitRow& row, std::ostream* out)
{
    *out << row.name;
}

class FitToAvailableAreaTest : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitToAvailableAreaTest, KeepsTheFramedWindowWithinTheArea)
{
    const FitRow& row = GetParam();
    QWidget window;
    window.setGeometry(row.before);
    if (row.shown) {
        window.show();
    }
    const QRect outerBefore = ui::outerGeometry(window);
    ui::fitToAvailableArea(window);
    const QRect outer = ui::outerGeometry(window);
    if (row.after.isEmpty()) {
        EXPECT_EQ(outer, outerBefore);
    } else {
        EXPECT_EQ(outer, row.after.translated(area().topLeft()));
    }
    EXPECT_TRUE(area().contains(outer));
}

// On the 800 x 800 headless screen, with its frame of 2 pixels each side.
INSTANTIATE_TEST_SUITE_P(
    Windows, FitToAvailableAreaTest,
    ::testing::Values(FitRow{"AWindowThatFitsStaysAsItIs", {100, 100, 300, 200}, true, {}},
                      FitRow{"ATallWindowShrinksAndMovesUp", {10, 50, 300, 900}, true, {8, 0, 304, 800}},
                      FitRow{"AWindowPastTheRightEdgeMovesLeft", {700, 100, 300, 200}, true, {496, 98, 304, 204}},
                      FitRow{"AWindowAboveTheTopMovesDown", {100, -50, 300, 200}, true, {98, 0, 304, 204}},
                      FitRow{"AWindowLargerThanTheScreenCoversIt", {0, 0, 1280, 900}, false, {0, 0, 800, 800}}),
    CaseName{});

TEST(FitToAvailableArea, AWindowNeverPlacedShrinksAndIsLeftWhereTheWindowManagerPlacesIt)
{
    QWidget window;
    window.resize(1000, 500);
    ui::fitToAvailableArea(window);
    EXPECT_EQ(ui::outerGeometry(window).size(), QSize(800, 504));
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
}

} // namespace
