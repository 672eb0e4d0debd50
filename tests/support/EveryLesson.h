// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Lessons.h"
#include "shell/Program.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

// Triggers one of the window's actions, found by its objectName, and lets
// what it opens show.
inline void triggerAction(QWidget& window, const char* action)
{
    window.findChild<QAction*>(QLatin1String(action))->trigger();
    QCoreApplication::processEvents();
}

// Opens the lesson, starts its run (or its solve) and plays the run, when
// it plays one, to its end at once.
inline services::Lesson& playedToItsEnd(shell::Program& program, const QString& id)
{
    services::Lesson& lesson = program.lesson(id);
    lesson.open();
    lesson.startRun();
    if (services::LessonWithRun* run = services::runOf(lesson)) {
        run->playToEnd();
    }
    return lesson;
}

// Opens every lesson of the program, starts its run and opens its help and
// about windows, as a user trying each in turn.
inline void runEveryLessonWithItsHelp(shell::Program& program)
{
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        services::Lesson& lesson = program.lesson(entry.id);
        lesson.open();
        lesson.startRun();
        QCoreApplication::processEvents();
        triggerAction(lesson.window(), "helpAction");
        triggerAction(lesson.window(), "aboutAction");
    }
}
