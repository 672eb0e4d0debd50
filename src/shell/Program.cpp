// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Program.h"

#include "shell/Lessons.h"
#include "ui/AnimationCommand.h"
#include "ui/KeyboardAccess.h"
#include "ui/LessonCommands.h"
#include "ui/ProgramCommands.h"
#include "ui/Timer.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace shell {

Program::Program(ui::MessageBox messageBox, ui::SavePathChooser choosePath, ui::OpenPathChooser chooseOpenPath)
    : messageBox_(std::move(messageBox)), saveServices_({std::move(choosePath), messageBox_}),
      chooseOpenPath_(std::move(chooseOpenPath)), entries_(lessonEntries()), lessons_(entries_.size())
{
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
    if (id.isEmpty() || id == entries_.front().id) {
        start();
    } else {
        lesson(id).openPrepared();
    }
}

bool Program::openLessonFile(const QString& path)
{
    return ui::openLesson(
        nullptr, path, [this](const QString& id) { return found(id); }, messageBox_);
}

ui::Lesson& Program::lesson(const QString& id)
{
    if (ui::Lesson* found = findLesson(id)) {
        return *found;
    }
    throw std::out_of_range("no lesson " + id.toStdString());
}

ui::Lesson* Program::findLesson(const QString& id)
{
    const std::optional<ui::FoundLesson> lesson = found(id);
    return lesson ? &lesson->lesson : nullptr;
}

std::optional<ui::FoundLesson> Program::found(const QString& id)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id) {
            continue;
        }
        if (!lessons_[i]) {
            const ui::LessonEntry& entry = entries_[i];
            lessons_[i] = entry.type.make({state_, *this, messageBox_, saveServices_});
            ui::Lesson& made = *lessons_[i];
            QWidget& window = made.window();
            ui::addScreenKeys(window, [this] { endProgram(); });
            ui::installSaveCommands(window, made.saveOffer(), saveServices_);
            if (ui::LessonWithRun* run = ui::runOf(made)) {
                ui::installAnimationCommand(window, *run,
                                            {ui::askAnimationChoice, saveServices_.choosePath, messageBox_});
            }
            ui::installLessonCommands(window, {entry, made},
                                      [this](const QString& lessonId) { return found(lessonId); },
                                      {saveServices_.choosePath, chooseOpenPath_, messageBox_});
            ui::addProgramCommands(window, entry.id);
            presentationCommands_.addTo(window);
        }
        return ui::FoundLesson{entries_[i], *lessons_[i]};
    }
    return std::nullopt;
}

void Program::openLesson(const QString& id)
{
    lesson(id).open();
}

void Program::endProgram()
{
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
    QCoreApplication::quit();
}

} // namespace shell
