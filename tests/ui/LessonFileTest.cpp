// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeLesson.h"

#include "services/LessonCommands.h"
#include "services/LessonFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the setting specs for a screen id when a file is read. "twomedia" has FakeLesson's default
// specs and "intro" has none. Any other id gives nullopt, which the reader reports as a screen the
// program does not have.
services::SettingSpecsOf specsOfFake()
{
    return [](const QString& screen) -> std::optional<std::vector<services::SettingSpec>> {
        if (screen == QLatin1String("twomedia")) {
            return FakeLesson::defaultSpecs();
        }
        if (screen == QLatin1String("intro")) {
            return std::vector<services::SettingSpec>{};
        }
        return std::nullopt;
    };
}

TEST(LessonFile, SettingsComeBackAsWritten)
{
    // One setting of each kind: a whole number, a choice and a decimal, each held as a variant
    // value of Settings.
    const services::Settings written{
        {QStringLiteral("c1"), 7}, {QStringLiteral("end"), QStringLiteral("free")}, {QStringLiteral("omega"), 1.7}};
    // The bytes hold the screen, a version key and the settings as laid out by the specs. Reading
    // them against the same specs must give back an equal map.
    const QByteArray bytes = services::lessonFileBytes(QStringLiteral("twomedia"), FakeLesson::defaultSpecs(), written);
    const services::LessonFileReading reading = services::readLessonBytes(bytes, specsOfFake());
    ASSERT_TRUE(reading.content) << reading.problem.toStdString();
    EXPECT_EQ(reading.content->screen, QStringLiteral("twomedia"));
    EXPECT_EQ(reading.content->settings, written);
    // The JSON is checked as text: version 1, and the decimal written as 1.7 with no trailing
    // digits.
    EXPECT_TRUE(bytes.contains("\"version\": 1"));
    EXPECT_TRUE(bytes.contains("\"omega\": 1.7"));

    // A screen with no specs is written and read back with an empty settings map.
    const services::LessonFileReading intro =
        services::readLessonBytes(services::lessonFileBytes(QStringLiteral("intro"), {}, {}), specsOfFake());
    ASSERT_TRUE(intro.content);
    EXPECT_TRUE(intro.content->settings.empty());
}

// One malformed file. The name becomes the gtest case name and must be a unique identifier, and
// the json is the file's raw bytes.
struct BadFile {
    const char* name;
    const char* json;
    const char* problem; // a part of the Greek message that names it
};

class BadLessonFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadLessonFile, IsRefusedWithAMessageNamingTheProblem)
{
    const BadFile& bad = GetParam();
    // The bytes are read directly, with no file, so only the parsing and checking of content are
    // tested here.
    const services::LessonFileReading reading = services::readLessonBytes(QByteArray(bad.json), specsOfFake());
    EXPECT_FALSE(reading.content);
    EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(bad.problem))) << reading.problem.toStdString();
}

// Builds the settings member of a twomedia file by pasting literals together. Each argument must
// itself be a string literal holding JSON, such as "5" or "\"free\"".
#define SETTINGS(c1, end, omega) "\"settings\": {\"c1\": " c1 ", \"end\": " end ", \"omega\": " omega "}"

// Each case breaks one thing in an otherwise valid file, so its message names that one problem.
// The messages give the limits: c1 is a whole number from 1 to 200, end is "fixed" or "free", and
// omega runs from 1.00 to 1.99 with at most two decimals, so 1.555 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLessonFile,
    ::testing::Values(
        BadFile{"NotJson", "{\"version\": 1, \"screen\": ", "δεν είναι έγκυρο JSON: το λάθος είναι στον χαρακτήρα"},
        BadFile{"Empty", "", "δεν είναι έγκυρο JSON"}, BadFile{"JsonButNoObject", "[1, 2]", "όχι ένα αντικείμενο"},
        BadFile{"NewerVersion", "{\"version\": 2, \"screen\": \"twomedia\", " SETTINGS("5", "\"free\"", "1.7") "}",
                "μορφής 2, γραμμένο από νεότερη έκδοση"},
        BadFile{"VersionNotANumber",
                "{\"version\": \"one\", \"screen\": \"twomedia\", " SETTINGS("5", "\"free\"", "1.7") "}",
                "«version» έχει την τιμή «one»"},
        BadFile{"MissingVersion", "{\"screen\": \"twomedia\", " SETTINGS("5", "\"free\"", "1.7") "}",
                "Λείπει το κλειδί «version»"},
        BadFile{"MissingScreen", "{\"version\": 1, " SETTINGS("5", "\"free\"", "1.7") "}", "Λείπει το κλειδί «screen»"},
        BadFile{"MissingSettings", "{\"version\": 1, \"screen\": \"twomedia\"}", "Λείπει το κλειδί «settings»"},
        BadFile{"MissingSetting",
                "{\"version\": 1, \"screen\": \"twomedia\", \"settings\": {\"c1\": 5, \"omega\": 1.7}}",
                "Λείπει η ρύθμιση «end» της οθόνης «twomedia»"},
        BadFile{"UnknownScreen", "{\"version\": 1, \"screen\": \"waves\", \"settings\": {}}", "δεν έχει οθόνη «waves»"},
        BadFile{"SettingsNotAnObject", "{\"version\": 1, \"screen\": \"twomedia\", \"settings\": 3}",
                "«settings» έχει 3 αντί για ένα αντικείμενο"},
        BadFile{"UnknownSetting",
                "{\"version\": 1, \"screen\": \"twomedia\", \"settings\": {\"c1\": 5, \"end\": \"free\", "
                "\"omega\": 1.7, \"c3\": 1}}",
                "δεν έχει ρύθμιση «c3»"},
        BadFile{"WholeAboveItsRange",
                "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("500", "\"free\"", "1.7") "}",
                "«c1» έχει την τιμή 500, εκτός ορίων: επιτρέπονται οι ακέραιοι από 1 έως 200"},
        BadFile{"WholeBelowItsRange",
                "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("0", "\"free\"", "1.7") "}",
                "«c1» έχει την τιμή 0, εκτός ορίων"},
        BadFile{"WholeWithAFraction",
                "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("2.5", "\"free\"", "1.7") "}",
                "«c1» έχει την τιμή 2.5, που δεν είναι ακέραιος αριθμός"},
        BadFile{"WholeAsText", "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("\"5\"", "\"free\"", "1.7") "}",
                "«c1» έχει την τιμή «5», που δεν είναι ακέραιος αριθμός"},
        BadFile{"ChoiceNotOffered", "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("5", "\"loose\"", "1.7") "}",
                "«end» έχει την τιμή «loose»· επιτρέπονται μόνο οι τιμές «fixed», «free»"},
        BadFile{"DecimalAboveItsRange",
                "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("5", "\"free\"", "2.5") "}",
                "«omega» έχει την τιμή 2.5, εκτός ορίων: επιτρέπονται οι αριθμοί από 1.00 έως 1.99"},
        BadFile{"DecimalTooFine", "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("5", "\"free\"", "1.555") "}",
                "«omega» έχει την τιμή 1.555, με περισσότερα δεκαδικά"},
        BadFile{"DecimalAsText", "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("5", "\"free\"", "\"1.7\"") "}",
                "«omega» έχει την τιμή «1.7», που δεν είναι αριθμός"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Files on disk, through the lesson commands: a good one sets the screen
// it names and brings it to the front without starting its run; a bad one
// is reported by its name and changes no screen.
class LessonOpening : public ::testing::Test {
protected:
    // Writes the bytes into the temporary folder and returns the full path. A failed open is a
    // non-fatal expectation, and the later opening of the path reports the problem.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    bool open(const QString& path)
    {
        // Opens with no parent widget and a lookup over the two fake lessons. Every report is
        // collected in messages instead of being shown.
        return services::openLesson(nullptr, path, lookup, [this](QWidget*, const QString& text) { messages << text; });
    }

    QTemporaryDir folder;
    FakeLesson twoMedia{QStringLiteral("twomedia")};
    // A second lesson, wave, with one choice setting. Its counters show that only the lesson a
    // file names is touched.
    FakeLesson wave{QStringLiteral("wave"),
                    {{QStringLiteral("end"), QStringLiteral("fixed|free"), services::CodeText{"FakeLesson", "end"},
                      services::Choice{{QStringLiteral("fixed"), QStringLiteral("free")}}}}};
    // Maps a lesson id to that fake lesson's found lesson, or to nullopt for any other id.
    services::LessonLookup lookup = [this](const QString& id) -> std::optional<services::FoundLesson> {
        if (id == twoMedia.entry.id) {
            return twoMedia.found();
        }
        return id == wave.entry.id ? std::optional(wave.found()) : std::nullopt;
    };
    QStringList messages;
};

TEST_F(LessonOpening, GoodFileSetsItsScreenAndStartsNothing)
{
    const QByteArray bytes = services::lessonFileBytes(
        QStringLiteral("twomedia"), FakeLesson::defaultSpecs(),
        {{QStringLiteral("c1"), 30}, {QStringLiteral("end"), QStringLiteral("free")}, {QStringLiteral("omega"), 1.25}});
    ASSERT_TRUE(open(write(QStringLiteral("good.kymata"), bytes)));
    EXPECT_TRUE(messages.isEmpty());
    // The settings are applied once and the screen is brought to the front once, but its run is
    // never started.
    EXPECT_EQ(twoMedia.applied, 1);
    EXPECT_EQ(twoMedia.opened, 1);
    EXPECT_EQ(twoMedia.started, 0);
    // std::get throws if a value came back as another kind, so these checks also show that c1 is
    // read as int and omega as double.
    EXPECT_EQ(std::get<int>(twoMedia.current.at(QStringLiteral("c1"))), 30);
    EXPECT_EQ(std::get<double>(twoMedia.current.at(QStringLiteral("omega"))), 1.25);
    EXPECT_EQ(wave.applied + wave.opened, 0);
}

TEST_F(LessonOpening, SavedLessonOpensToTheSameSettings)
{
    twoMedia.current = {
        {QStringLiteral("c1"), 150}, {QStringLiteral("end"), QStringLiteral("free")}, {QStringLiteral("omega"), 1.9}};
    const QString path = QDir(folder.path()).filePath(QStringLiteral("saved.kymata"));
    services::LessonServices services;
    // Instead of a save dialog, a callback checks the proposed file name "kymata-<screen>.kymata"
    // and answers with the chosen path.
    services.chooseSavePath = [&path](QWidget*, const QString&, const QString& fileName, const QString&) {
        EXPECT_EQ(fileName, QStringLiteral("kymata-twomedia.kymata"));
        return path;
    };
    services.report = [this](QWidget*, const QString& text) { messages << text; };
    services::saveLesson(nullptr, twoMedia.found(), services);
    const services::Settings saved = twoMedia.current;
    // Another lesson's defaults replace the settings, so the opening below can be seen to bring
    // the saved ones back.
    twoMedia.current = FakeLesson(QStringLiteral("other")).current;
    ASSERT_TRUE(open(path));
    EXPECT_EQ(twoMedia.current, saved);
}

TEST_F(LessonOpening, BadFilesChangeNoScreen)
{
    const QByteArray outOfRange = "{\"version\": 1, \"screen\": \"twomedia\", " SETTINGS("500", "\"free\"", "1.7") "}";
    // lessonFileByteLimit spaces followed by "{}" are just over the limit. The text would be valid
    // JSON, so only its size can refuse it.
    const QByteArray tooLarge = QByteArray(services::lessonFileByteLimit, ' ') + "{}";
    struct Case {
        QString path;
        QString problem;
    };
    // A missing file and a folder path both count as a file that does not exist.
    const std::vector<Case> cases{
        {write(QStringLiteral("range.kymata"), outOfRange), QStringLiteral("εκτός ορίων")},
        {write(QStringLiteral("large.kymata"), tooLarge), QStringLiteral("μεγαλύτερο από 1 MB")},
        {write(QStringLiteral("words.kymata"), "kymata lesson"), QStringLiteral("δεν είναι έγκυρο JSON")},
        {QDir(folder.path()).filePath(QStringLiteral("gone.kymata")), QStringLiteral("δεν υπάρχει")},
        {folder.path(), QStringLiteral("δεν υπάρχει")},
    };
    // Each bad path must give exactly one message. It names the problem and the file's name
    // between «», and it ends with the note that the screen stayed as it was.
    for (const Case& c : cases) {
        messages.clear();
        EXPECT_FALSE(open(c.path));
        ASSERT_EQ(messages.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(messages.first().contains(c.problem)) << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains(QStringLiteral("«%1»").arg(QFileInfo(c.path).fileName())))
            << messages.first().toStdString();
        EXPECT_TRUE(messages.first().endsWith(QStringLiteral("Η οθόνη έμεινε όπως ήταν.")));
    }
    // No case applies settings to either lesson or brings either to the front.
    EXPECT_EQ(twoMedia.applied + twoMedia.opened + wave.applied + wave.opened, 0);
}

} // namespace
