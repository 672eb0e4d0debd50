// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/LessonCommands.h"

#include "services/LessonFile.h"
#include "services/SafeSave.h"
#include "ui/Language.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace services {

namespace {

QString lessonFilter()
{
    return ui::text(KYMATA_TR("services::LessonCommands", "Μάθημα kymata (*.kymata)"));
}

} // namespace

// Proposes a file name built from the lesson id and the suffix, so id "twomedia" is offered as
// "kymata-twomedia.kymata". It writes the id with the lesson's current settings, shaped by the
// entry's setting specs.
void saveLesson(QWidget* owner, const FoundLesson& lesson, const LessonServices& services)
{
    const QString& id = lesson.entry.id;
    const QString path = services.chooseSavePath(
        owner, ui::text(saveLessonCaption), QStringLiteral("kymata-%1.%2").arg(id, lessonFileSuffix), lessonFilter());
    // An empty path means the chooser gave none, so nothing is written and nothing is reported.
    if (path.isEmpty()) {
        return;
    }
    // writeFileSafely gives an error only when writing failed. That error goes to the services'
    // report with the owner window.
    if (const auto error =
            writeFileSafely(path, lessonFileBytes(id, lesson.entry.settingSpecs, lesson.lesson.settings()))) {
        services.report(owner, *error);
    }
}

bool openLesson(QWidget* owner, const QString& path, const LessonLookup& lessons, const ui::MessageBox& report)
{
    // The lookup turns each screen id the file names into that screen's setting specs. An id the
    // lookup does not know is read as a screen the program does not have.
    const LessonFileReading reading =
        readLessonFile(path, [&lessons](const QString& id) -> std::optional<std::vector<SettingSpec>> {
            const std::optional<FoundLesson> lesson = lessons(id);
            return lesson ? std::optional(lesson->entry.settingSpecs) : std::nullopt;
        });
    if (!reading.content) {
        report(owner, reading.problem);
        return false;
    }
    // The lookup is called again here. The dereference relies on a successful reading, which needs
    // specs for exactly this screen id, so the lookup has already found it once.
    Lesson& lesson = lessons(reading.content->screen)->lesson;
    // Settings go in before openPrepared, so the screen comes up with them.
    lesson.applySettings(reading.content->settings);
    lesson.openPrepared();
    return true;
}

void chooseAndOpenLesson(QWidget* owner, const LessonLookup& lessons, const LessonServices& services)
{
    const QString path = services.chooseOpenPath(owner, ui::text(openLessonCaption), lessonFilter());
    if (!path.isEmpty()) {
        openLesson(owner, path, lessons, services.report);
    }
}

// The lambdas copy `lesson` and `services`, and FoundLesson holds references. The entry and the
// lesson must therefore outlive the window's actions. Each connection uses the window as its
// context, so it ends with the window.
void installLessonCommands(QWidget& window, FoundLesson lesson, LessonLookup lessons, LessonServices services)
{
    QAction* save = ui::addWindowCommand(window, QStringLiteral("saveLessonAction"), {},
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), {});
    QAction* open =
        ui::addWindowCommand(window, QStringLiteral("openLessonAction"), {}, QKeySequence(Qt::CTRL | Qt::Key_O), {});
    // Texts are set in the language callback rather than once, so labels and tooltips are rebuilt
    // from ui::text whenever it runs.
    ui::followLanguage(window, [save, open] {
        save->setText(ui::text(saveLessonCaption));
        save->setToolTip(ui::text(KYMATA_TR("services::LessonCommands", "Αποθήκευση μαθήματος (Ctrl+Shift+L)")));
        open->setText(ui::text(openLessonCaption));
        open->setToolTip(ui::text(KYMATA_TR("services::LessonCommands", "Άνοιγμα μαθήματος (Ctrl+O)")));
    });
    QWidget* owner = &window;
    QObject::connect(save, &QAction::triggered, owner,
                     [owner, lesson, services] { saveLesson(owner, lesson, services); });
    QObject::connect(open, &QAction::triggered, owner, [owner, lessons = std::move(lessons), services] {
        chooseAndOpenLesson(owner, lessons, services);
    });
}

} // namespace services
