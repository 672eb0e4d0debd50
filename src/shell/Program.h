// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ProgramState.h"
#include "services/Lesson.h"
#include "services/LessonCommands.h"
#include "services/Navigator.h"
#include "services/PresentationCommands.h"
#include "services/SaveCommands.h"
#include "ui/MessageBox.h"
#include "ui/WindowFit.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace shell {

// The whole program: its shared state and its lessons (shell/Lessons.cpp).
// The first lesson's screen is made at start; every other one is made
// (loaded) at its first use and lives until the program ends. Screens are
// never closed by the program. Each screen gets the keys every screen shares,
// its lesson's save commands, the lesson file commands, on a lesson that
// plays a run "Αποθήκευση κίνησης…", and the presentation commands (zoom,
// full screen, projector view), in which every window of the program opens.
class Program final : public services::Navigator {
public:
    // messageBox shows the program's one message, a failed save and a lesson
    // file refused; a test may record it. choosePath asks where the save
    // commands write, chooseOpenPath which lesson file to open.
    explicit Program(ui::MessageBox messageBox = ui::showModalMessage, services::SavePathChooser choosePath = services::askSavePath,
                     services::OpenPathChooser chooseOpenPath = services::askOpenPath);
    ~Program() override;

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the first lesson's screen (the wave screen) at its design size.
    void start();
    // Starts at the screen of that lesson, opened for a prepared class
    // (services::Lesson::openPrepared); the first lesson's, or an empty id, as
    // start() does.
    void startAt(const QString& id);

    // Opens a lesson file as "Άνοιγμα μαθήματος…" does: its screen in front
    // with its settings, or a Greek message and no screen changed. True when
    // it was opened.
    bool openLessonFile(const QString& path);

    kymata::ProgramState& state() { return state_; }

    // Shows every window in the zoom and colours given, and keeps them for
    // the next start, as the presentation commands do.
    void present(const kymata::Presentation& presentation) { presentationCommands_.present(presentation); }

    // The lesson of that id, made at its first use; an id that no lesson has
    // is a fault of the caller (std::out_of_range).
    services::Lesson& lesson(const QString& id);
    // The same, or null for an id that no lesson has.
    services::Lesson* findLesson(const QString& id);

    // True once the program was ended.
    bool hasEnded() const { return ended_; }

    void openLesson(const QString& id) override;
    void endProgram() override;

private:
    // The lesson of that id with its entry, made at its first use with its
    // window's commands; none for an id that no lesson has.
    std::optional<services::FoundLesson> found(const QString& id);

    // Every window of the program, however it is opened, fits its screen.
    ui::WindowFitting windowFitting_;
    kymata::ProgramState state_;
    services::PresentationCommands presentationCommands_{state_.presentation};
    ui::MessageBox messageBox_;
    services::SaveServices saveServices_;
    services::OpenPathChooser chooseOpenPath_;
    std::vector<services::LessonEntry> entries_;
    // One place per entry, empty until the lesson is made.
    std::vector<std::unique_ptr<services::Lesson>> lessons_;
    bool ended_ = false;
};

// The screen of one of the program's lessons as its own type, made at its
// first use: screenOf<wave::WaveScreen>(program, "wave").
template <typename Screen>
Screen& screenOf(Program& program, const char* lessonId)
{
    return dynamic_cast<Screen&>(program.lesson(QString::fromLatin1(lessonId)).window());
}

} // namespace shell
