// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Program.h"

#include "shell/Lessons.h"
#include "ui/KeyboardAccess.h"
#include "ui/Timer.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace shell {

Program::Program(ui::MessageBox messageBox, ui::SavePathChooser choosePath)
    : messageBox_(std::move(messageBox)), saveServices_({std::move(choosePath), messageBox_}),
      entries_(lessonEntries()), lessons_(entries_.size())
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

ui::Lesson& Program::lesson(const QString& id)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id) {
            continue;
        }
        if (!lessons_[i]) {
            lessons_[i] = entries_[i].make({state_, *this, messageBox_, saveServices_});
            ui::addScreenKeys(lessons_[i]->window(), [this] { endProgram(); });
            ui::installSaveCommands(lessons_[i]->window(), lessons_[i]->saveOffer(), saveServices_);
        }
        return *lessons_[i];
    }
    throw std::out_of_range("no lesson " + id.toStdString());
}

void Program::showIntroduction()
{
    openLesson(QStringLiteral("intro"));
}

void Program::computeSimpleSolution()
{
    openLesson(QStringLiteral("wave"));
}

void Program::showElliptic()
{
    openLesson(QStringLiteral("elliptic"));
}

void Program::showTwoMedia()
{
    openLesson(QStringLiteral("twomedia"));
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
        QWidget& screen = made->window();
        for (ui::Timer* timer : screen.findChildren<ui::Timer*>()) {
            timer->setEnabled(false);
        }
        screen.close();
    }
    QCoreApplication::quit();
}

} // namespace shell
