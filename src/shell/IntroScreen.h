#pragma once

#include "ui/Form.h"

namespace ui {
class Navigator;
}

namespace shell {

// The introduction screen "eisagogi1": a description of the program and the
// ways to the simple solution, the two media, and the end.
class IntroScreen : public ui::Form {
    Q_OBJECT

public:
    explicit IntroScreen(ui::Navigator& navigator);

    void Form_Load();
    void APLO_Click();      // "ΑΠΛΗ ΛΥΣΗ"
    void MESADYO_Click();   // "ΔΥΟ ΜΕΣΑ"
    void Command1_Click();  // "ΤΕΡΜΑΤΙΣΜΟΣ"

private:
    ui::Navigator& navigator_;
};

} // namespace shell
