// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EveryLesson.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/CommandButton.h"

#include <QAbstractButton>
#include <QCoreApplication>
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

// The captions and labels of every screen, in one language, that are wider
// than their controls, one a line.
inline QStringList textsTooWide(shell::Program& program)
{
    QStringList tooWide;
    for (const ui::LessonEntry& entry : shell::lessonEntries()) {
        ui::Lesson& lesson = playedToItsEnd(program, entry.id);
        QCoreApplication::processEvents();
        for (const QWidget* control : lesson.window().findChildren<QWidget*>()) {
            if (!control->isVisible()) {
                continue;
            }
            QString text;
            bool wraps = false;
            int indicator = 0;
            if (const auto* label = qobject_cast<const QLabel*>(control);
                label != nullptr && label->pixmap().isNull()) {
                // A rich text is measured as the words it shows, without its tags.
                text = label->textFormat() == Qt::RichText
                           ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                           : label->text();
                wraps = label->wordWrap();
            } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
                text = option->text();
                indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                            + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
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
                tooWide.append(entry.id + QLatin1Char('/') + control->objectName() + QStringLiteral(": ") + text);
            }
        }
    }
    return tooWide;
}

} // namespace kymata::test
