// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/LessonCommands.h"
#include "services/LessonFile.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/TwoMediaScreen.h"
#include "wave/WaveScreen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// For each setting a value other than the one given: the lowest, or the
// other choice.
services::Settings otherThan(const std::vector<services::SettingSpec>& specs, const services::Settings& settings)
{
    // Each spec adds one entry, so the result holds exactly the specs' names, each with a value
    // picked from the spec's own domain and not from the given settings.
    services::Settings other;
    for (const services::SettingSpec& spec : specs) {
        const services::SettingValue& now = settings.at(spec.name);
        if (const auto* range = std::get_if<services::WholeRange>(&spec.domain)) {
            // A whole number at its minimum flips to the maximum, and any other value flips to the
            // minimum. For example, with a range of 1 to 200, a value of 36 gives 1 and a value of
            // 1 gives 200, so the result differs whenever minimum < maximum.
            other.emplace(spec.name, std::get<int>(now) == range->minimum ? range->maximum : range->minimum);
        } else if (const auto* decimal = std::get_if<services::DecimalRange>(&spec.domain)) {
            // The test against the minimum is exact, so a decimal only near the minimum still maps
            // to the minimum and differs from the given value.
            other.emplace(spec.name, std::get<double>(now) == decimal->minimum ? decimal->maximum : decimal->minimum);
        } else {
            // A choice needs at least two names for this to give another value.
            const QStringList& names = std::get<services::Choice>(spec.domain).names;
            // The first name flips to the second, and any other name flips to the first. A name
            // absent from the list has indexOf of -1, so it also gets the first name.
            other.emplace(spec.name, names.at(names.indexOf(std::get<QString>(now)) == 0 ? 1 : 0));
        }
    }
    return other;
}

// Lesson files on the program's own screens, through their lessons.
class LessonFilesTest : public ::testing::Test {
protected:
    // Files go into the temporary folder, which QTemporaryDir removes with the fixture, so the
    // tests leave nothing behind.
    QString pathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // "Αποθήκευση μαθήματος…" of the lesson of that id, into `name`.
    QString save(const QString& id, const QString& name)
    {
        // The id must be registered, since findLesson's result is dereferenced below without a
        // check.
        services::Lesson& lesson = program.lesson(id);
        services::LessonServices services;
        // The save dialog is replaced by a callback that answers with the fixed path, so no dialog
        // opens and the test needs no input.
        services.chooseSavePath = [&](QWidget*, const QString&, const QString&, const QString&) {
            return pathOf(name);
        };
        // Reports go into messages, where the tests check for failures instead of seeing a box.
        services.report = [this](QWidget*, const QString& text) { messages.append(text); };
        services::saveLesson(&lesson.window(), {*shell::findLesson(entries, id), lesson}, services);
        // The path comes back whether or not the save worked, and a failure shows only in
        // messages.
        return pathOf(name);
    }

    QTemporaryDir folder;
    QStringList messages;
    // Members are built in declaration order, so folder, messages and entries exist before
    // program, whose report callback appends to messages.
    const std::vector<services::LessonEntry> entries = shell::lessonEntries();
    shell::Program program{[this](QWidget*, const QString& text) { messages.append(text); }};
};

// Each registered screen's settings come back as they were saved, and its
// run is not started by the opening.
TEST_F(LessonFilesTest, EveryScreensSettingsComeBackAndNoRunStarts)
{
    // Settings between the ends of their ranges; a screen not named here
    // saves its own.
    const std::map<QString, services::Settings> chosen{
        {"wave", {{"end", QStringLiteral("free")}}},
        {"twomedia", {{"c1", 36}, {"c2", 196}, {"height", 70}, {"width", 15}, {"end", QStringLiteral("free")}}},
        {"elliptic", {{"omega", 1.9}}},
    };
    for (const services::LessonEntry& entry : entries) {
        const QString& id = entry.id;
        // Settings are chosen first so that otherThan can move each one away from its saved value.
        services::Lesson& lesson = program.lesson(id);
        if (const auto settings = chosen.find(id); settings != chosen.end()) {
            lesson.applySettings(settings->second);
        }
        // The snapshot is taken after the chosen settings, and the test expects the file to
        // restore exactly these values.
        const services::Settings saved = lesson.settings();
        const QString path = save(id, id + QStringLiteral(".kymata"));
        // Other settings on the screen, then the file opened.
        lesson.applySettings(otherThan(entry.settingSpecs, saved));
        // A screen with no settings compares equal to its empty snapshot, so it is skipped here.
        if (!saved.empty()) {
            EXPECT_NE(lesson.settings(), saved) << id.toStdString();
        }
        // The assertion stops at the first file that won't open and prints every report gathered
        // so far.
        ASSERT_TRUE(program.openLessonFile(path)) << messages.join(' ').toStdString();
        EXPECT_EQ(lesson.settings(), saved) << id.toStdString();
        // Opening a lesson file shows its screen's window.
        EXPECT_TRUE(lesson.window().isVisible()) << id.toStdString();
    }
    // No reports means every save and every open worked silently.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    // Opening restores the settings but leaves each run's playback stopped.
    EXPECT_FALSE(screenOf<wave::WaveScreen>(program, "wave").runPlayback().isPlaying());
    EXPECT_FALSE(screenOf<twomedia::TwoMediaScreen>(program, "twomedia").pulsePlayback().isPlaying());
}

// A saved file edited by hand to a bad value: a Greek message that names
// it, and the screen as it was.
TEST_F(LessonFilesTest, HandEditedBadValueChangesNothing)
{
    services::Lesson& twoMedia = program.lesson(QStringLiteral("twomedia"));
    twoMedia.applySettings({{"c1", 36}, {"c2", 196}});
    const QString path = save(QStringLiteral("twomedia"), QStringLiteral("edited.kymata"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject lesson = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // QJsonObject is a value, so the edited settings must be inserted back into the lesson object
    // before writing.
    QJsonObject settings = lesson.value("settings").toObject();
    // The value 900 lies outside the range that the expected message names.
    settings.insert("c2", 900);
    lesson.insert("settings", settings);
    // Truncate drops the old text, so no bytes of the longer first version trail the new JSON.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(lesson).toJson());
    file.close();

    // These values differ from the file's, so comparing them with before shows that nothing was
    // applied, not even the valid c1.
    twoMedia.applySettings({{"c1", 120}, {"c2", 40}});
    const services::Settings before = twoMedia.settings();
    const bool wasVisible = twoMedia.window().isVisible();
    EXPECT_FALSE(program.openLessonFile(path));
    // Exactly one report comes out, with no second message for the same failure.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), QStringLiteral("Το μάθημα «edited.kymata» δεν άνοιξε. Η ρύθμιση «c2» έχει την τιμή "
                                               "900, εκτός ορίων: επιτρέπονται οι ακέραιοι από 1 έως 200. Η οθόνη "
                                               "έμεινε όπως ήταν."));
    EXPECT_EQ(twoMedia.settings(), before);
    EXPECT_EQ(twoMedia.window().isVisible(), wasVisible);
}

// The examples that the package installs open on their screens with the
// settings they hold; the light-to-heavy one reflects at about -0.4.
TEST_F(LessonFilesTest, ExampleLessonsOpen)
{
    // KYMATA_SOURCE_DIR is given by the build, so the test reads the examples from the source
    // tree.
    const QDir examples(QStringLiteral(KYMATA_SOURCE_DIR "/examples"));
    const QStringList files = examples.entryList({QStringLiteral("*.kymata")}, QDir::Files);
    // At least four examples must exist, so an empty or moved folder can't pass by looping over
    // nothing.
    ASSERT_GE(files.size(), 4);
    for (const QString& name : files) {
        QFile file(examples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is parsed here on its own, to compare its stored values with what the screen
        // took.
        const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
        ASSERT_TRUE(program.openLessonFile(examples.filePath(name))) << messages.join(' ').toStdString();
        // The file's "screen" field names the lesson whose settings are checked.
        const services::Settings settings = program.lesson(stored.value("screen").toString()).settings();
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            const QJsonValue value = stored.value("settings").toObject().value(it->first);
            // Each value is compared as its variant alternative: a string, a whole number or a
            // decimal.
            if (const auto* text = std::get_if<QString>(&it->second)) {
                EXPECT_EQ(*text, value.toString()) << name.toStdString();
            } else if (const auto* whole = std::get_if<int>(&it->second)) {
                EXPECT_EQ(*whole, value.toInt()) << name.toStdString();
            } else {
                EXPECT_DOUBLE_EQ(std::get<double>(it->second), value.toDouble()) << name.toStdString();
            }
        }
    }
    // The light-to-heavy example reflects at about -0.4 by the screen's own
    // numerics, and the heavy-to-light one upright.
    for (const auto& [name, ratio] : {std::pair{"light-to-heavy.kymata", -0.4}, {"heavy-to-light.kymata", 0.4}}) {
        ASSERT_TRUE(program.openLessonFile(examples.filePath(QString::fromLatin1(name))));
        const services::Settings twoMedia = program.lesson("twomedia").settings();
        namespace tm = kymata::twomedia;
        // The scroll values c1 and c2 become speeds, and the screen's own reflectionRatio must
        // give ±0.4 within 0.005.
        EXPECT_NEAR(tm::reflectionRatio(tm::speedFromScroll(std::get<int>(twoMedia.at("c1"))),
                                        tm::speedFromScroll(std::get<int>(twoMedia.at("c2")))),
                    ratio, 0.005)
            << name;
    }
}

// Each of the four screens has the save and open lesson actions with fixed shortcuts, and only
// wave and twomedia offer saveAnimationAction.
TEST_F(LessonFilesTest, EveryScreenHasTheLessonCommandsAndScreensWithARunTheAnimation)
{
    for (const char* id : {"wave", "twomedia", "elliptic", "intro"}) {
        QWidget& window = program.lesson(QString::fromLatin1(id)).window();
        // findChild searches the window's children by object name and gives nullptr when none
        // matches.
        const auto action = [&window](const char* name) {
            return window.findChild<QAction*>(QString::fromLatin1(name));
        };
        // The assertion comes before dereferencing for the shortcut, so a missing action stops the
        // loop instead of crashing.
        ASSERT_NE(action("saveLessonAction"), nullptr) << id;
        EXPECT_EQ(action("saveLessonAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        ASSERT_NE(action("openLessonAction"), nullptr) << id;
        EXPECT_EQ(action("openLessonAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        const bool hasRun = QByteArray(id) == "wave" || QByteArray(id) == "twomedia";
        EXPECT_EQ(action("saveAnimationAction") != nullptr, hasRun) << id;
    }
}

} // namespace
