// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EveryLesson.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/CommandButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTextDocumentFragment>

namespace kymata::test {

// Whether the text of a caption or label fits the room of its control: one
// line across its width, or for a control that wraps its text, the lines
// within its width and height.
inline bool fits(const QWidget& control, QRect room, const QString& text, bool wraps)
{
    if (wraps) {
        const QRect needed = control.fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    return control.fontMetrics().horizontalAdvance(text) <= room.width();
}

// The captions and labels of one window that are wider than their
// controls, each as "<prefix>/<objectName>: <text>".
inline void appendTextsTooWide(const QWidget& window, const QString& prefix, QStringList& tooWide)
{
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue;
        }
        QString text;
        bool wraps = false;
        int indicator = 0;
        if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && label->pixmap().isNull()) {
            // A rich text is measured as the words it shows, without its tags.
            text = label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                       : label->text();
            wraps = label->wordWrap();
        } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
            // The mark as the button draws it, at its window's zoom.
            text = option->text();
            indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                        + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
            wraps = qobject_cast<const ui::CommandButton*>(control) != nullptr;
        }
        text.remove(QLatin1Char('&'));
        if (text.isEmpty()) {
            continue;
        }
        const QRect room = control->contentsRect().adjusted(indicator, 0, 0, 0);
        if (!fits(*control, room, text, wraps)) {
            tooWide.append(prefix + QLatin1Char('/') + control->objectName() + QStringLiteral(": ") + text);
        }
    }
}

// The captions and labels of every screen, in one language, that are wider
// than their controls, one a line.
inline QStringList textsTooWide(shell::Program& program)
{
    QStringList tooWide;
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        services::Lesson& lesson = playedToItsEnd(program, entry.id);
        QCoreApplication::processEvents();
        appendTextsTooWide(lesson.window(), entry.id, tooWide);
    }
    return tooWide;
}

// As textsTooWide, over every window of every lesson: its screen, its
// guide (F1) and the windows its screen opens (the two-media chart, the
// elliptic screen's ω charts, the laboratory's modes), each window by its
// objectName.
inline QStringList textsTooWideInEveryWindow(shell::Program& program)
{
    QStringList tooWide = textsTooWide(program);
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        QWidget& screen = program.lesson(entry.id).window();
        program.lesson(entry.id).open();
        for (const char* opener : {"helpAction", "modesAction"}) {
            if (auto* action = screen.findChild<QAction*>(QLatin1String(opener))) {
                action->trigger();
            }
        }
        for (const char* opener : {"chartButton", "omegaChartsButton"}) {
            if (auto* button = screen.findChild<QAbstractButton*>(QLatin1String(opener))) {
                button->click();
            }
        }
        QCoreApplication::processEvents();
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        bool screen = false;
        for (const services::LessonEntry& entry : shell::lessonEntries()) {
            screen = screen || window == &program.lesson(entry.id).window();
        }
        if (!screen && window->isVisible()) {
            appendTextsTooWide(*window, window->objectName(), tooWide);
        }
    }
    return tooWide;
}

} // namespace kymata::test
