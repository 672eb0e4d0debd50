#pragma once

#include "ui/Form.h"
#include "ui/MessageBox.h"

namespace kymata::elliptic {
struct LaplaceSolution;
}

namespace ui {
class DescribedPicture;
struct PictureState;
} // namespace ui

namespace elliptic {

// The elliptic-equation screen "elliptikh": Laplace's equation around a
// square held at a fixed potential. "ΛΥΣΗ" solves it by over-relaxation,
// draws one dot per node in the colour of its band of equal potential and
// reports the number of sweeps in a message box.
//
//   objectName   member             handler
//   elliptikh    (the screen)       placeOnScreen
//   Command1     "ΛΥΣΗ" button      solveAndPlot
class EllipticScreen : public ui::Form {
    Q_OBJECT

public:
    explicit EllipticScreen(ui::MessageBox messageBox = ui::showModalMessage);

    // Two thirds of the screen, at its top-left corner; x = 0..65 to the
    // right, y = 0..65 upwards, so node (a, b) is drawn at x = a, y = b.
    void placeOnScreen();
    // A press of "ΛΥΣΗ": solves, draws the bands and shows the sweep count;
    // returns once the message box is closed.
    void solveAndPlot();

private:
    // Names and descriptions for the keyboard and screen readers, and the
    // picture's description, told anew after each solve (EllipticAccess.cpp).
    void describeForAccess();
    void describeSolution(const kymata::elliptic::LaplaceSolution& solution);
    ui::DescribedPicture* picture_ = nullptr;
    QString pictureText_;

    ui::MessageBox messageBox_;
};

} // namespace elliptic
