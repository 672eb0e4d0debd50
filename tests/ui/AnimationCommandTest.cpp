// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifFrames.h"
#include "RunLesson.h"
#include "TypeNumber.h"

#include "services/AnimationCommand.h"
#include "services/GifColours.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Tests the command that saves a lesson's run as an animated GIF, the pictures it is made from,
// its choice dialog and the window action that starts it. The fixture's services stand in for the
// user: they always return one given choice and the temporary path, record the file name the
// command suggests, and collect every message. The save helper runs the command with those
// services and then pumps the event loop until the file appears or a message explains why it did
// not. Dialog tests instead call the real chooser and drive its modal dialog from a zero-delay
// timer.
class AnimationCommandTest : public ::testing::Test {
protected:
    services::AnimationServices services(std::optional<services::AnimationChoice> choice)
    {
        services::AnimationServices s;
        // The choice is captured by value, so every call returns the same answer, and std::nullopt
        // stands for a cancelled dialog.
        s.chooseAnimation = [choice](QWidget*, const services::RunFrames&) { return choice; };
        s.choosePath = [this](QWidget*, const QString&, const QString& fileName, const QString&) {
            suggested = fileName;
            return path;
        };
        s.report = [this](QWidget*, const QString& text) { messages << text; };
        return s;
    }

    // Runs the command and waits until the file is there or a message said
    // why not.
    void save(const services::AnimationServices& s)
    {
        services::saveLessonAnimation(&lesson.window(), lesson, s);
        QElapsedTimer waited;
        waited.start();
        // The command may finish after it returns, so events are pumped in slices of at most 5 ms;
        // the 20 s limit keeps a stalled save from hanging the test.
        while (!QFileInfo::exists(path) && messages.isEmpty() && waited.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    RunLesson lesson;
    QTemporaryDir folder;
    // The GIF lives inside the temporary folder, which is deleted with the fixture, so no test
    // leaves a file behind.
    QString path = QDir(folder.path()).filePath(QStringLiteral("run.gif"));
    QString suggested;
    QStringList messages;
};

TEST_F(AnimationCommandTest, SavesTheChosenRowsAtTheRunsPaceInTheChosenView)
{
    save(services(services::AnimationChoice{100, 200, 200, services::AnimationView::DrawingAlone}));
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(' ').toStdString();
    EXPECT_EQ(suggested, QStringLiteral("kymata-wave.gif"));
    const GifFrames gif = readGif(path);
    const std::vector<QImage>& frames = gif.frames;
    for (const int delay : gif.delaysMs) {
        EXPECT_EQ(delay, 40);
    }
    // Rows 100 to 200 in 51 frames means one frame every second row, the pace the run shows them
    // at.
    ASSERT_EQ(frames.size(), 51u);
    // The drawing alone: the bead at the last row, no button.
    lesson.holdFrame(200);
    const QImage last = services::lessonPicture(lesson, services::AnimationView::DrawingAlone, 200);
    // A width of 200 gives a height of 125, the drawing's 8 to 5 shape.
    EXPECT_EQ(last.size(), QSize(200, 125));
    // Each comma expression first holds the lesson at a row and then passes the lesson itself, so
    // the palette comes from the pictures at rows 100, 150 and 200.
    const QList<QRgb> palette = services::screenPalette(
        {services::lessonPicture((lesson.holdFrame(100), lesson), services::AnimationView::DrawingAlone, 200),
         services::lessonPicture((lesson.holdFrame(150), lesson), services::AnimationView::DrawingAlone, 200), last});
    // The decoded frame is RGB32, so the expected picture is reduced to the palette and converted
    // the same way before comparing.
    EXPECT_EQ(frames.back(), services::reducedColours(last, palette).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(frames.back().pixel(20, 10), qRgb(240, 240, 240));
}

TEST_F(AnimationCommandTest, WholeScreenShowsTheControls)
{
    const QImage whole = services::lessonPicture(lesson, services::AnimationView::WholeScreen, 400);
    const QImage drawing = services::lessonPicture(lesson, services::AnimationView::DrawingAlone, 400);
    // The top-left area holds the controls only in the whole-screen view, while the band of rows
    // 100 to 199 is the same drawing in both.
    EXPECT_NE(whole.copy(10, 10, 120, 40), drawing.copy(10, 10, 120, 40));
    EXPECT_EQ(whole.copy(0, 100, 400, 100), drawing.copy(0, 100, 400, 100));
}

TEST_F(AnimationCommandTest, NoRunYetIsSaidAndNothingAsked)
{
    lesson.hasRun = false;
    bool asked = false;
    services::AnimationServices s = services(std::nullopt);
    s.chooseAnimation = [&asked](QWidget*, const services::RunFrames&) {
        asked = true;
        return std::optional<services::AnimationChoice>();
    };
    // A null parent is enough here, since the command stops at the missing run before any dialog
    // would need one.
    services::saveLessonAnimation(nullptr, lesson, s);
    EXPECT_FALSE(asked);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Δεν υπάρχει κίνηση για αποθήκευση")));
}

// The dialog: the whole run at first, and "from" after "to" cannot be
// accepted.
TEST_F(AnimationCommandTest, DialogOffersTheWholeRunAndKeepsTheRangeInOrder)
{
    std::optional<services::AnimationChoice> chosen;
    // The chooser blocks in the dialog's own event loop, so this zero-delay timer runs once that
    // dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("animationFrom"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("animationTo"));
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_EQ(from->value(), 0);
        EXPECT_EQ(to->value(), 300);
        from->setValue(250);
        to->setValue(100);
        EXPECT_FALSE(ok->isEnabled());
        from->setValue(51);
        EXPECT_TRUE(ok->isEnabled());
        // Index 1 of the view list is the drawing alone, as the check on the result confirms.
        dialog->findChild<QComboBox*>(QStringLiteral("animationView"))->setCurrentIndex(1);
        ok->click();
    });
    chosen = services::askAnimationChoice(nullptr, *lesson.runFrames());
    ASSERT_TRUE(chosen);
    // A row between two the run shows becomes the nearest one.
    EXPECT_EQ(chosen->fromRow, 52);
    EXPECT_EQ(chosen->toRow, 100);
    // Nothing changes the width, so 800 is what the dialog offers by default.
    EXPECT_EQ(chosen->width, 800);
    EXPECT_EQ(chosen->view, services::AnimationView::DrawingAlone);
}

// Numbers typed into the dialog's boxes of whole numbers, with a point, a
// comma or the keypad's decimal key, and each box left by Tab: the nearest
// whole numbers are the rows and the width the picture is made with.
TEST_F(AnimationCommandTest, DialogRoundsNumbersTypedWithAPointOrAComma)
{
    struct Typing {
        const char* name;
        QChar separator;
        Keys keys;
    };
    for (const Typing& typing :
         {Typing{"point", u'.', Keys::Main}, Typing{"comma", u',', Keys::Main},
          Typing{"keypad point", u'.', Keys::Keypad}, Typing{"keypad comma", u',', Keys::Keypad}}) {
        SCOPED_TRACE(typing.name);
        QTimer::singleShot(0, [&typing] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (const auto& [name, typed] : {std::pair{"animationFrom", "50.4"}, std::pair{"animationTo", "99.6"},
                                              std::pair{"animationWidth", "640.5"}}) {
                auto* box = dialog->findChild<QSpinBox*>(QLatin1String(name));
                box->setFocus(Qt::TabFocusReason);
                box->selectAll();
                // The number is always written with a point and then given the separator under
                // test, so each of the four cases types the same value.
                typeNumber(*box, QString::fromLatin1(typed).replace(u'.', typing.separator), typing.keys);
                QTest::keyClick(box, Qt::Key_Tab);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const std::optional<services::AnimationChoice> chosen =
            services::askAnimationChoice(nullptr, *lesson.runFrames());
        ASSERT_TRUE(chosen);
        // 50.4 rounds to 50, 99.6 to 100 and 640.5 up to 641; rows 50 and 100 are already rows the
        // run shows, so they stay.
        EXPECT_EQ(chosen->fromRow, 50);
        EXPECT_EQ(chosen->toRow, 100);
        EXPECT_EQ(chosen->width, 641);
    }
}

TEST_F(AnimationCommandTest, CommandIsOnTheWindowsKeys)
{
    services::installAnimationCommand(lesson.window(), lesson, services(std::nullopt));
    auto* action = lesson.window().findChild<QAction*>(QStringLiteral("saveAnimationAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Αποθήκευση κίνησης…"));
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    // The action must belong to the window itself, not only exist as a child, for its shortcut to
    // work there.
    EXPECT_TRUE(lesson.window().actions().contains(action));
}

} // namespace
