// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro/IntroScreen.h"

#include "services/Navigator.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Wording.h"

#include <QLabel>
#include <QPushButton>

namespace intro {
namespace {

// Built once and used twice: as the description label's text and as the window's accessible
// description.
const QString description = ui::greek(
    KYMATA_TR("intro::IntroScreen",
              "ΣΤΟ ΠΡΟΓΡΑΜΜΑ ΑΥΤΟ ΕΞΕΤΑΖΟΝΤΑΙ ΟΙ ΙΔΙΟΤΗΤΕΣ ΤΩΝ ΠΑΛΜΩΝ . ΕΞΕΤΑΖΟΝΤΑΙ ΟΙ ΟΡΙΑΚΕΣ ΣΥΝΘΗΚΕΣ. "
              "ΜΠΟΡΟΥΝ ΝΑ ΠΑΡΑΤΗΡΗΘΕΙ Η ΔΙΑΦΟΡΑ ΣΤΗΝ ΑΝΑΚΛΑΣΗ ΤΟΥ ΠΑΛΜΟΥ ΣΤΟ ΕΛΕΥΘΕΡΟ ΚΑΙ ΣΤΟ ΣΤΑΘΕΡΟ ΑΚΡΟ. "
              "ΣΤΗΝ ΑΠΛΗ ΛΥΣΗ ΔΕΝ ΥΠΑΡΧΕΙ Η ΔΥΝΑΤΟΤΗΤΑ ΓΙΑ ΑΛΛΑΓΗ ΤΟΥ ΕΥΡΟΥΣ ΤΟΥ ΠΑΛΜΟΥ Ή ΤΟΥ ΠΛΑΤΟΥΣ ΤΟΥ ΠΑΛΜΟΥ.  "
              "ΣΤΗΝ ΟΘΟΝΗ ΔΥΟ ΜΕΣΑ ΜΠΟΡΕΙ ΝΑ ΠΑΡΑΤΗΡΗΘΕΙ Η  ΕΠΙΔΡΑΣΗ ΤΗΣ ΔΙΑΦΟΡΑΣ ΤΗΣ ΤΑΧΥΤΗΤΑΣ ΣΤΗ ΣΥΜΠΕΡΙΦΟΡΑ "
              "ΤΟΥ ΑΝΑΚΛΩΜΕΝΟΥ ΚΑΙ ΔΙΑΔΙΔΟΜΕΝΟΥ ΠΑΛΜΟΥ. ΜΠΟΡΕΙ ΝΑ ΜΕΤΑΒΛΗΘΕΙ ΕΠΙΣΗΣ ΤΟ ΠΛΑΤΟΣ ΚΑΙ ΤΟ ΕΥΡΟΣ ΤΟΥ "
              "ΠΑΛΜΟΥ ΚΑΘΩΣ ΚΑΙ ΤΟ ΔΙΑΣΤΗΜΑ ΤΟΥ TIMER."));

const QString credit = ui::greek(
    KYMATA_TR("intro::IntroScreen", "Εκπαιδευτικό πρόγραμμα για το εισαγωγικό μάθημα Φυσικής: κύματα σε χορδή"));

// Auto fill with the Base role paints the widget in the palette's base colour; the form and both
// labels get it, so they share one background.
void useWindowColour(QWidget& widget)
{
    widget.setAutoFillBackground(true);
    widget.setBackgroundRole(QPalette::Base);
}

} // namespace

// The form gets its object name, its title and its rectangle; the buttons and labels below are
// placed inside that rectangle.
IntroScreen::IntroScreen(services::Navigator& navigator)
    : ui::Form(QStringLiteral("eisagogi1"), ui::greek(KYMATA_TR("intro::IntroScreen", "EIΣΑΓΩΓΗ")),
               {60, 345, 4680, 3195}),
      navigator_(navigator)
{
    useWindowColour(*this);

    // Each button only asks the navigator for a lesson or for the end, and the screen holds no
    // lesson itself; the object names given here are the ones describeControls refers to below.
    connect(
        ui::addButton(*this, "APLO", ui::greek(KYMATA_TR("intro::IntroScreen", "ΑΠΛΗ ΛΥΣΗ")), {600, 240, 1935, 495}),
        &QPushButton::clicked, this, &IntroScreen::openSimpleSolution);
    connect(
        ui::addButton(*this, "MESADYO", ui::greek(KYMATA_TR("intro::IntroScreen", "ΔΥΟ ΜΕΣΑ")), {600, 840, 1935, 495}),
        &QPushButton::clicked, this, &IntroScreen::openTwoMedia);
    // Ending goes through the navigator, not by closing this window.
    connect(ui::addButton(*this, "Command1", ui::greek(KYMATA_TR("intro::IntroScreen", "ΤΕΡΜΑΤΙΣΜΟΣ")),
                          {600, 1440, 1935, 495}),
            &QPushButton::clicked, this, &IntroScreen::endProgram);
    // Below the three and below the description, in free space, so that
    // nothing of the introduction moves.
    connect(ui::addButton(*this, "labButton", ui::greek(KYMATA_TR("intro::IntroScreen", "ΕΡΓΑΣΤΗΡΙΟ ΧΟΡΔΗΣ")),
                          {600, 8040, 2535, 495}),
            &QPushButton::clicked, this, &IntroScreen::openLab);

    auto* creditLabel = ui::addLabel(*this, "Label2", credit, {3720, 720, 4215, 615});
    useWindowColour(*creditLabel);

    // The largest control; the font is set on it alone, after it is created.
    auto* descriptionLabel = ui::addLabel(*this, "Label1", description, {480, 2280, 10095, 5655});
    descriptionLabel->setFont(ui::plainSans(18));
    useWindowColour(*descriptionLabel);

    // Each entry names a button by the object name passed to addButton above, so renaming a button
    // means renaming its entry too.
    ui::describeControls(
        *this,
        {{"APLO",
          {},
          ui::greek(KYMATA_TR("intro::IntroScreen", "Υπολογίζει την απλή λύση και φέρνει μπροστά την οθόνη της."))},
         {"MESADYO", {}, ui::greek(KYMATA_TR("intro::IntroScreen", "Ανοίγει την οθόνη των δύο μέσων."))},
         {"labButton",
          {},
          ui::greek(KYMATA_TR("intro::IntroScreen",
                              "Ανοίγει το εργαστήριο χορδής: τάση, απόσβεση, στάσιμα κύματα, χάρακας, "
                              "χρονόμετρο, αισθητήρες και το αριθμητικό σχήμα."))},
         {"Command1",
          {},
          ui::greek(KYMATA_TR("intro::IntroScreen", "Τερματίζει το πρόγραμμα.")),
          nullptr,
          ui::greek(KYMATA_TR("intro::IntroScreen", "Τερματισμός του προγράμματος (Ctrl+Q)."))}});
    // The window's description is its text: a screen reader reads it with
    // the window's title as the screen opens, before the focused button,
    // as a sighted user sees it.
    setAccessibleDescription(description);
    // Called after every button and label has been added and described.
    ui::wordAll(*this, "intro::IntroScreen");

    // Placement comes last, once the form holds all its controls.
    placeOnScreen();
}

void IntroScreen::placeOnScreen()
{
    fillScreen();
}

void IntroScreen::openSimpleSolution()
{
    // The lesson ids "wave", "twomedia" and "lab" are passed to the navigator as they stand, so
    // they must match the ids the lessons register.
    navigator_.openLesson(QStringLiteral("wave"));
}

void IntroScreen::openTwoMedia()
{
    navigator_.openLesson(QStringLiteral("twomedia"));
}

void IntroScreen::openLab()
{
    navigator_.openLesson(QStringLiteral("lab"));
}

void IntroScreen::endProgram()
{
    navigator_.endProgram();
}

} // namespace intro
