// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "core/Words.h"
#include "services/Lesson.h"
#include "services/SaveDialog.h"
#include "ui/MessageBox.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace services {

// A lesson of the program with the entry it was made from.
struct FoundLesson {
    const LessonEntry& entry;
    Lesson& lesson;
};

// The program's lessons by id; none for an id it does not have. Looking a
// lesson up may load its screen, but shows nothing.
using LessonLookup = std::function<std::optional<FoundLesson>(const QString& id)>;

// Where the lesson commands ask for paths and report a problem; tests put
// choosers without dialogs and a recording message box in their place.
struct LessonServices {
    SavePathChooser chooseSavePath = askSavePath;
    OpenPathChooser chooseOpenPath = askOpenPath;
    ui::MessageBox report = ui::showModalMessage;
};

inline constexpr kymata::SourceText saveLessonCaption{KYMATA_TR("services::LessonCommands", "Αποθήκευση μαθήματος…")};
inline constexpr kymata::SourceText openLessonCaption{KYMATA_TR("services::LessonCommands", "Άνοιγμα μαθήματος…")};

// Writes the lesson's id and current settings to a lesson file the user
// chooses, safely; a failure is reported and leaves no file.
void saveLesson(QWidget* owner, const FoundLesson& lesson, const LessonServices& services);

// Opens a lesson file: once every check passed, the screen it names gets its
// settings and comes to the front, its run not started. Any problem is
// reported in Greek and changes no screen. True when the lesson was opened.
bool openLesson(QWidget* owner, const QString& path, const LessonLookup& lessons, const ui::MessageBox& report);

// Asks for a lesson file and opens it.
void chooseAndOpenLesson(QWidget* owner, const LessonLookup& lessons, const LessonServices& services);

// Gives the window "Αποθήκευση μαθήματος…" (Ctrl+Shift+L) for its lesson
// and "Άνοιγμα μαθήματος…" (Ctrl+O) in its context menu and on its keys.
void installLessonCommands(QWidget& window, FoundLesson lesson, LessonLookup lessons, LessonServices services = {});

} // namespace services
