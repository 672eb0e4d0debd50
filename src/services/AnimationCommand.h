// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "core/Words.h"
#include "services/Lesson.h"
#include "services/LessonAnimation.h"
#include "services/SaveDialog.h"
#include "ui/MessageBox.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace services {

inline constexpr kymata::SourceText saveAnimationCaption{
    KYMATA_TR("services::AnimationCommand", "Αποθήκευση κίνησης…")};

// What the user chose for an animated picture: the rows of the run from and
// to (both rows it shows), the width in pixels and the view.
struct AnimationChoice {
    int fromRow = 0;
    int toRow = 0;
    int width = 800;
    AnimationView view = AnimationView::WholeScreen;
};

// Asks for the choice, offering the run's rows and its pace; none when the
// user cancelled.
using AnimationChooser = std::function<std::optional<AnimationChoice>(QWidget* owner, const RunFrames& run)>;

// The dialog of the choice: "from" and "to" over the rows the run shows (the
// whole run at first), the width, and the whole screen or the drawing alone.
std::optional<AnimationChoice> askAnimationChoice(QWidget* owner, const RunFrames& run);

// Where the command asks and reports; tests put recorders in their place.
struct AnimationServices {
    AnimationChooser chooseAnimation = askAnimationChoice;
    SavePathChooser choosePath = askSavePath;
    ui::MessageBox report = ui::showModalMessage;
};

// "Αποθήκευση κίνησης…": asks for the choice and the file, then saves the
// run's frames at the time bar's pace as a looping GIF, with progress and
// cancel (saveAnimationWithProgress). Said in a message when the screen has
// no run to save.
void saveLessonAnimation(QWidget* owner, LessonWithRun& lesson, const AnimationServices& services);

// Gives the window the command in its context menu and on Ctrl+Alt+S.
void installAnimationCommand(QWidget& window, LessonWithRun& lesson, AnimationServices services = {});

} // namespace services
