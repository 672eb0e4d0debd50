// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/CommandButton.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whether the text of a caption or label fits the room of its control: one
// line across its width, or for a control that wraps its text, the lines
// within its width and height.
bool fits(const QWidget& control, QRect room, const QString& text, bool wraps)
{
    if (wraps) {
        const QRect needed = control.fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    return control.fontMetrics().horizontalAdvance(text) <= room.width();
}

// The captions and labels of every screen, in one language, that are wider
// than their controls, one a line.
QStringList textsTooWide(shell::Program& program)
{
    QStringList tooWide;
    for (const ui::LessonEntry& entry : shell::lessonEntries()) {
        ui::Lesson& lesson = program.lesson(entry.id);
        lesson.open();
        lesson.startRun();
        lesson.playToEnd();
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

class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { ui::chooseLanguage(ui::sourceLanguage); }
};

// In each translation, after a run of every screen, no caption or label is
// wider than its control. (The Greek texts and their places are the
// screens' own as they were designed, and stay so even where one runs over:
// "Πλάτος πρώτου παλμού =" is wider than its label.)
TEST_P(TextFit, NoCaptionOrLabelIsWiderThanItsControl)
{
    ASSERT_TRUE(ui::chooseLanguage(QString::fromLatin1(GetParam())));
    shell::Program program([](QWidget*, const QString&) {},
                           [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    program.start();
    const QStringList tooWide = textsTooWide(program);
    EXPECT_TRUE(tooWide.isEmpty()) << tooWide.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, TextFit, ::testing::Values("en"));

} // namespace
