// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Program.h"

#include "services/AnimationCommand.h"
#include "services/LessonCommands.h"
#include "services/ProgramCommands.h"
#include "shell/Lessons.h"
#include "ui/KeyboardAccess.h"
#include "ui/Timer.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace shell {

// lessons_ starts with one empty place per entry. messageBox_ is declared before saveServices_, so
// it is already set when the save services copy it.
Program::Program(ui::MessageBox messageBox, services::SavePathChooser choosePath, services::OpenPathChooser chooseOpenPath)
    : messageBox_(std::move(messageBox)), saveServices_({std::move(choosePath), messageBox_}),
      chooseOpenPath_(std::move(chooseOpenPath)), entries_(lessonEntries()), lessons_(entries_.size())
{
    // Makes the first lesson now, so its window exists before start() shows it.
    lesson(entries_.front().id);
}

Program::~Program() = default;

void Program::start()
{
    QWidget& first = lesson(entries_.front().id).window();
    first.show();
    first.raise();
    first.activateWindow();
}

void Program::startAt(const QString& id)
{
    // An empty id means the first lesson, which opens as at a normal start rather than as a
    // prepared class.
    if (id.isEmpty() || id == entries_.front().id) {
        start();
    } else {
        lesson(id).openPrepared();
    }
}

bool Program::openLessonFile(const QString& path)
{
    // The lesson file reaches lessons through found(), so a lesson it names is made on demand.
    return services::openLesson(
        nullptr, path, [this](const QString& id) { return found(id); }, messageBox_);
}

services::Lesson& Program::lesson(const QString& id)
{
    if (services::Lesson* found = findLesson(id)) {
        return *found;
    }
    throw std::out_of_range("no lesson " + id.toStdString());
}

services::Lesson* Program::findLesson(const QString& id)
{
    const std::optional<services::FoundLesson> lesson = found(id);
    return lesson ? &lesson->lesson : nullptr;
}

// Makes a lesson and wires its window only on the first call for its id. Later calls return the
// same object, so the commands are installed once per window.
std::optional<services::FoundLesson> Program::found(const QString& id)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id) {
            continue;
        }
        if (!lessons_[i]) {
            const services::LessonEntry& entry = entries_[i];
            lessons_[i] = entry.type.make({state_, *this, messageBox_, saveServices_});
            services::Lesson& made = *lessons_[i];
            QWidget& window = made.window();
            ui::addScreenKeys(window, [this] { endProgram(); });
            services::installSaveCommands(window, made.saveOffer(), saveServices_);
            // Only a lesson that plays a run gets the animation save command.
            if (services::LessonWithRun* run = services::runOf(made)) {
                services::installAnimationCommand(window, *run,
                                            {services::askAnimationChoice, saveServices_.choosePath, messageBox_});
            }
            services::installLessonCommands(window, {entry, made},
                                      [this](const QString& lessonId) { return found(lessonId); },
                                      {saveServices_.choosePath, chooseOpenPath_, messageBox_});
            services::addProgramCommands(window, entry.id);
            presentationCommands_.addTo(window);
        }
        return services::FoundLesson{entries_[i], *lessons_[i]};
    }
    return std::nullopt;
}

void Program::openLesson(const QString& id)
{
    lesson(id).open();
}

void Program::endProgram()
{
    // Every window made so far has its timers stopped before it closes, so no timer fires into a
    // closing screen. Lessons never made are skipped.
    ended_ = true;
    // Closing the elliptic screen stops its ω sweep before its next solve;
    // its worker holds nothing of the screens.
    for (const auto& made : lessons_) {
        if (!made) {
            continue;
        }
        ui::stopEveryTimer(made->window());
        made->window().close();
    }
    // Quits the event loop once the windows are closed.
    QCoreApplication::quit();
}

} // namespace shell
