// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Lessons.h"
#include "Locales.h"
#include "shell/CommandLine.h"
#include "shell/Program.h"
#include "ui/Language.h"
#include "ui/Timer.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

// Every lesson the program registers, as a test parameter.
std::vector<std::string> lessonIds()
{
    // The ids keep the order of lessonEntries, and INSTANTIATE_TEST_SUITE_P at the end makes one
    // test instance for each.
    std::vector<std::string> ids;
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        ids.push_back(entry.id.toStdString());
    }
    return ids;
}

// The value at the top of a setting's range (its last choice).
services::SettingValue highest(const services::SettingSpec& spec)
{
    // A whole range gives its maximum, a decimal range its maximum, and anything else is read as a
    // Choice.
    if (const auto* whole = std::get_if<services::WholeRange>(&spec.domain)) {
        return whole->maximum;
    }
    if (const auto* decimal = std::get_if<services::DecimalRange>(&spec.domain)) {
        return decimal->maximum;
    }
    // std::get throws if the domain is none of the three kinds, and last() needs at least one
    // name.
    return std::get<services::Choice>(spec.domain).names.last();
}

QString fileText(const QString& path)
{
    QFile file(path);
    // A file that can't be opened gives an empty string, the same as an empty file, so the
    // callers' isEmpty checks catch both.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The manual pages' sources, English and Greek.
const QStringList manualPages{QStringLiteral(KYMATA_SOURCE_DIR "/man/kymata.1.in"),
                              QStringLiteral(KYMATA_SOURCE_DIR "/man/el/kymata.1.in")};

bool anyTimerTicks(QWidget& window)
{
    // Every ui::Timer under the window is checked, and the first one ticking gives true; a window
    // with no timers gives false.
    for (const ui::Timer* timer : window.findChildren<ui::Timer*>()) {
        if (timer->isTicking()) {
            return true;
        }
    }
    return false;
}

class LessonTest : public ::testing::TestWithParam<std::string> {
protected:
    const services::LessonEntry& entry() const { return *shell::findLesson(entries, id()); }
    QString id() const { return QString::fromStdString(GetParam()); }
    services::Lesson& lesson() { return program.lesson(id()); }

    // Each test gets its own entries and program, so no lesson state carries over between
    // instances.
    std::vector<services::LessonEntry> entries = shell::lessonEntries();
    // The program's reports are dropped, so these tests check results and not messages.
    shell::Program program{[](QWidget*, const QString&) {}};
};

TEST_P(LessonTest, IsMadeOnceAndOpenedByItsId)
{
    services::Lesson& made = lesson();
    // Asking again gives the same object, so the lesson is made once and cached by its id.
    EXPECT_EQ(&program.lesson(id()), &made);
    program.openLesson(id());
    EXPECT_TRUE(made.window().isVisible());
}

TEST_P(LessonTest, ItsSettingsAreItsSpecsAndTakeTheTopOfEveryRange)
{
    lesson().open();
    services::Settings top;
    for (const services::SettingSpec& spec : entry().settingSpecs) {
        ASSERT_TRUE(lesson().settings().contains(spec.name)) << spec.name.toStdString();
        // index() compares variant alternatives, so each setting must hold the same kind of value
        // as its spec's domain.
        EXPECT_EQ(lesson().settings().at(spec.name).index(), highest(spec).index()) << spec.name.toStdString();
        top.insert_or_assign(spec.name, highest(spec));
    }
    // Together with the check that each name is present, an equal size means the lesson has no
    // settings beyond its specs.
    EXPECT_EQ(lesson().settings().size(), entry().settingSpecs.size());

    // Every setting at the top of its range must be taken unchanged.
    lesson().applySettings(top);

    EXPECT_EQ(lesson().settings(), top);
}

TEST_P(LessonTest, ARunIsHeldAtAFrameAndPlayedToItsEnd)
{
    lesson().open();
    services::LessonWithRun* run = services::runOf(lesson());
    // A lesson without a run gives nullptr and passes with nothing to check.
    if (run == nullptr) {
        return;
    }
    lesson().startRun();
    const std::optional<services::RunFrames> frames = run->runFrames();
    ASSERT_TRUE(frames.has_value());
    EXPECT_GT(frames->rows.last, frames->rows.first);
    EXPECT_GT(frames->periodMs, 0);

    // The frame is held ten steps past the first row, and holding it must stop every timer.
    run->holdFrame(frames->rows.first + 10 * frames->rows.step);
    EXPECT_FALSE(anyTimerTicks(lesson().window()));
    const QImage held = lesson().saveOffer().picture();
    run->playToEnd();
    // Playing to the end must change the picture from the held frame, and the run's data must not
    // be empty.
    EXPECT_NE(lesson().saveOffer().picture(), held);
    EXPECT_FALSE(lesson().saveOffer().data().isEmpty());
}

TEST_P(LessonTest, TheCommandLineTakesTheEndsOfEveryRangeAndNothingBeyond)
{
    // A lesson left off the command line must make export fail.
    if (!entry().onCommandLine) {
        EXPECT_EQ(shell::readCommandLine({"kymata", "export", id(), "--png", "a.png"}).action,
                  shell::CommandLineOutcome::Action::Fail);
        return;
    }
    for (const services::SettingSpec& spec : entry().settingSpecs) {
        const auto* whole = std::get_if<services::WholeRange>(&spec.domain);
        if (whole == nullptr) {
            continue;
        }
        // Both ends and one past each are tried: for a range of 1 to 200, the values 1 and 200
        // export, while 0 and 201 fail.
        for (const int value : {whole->minimum, whole->maximum, whole->minimum - 1, whole->maximum + 1}) {
            const shell::CommandLineOutcome outcome = shell::readCommandLine(
                {"kymata", "export", id(), "--" + spec.name, QString::number(value), "--csv", "a.csv"});
            const bool inRange = whole->contains(value);
            EXPECT_EQ(outcome.action == shell::CommandLineOutcome::Action::Export, inRange)
                << spec.name.toStdString() << " " << value;
            if (inRange) {
                // An accepted value is stored as an int, equal to the one given.
                EXPECT_EQ(outcome.request.settings.at(spec.name), services::SettingValue(value));
            }
        }
    }
}

// A command line is the same on every desktop: a decimal number is written
// with a point ("--density 0.01"), whatever LC_NUMERIC says, and a comma is
// refused with the line that says so, never read as another number.
TEST_P(LessonTest, TheCommandLineReadsDecimalPointsOnEveryDesktop)
{
    if (!entry().onCommandLine) {
        return;
    }
    for (const bool greek : {false, true}) {
        // Both locales are installed for the run, and the Greek one writes decimals with a comma.
        const Desktop desktop(greek ? QLocale(QLocale::Greek, QLocale::Greece) : QLocale::c(),
                              greek ? greekLocaleName : "C.UTF-8");
        ASSERT_TRUE(desktop.installed());
        for (const services::SettingSpec& spec : entry().settingSpecs) {
            const auto* decimal = std::get_if<services::DecimalRange>(&spec.domain);
            if (decimal == nullptr) {
                continue;
            }
            for (const double value : {decimal->minimum, decimal->maximum}) {
                // The value is written with the spec's decimals: 0.01 with 2 decimals gives
                // "0.01", and the comma form is "0,01".
                const QString point = QString::number(value, 'f', decimal->decimals);
                const QString comma = QString(point).replace(QLatin1Char('.'), QLatin1Char(','));
                SCOPED_TRACE(spec.name.toStdString() + " " + point.toStdString() + (greek ? ", Greek" : ", plain"));
                const shell::CommandLineOutcome read =
                    shell::readCommandLine({"kymata", "export", id(), "--" + spec.name, point, "--csv", "a.csv"});
                ASSERT_EQ(read.action, shell::CommandLineOutcome::Action::Export);
                EXPECT_DOUBLE_EQ(std::get<double>(read.request.settings.at(spec.name)), value);
                // A value written without a point has an identical comma form, so there is nothing
                // to refuse.
                if (comma != point) {
                    EXPECT_EQ(
                        shell::readCommandLine({"kymata", "export", id(), "--" + spec.name, comma, "--csv", "a.csv"})
                            .action,
                        shell::CommandLineOutcome::Action::Fail);
                }
            }
        }
    }
}

// Every screen's guide (F1), in every language the program speaks, is there
// and readable by a screen reader: its language declared, a title, one
// first-level heading and sections under it, every picture with a text.
TEST_P(LessonTest, HasAnAccessibleGuidePageInEveryLanguage)
{
    // The first pattern matches each img tag, and the second needs a non-empty alt attribute
    // inside it.
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
    static const QRegularExpression alt(QStringLiteral("\\balt=\"[^\"]+\""));
    for (const QString& language : ui::availableLanguages()) {
        // The guide is read from the resource tree at ":/help/<language>/<id>.html".
        const QString page = QStringLiteral("help/%1/%2.html").arg(language, id());
        SCOPED_TRACE(page.toStdString());
        const QString text = fileText(QStringLiteral(":/") + page);
        ASSERT_FALSE(text.isEmpty()) << "no " << page.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
        EXPECT_EQ(text.count(QStringLiteral("<h1>")), 1);
        EXPECT_GE(text.count(QStringLiteral("<h2>")), 3);
        for (auto match = image.globalMatch(text); match.hasNext();) {
            EXPECT_TRUE(alt.match(match.next().captured()).hasMatch());
        }
    }
}

// Both manual pages name the screen among those --screen opens, and a
// screen of `kymata export` has its section of settings under EXPORT.
TEST_P(LessonTest, EveryManualPageHasItsEntries)
{
    for (const QString& path : manualPages) {
        SCOPED_TRACE(path.toStdString());
        const QString page = fileText(path);
        ASSERT_FALSE(page.isEmpty());
        // The text runs from the troff lines of the --screen option to the next .TP, which ends
        // that option's paragraph.
        const qsizetype screenOption = page.indexOf(QStringLiteral("\n.BI \\-\\-screen \" SCREEN\"\n"));
        ASSERT_GE(screenOption, 0);
        const qsizetype nextOption = page.indexOf(QStringLiteral("\n.TP\n"), screenOption + 1);
        const QString screens = page.mid(screenOption, nextOption + 1 - screenOption);
        // The id must stand on its own .B or .BR line, optionally followed by " ." or " ,".
        EXPECT_TRUE(screens.contains(QRegularExpression(QStringLiteral("\n\\.BR? %1( [.,])?\n").arg(id()))))
            << "--screen does not name " << id().toStdString();
        // The export section is a ".B id" line, one more line, then ".RS", and it must exist
        // exactly when the lesson is on the command line.
        const QString section = QStringLiteral("\n.B %1\n[^\n]+\n\\.RS\n").arg(id());
        EXPECT_EQ(page.contains(QRegularExpression(section)), entry().onCommandLine)
            << "the section of " << id().toStdString() << " under EXPORT";
    }
}

// The desktop entry starts the program on the screen from its launcher's
// menu, in both languages.
TEST_P(LessonTest, HasItsDesktopAction)
{
    const QString desktop = fileText(QStringLiteral(KYMATA_SOURCE_DIR "/packaging/kymata.desktop"));
    // MultilineOption lets ^ and $ match each line, so the Actions= line is found anywhere in the
    // file.
    const QRegularExpressionMatch actions =
        QRegularExpression(QStringLiteral("^Actions=(.*);$"), QRegularExpression::MultilineOption).match(desktop);
    ASSERT_TRUE(actions.hasMatch());
    EXPECT_TRUE(actions.captured(1).split(QLatin1Char(';')).contains(id()));
    // The action group must list Name, Name[en] and the Exec line in this order, with the id in
    // both the header and the command.
    const QString action = QStringLiteral("\\[Desktop Action %1\\]\nName=[^\n]+\nName\\[en\\]=[^\n]+\nExec=kymata "
                                          "--screen %1\n")
                               .arg(id());
    EXPECT_TRUE(desktop.contains(QRegularExpression(action))) << desktop.toStdString();
}

// Each instance is named by its lesson id, so GoogleTest's naming rule limits ids to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonTest, ::testing::ValuesIn(lessonIds()),
                         [](const auto& info) { return info.param; });

} // namespace
