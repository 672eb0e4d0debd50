// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Form.h"

namespace services {
class Navigator;
}

namespace intro {

// The introduction screen "eisagogi1": a description of the program and the
// ways to the simple solution, the two media, the string laboratory and the
// end.
//
//   objectName   caption         handler
//   eisagogi1    "EIΣΑΓΩΓΗ"      placeOnScreen (the form)
//   APLO         "ΑΠΛΗ ΛΥΣΗ"     openSimpleSolution
//   MESADYO      "ΔΥΟ ΜΕΣΑ"      openTwoMedia
//   Command1     "ΤΕΡΜΑΤΙΣΜΟΣ"   endProgram
//   labButton    "ΕΡΓΑΣΤΗΡΙΟ ΧΟΡΔΗΣ" openLab (below the description)
//   Label1       the description
//   Label2       the credit line
class IntroScreen : public ui::Form {
    Q_OBJECT

public:
    explicit IntroScreen(services::Navigator& navigator);

    // The whole screen, at its top-left corner.
    void placeOnScreen();
    void openSimpleSolution();
    void openTwoMedia();
    void openLab();
    void endProgram();

private:
    services::Navigator& navigator_;
};

} // namespace intro
