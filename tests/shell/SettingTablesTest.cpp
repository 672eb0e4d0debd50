// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every place that shows, checks, keeps or writes a setting against the
// lesson's table of settings: the help, the command line, lesson files, the
// CSV headings and the screen's boxes. A range or default changed in the
// table alone shows in each of them, or one of these cases fails.

#include "core/Table.h"
#include "elliptic/EllipticSettings.h"
#include "elliptic/PotentialCsv.h"
#include "lab/LabCsv.h"
#include "lab/LabScreenKit.h"
#include "lab/LabSettings.h"
#include "services/LessonFile.h"
#include "services/SettingTable.h"
#include "shell/CommandLine.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "twomedia/PulseCsv.h"
#include "twomedia/TwoMediaSettings.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/SettingBox.h"
#include "wave/WaveCsv.h"
#include "wave/WaveSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using Action = shell::CommandLineOutcome::Action;

// One table as every consumer sees it, whatever struct holds its values.
struct TableCase {
    const char* lesson;
    std::vector<kymata::SettingFacts> facts;
    std::vector<kymata::SettingValue> defaults;
    // The settings a CSV of the lesson names in its `#` lines, for a run
    // that uses every setting of the table.
    std::set<std::string> csvNames;
    // The screen's settings, which lesson files keep (not an export's own).
    bool inLessonFiles = true;
    // The objectName of a setting's box on the screen; none on a screen of
    // scroll bars and options.
    std::function<QString(std::string_view)> boxName = {};
};

std::set<std::string> csvNamesIn(const std::string& csv)
{
    std::set<std::string> names;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line) && line.starts_with("# ");) {
        names.insert(line.substr(2, line.find(':') - 2));
    }
    return names;
}

template <typename Settings>
TableCase caseOf(const char* lesson, kymata::SettingTable<Settings> table, const std::string& csv)
{
    TableCase c{lesson, {}, {}, csvNamesIn(csv)};
    for (const kymata::Setting<Settings>& setting : table) {
        c.facts.push_back(setting.facts);
        c.defaults.push_back(setting.defaultValue());
    }
    return c;
}

std::vector<TableCase> tableCases()
{
    kymata::lab::LabSettings plucked;
    plucked.drive = kymata::lab::Drive::Pluck;
    plucked.seconds = 0.1;
    const std::string labCsv = kymata::lab::stepsCsv(plucked);
    TableCase lab = caseOf("lab", kymata::lab::labSettingTable(), labCsv);
    lab.boxName = [](std::string_view name) { return lab::boxName(name); };
    TableCase every = caseOf("lab", kymata::lab::stepsCsvSettingTable(), labCsv);
    every.inLessonFiles = false;

    const kymata::Table still(61, 101);
    const std::string pulseCsv =
        kymata::twomedia::pulseCsv(still, 60, 0.01, {0.05F, 0.3F, 40, 35, true}, kymata::FrameRows{0, 0, 1});
    const std::string waveCsv = kymata::wave::waveCsv(still, 60, 0.01, true, kymata::FrameRows{0, 0, 1});
    const std::string potentialCsv = kymata::elliptic::potentialCsv(kymata::elliptic::solveLaplace(), 1.8);
    TableCase elliptic = caseOf("elliptic", kymata::elliptic::ellipticSettingTable(), potentialCsv);
    elliptic.boxName = [](std::string_view) { return QStringLiteral("omegaBox"); };
    return {lab, every, caseOf("twomedia", kymata::twomedia::twoMediaSettingTable(), pulseCsv),
            caseOf("wave", kymata::wave::waveSettingTable(), waveCsv), elliptic};
}

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The values a setting takes at the edges of its domain, and just outside
// it, as the command line is given them.
struct Edges {
    std::vector<std::pair<QString, services::SettingValue>> inside;
    QStringList outside;
};

Edges edgesOf(const kymata::SettingFacts& facts)
{
    Edges edges;
    if (const auto* whole = std::get_if<kymata::WholeRange>(&facts.domain)) {
        for (const int end : {whole->minimum, whole->maximum}) {
            edges.inside.emplace_back(QString::number(end), end);
        }
        edges.outside = {QString::number(whole->minimum - 1), QString::number(whole->maximum + 1)};
    } else if (const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain)) {
        const double unit = std::pow(10.0, -decimal->decimals);
        for (const double end : {decimal->minimum, decimal->maximum}) {
            edges.inside.emplace_back(QString::number(end, 'f', decimal->decimals), end);
        }
        edges.outside = {QString::number(decimal->minimum - unit, 'f', decimal->decimals),
                         QString::number(decimal->maximum + unit, 'f', decimal->decimals)};
    } else {
        for (const std::string_view name : std::get<kymata::ChoiceNames>(facts.domain)) {
            edges.inside.emplace_back(textOf(name), textOf(name));
        }
        edges.outside = {QStringLiteral("none-of-these")};
    }
    return edges;
}

services::LessonEntry entryOf(const char* id)
{
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        if (entry.id == QLatin1String(id)) {
            return entry;
        }
    }
    throw std::out_of_range(id);
}

class SettingTablesTest : public ::testing::TestWithParam<TableCase> {
protected:
    void TearDown() override { ui::chooseLanguage(ui::sourceLanguage); }

    static shell::CommandLineOutcome read(const QStringList& arguments)
    {
        return shell::readCommandLine(QStringList{"kymata"} + arguments);
    }

    shell::Program program{[](QWidget*, const QString&) {}};
};

// The lesson's --help, in each language, gives each setting its value's
// name, the table's range and its default.
TEST_P(SettingTablesTest, HelpShowsTheTablesRangeAndDefault)
{
    const TableCase& c = GetParam();
    for (const char* language : {"el", "en"}) {
        const shell::CommandLineOutcome help = read({"--lang", language, "export", c.lesson, "--help"});
        ASSERT_EQ(help.action, Action::Print) << language;
        const QStringList lines = help.text.split(QLatin1Char('\n'));
        for (std::size_t i = 0; i < c.facts.size(); ++i) {
            const kymata::SettingFacts& facts = c.facts[i];
            const QString option = QStringLiteral("--%1 %2 ").arg(textOf(facts.name), textOf(facts.valueName));
            const auto line =
                std::find_if(lines.begin(), lines.end(), [&option](const QString& l) { return l.contains(option); });
            ASSERT_NE(line, lines.end()) << language << " " << option.toStdString();
            if (facts.help.isEmpty()) {
                continue;
            }
            const std::string pattern(facts.help.greek);
            if (pattern.find("%1") != std::string::npos) {
                const QString range = QStringLiteral("%1-%2").arg(QString::fromStdString(kymata::helpEnd(facts, false)),
                                                                  QString::fromStdString(kymata::helpEnd(facts, true)));
                EXPECT_TRUE(line->contains(range)) << language << ": " << line->toStdString();
            }
            if (pattern.find("%3") != std::string::npos) {
                const QString shown =
                    QStringLiteral("(%1)").arg(QString::fromStdString(kymata::plainText(c.defaults[i])));
                EXPECT_TRUE(line->contains(shown)) << language << ": " << line->toStdString();
            }
        }
    }
}

// The command line takes the ends of each range and every choice, and
// refuses the value just beyond each end and a name no choice has.
TEST_P(SettingTablesTest, CommandLineTakesTheRangeAndRefusesJustOutsideIt)
{
    const TableCase& c = GetParam();
    const QString csv = QDir::temp().filePath(QStringLiteral("settings.csv"));
    for (const kymata::SettingFacts& facts : c.facts) {
        const QString option = QStringLiteral("--") + textOf(facts.name);
        const Edges edges = edgesOf(facts);
        for (const auto& [text, value] : edges.inside) {
            const shell::CommandLineOutcome outcome = read({"export", c.lesson, option, text, "--csv", csv});
            ASSERT_EQ(outcome.action, Action::Export)
                << option.toStdString() << " " << text.toStdString() << ": " << outcome.text.toStdString();
            EXPECT_EQ(outcome.request.settings.at(textOf(facts.name)), value) << option.toStdString();
        }
        for (const QString& text : edges.outside) {
            const shell::CommandLineOutcome outcome = read({"export", c.lesson, option, text, "--csv", csv});
            EXPECT_EQ(outcome.action, Action::Fail) << option.toStdString() << " " << text.toStdString();
            EXPECT_TRUE(outcome.text.contains(option)) << outcome.text.toStdString();
        }
    }
}

// Each end of a range and each choice, set on the lesson's screen, comes
// back from it and through a lesson file unchanged; the screen starts at the
// table's default.
class ScreenSettingTablesTest : public SettingTablesTest {};

TEST_P(ScreenSettingTablesTest, LessonFilesKeepEveryValueTheScreenTakes)
{
    const TableCase& c = GetParam();
    services::Lesson& lesson = program.lesson(QString::fromLatin1(c.lesson));
    const std::vector<services::SettingSpec> specs = entryOf(c.lesson).settingSpecs;
    const services::SettingSpecsOf specsOf = [&specs](const QString&) { return specs; };
    for (std::size_t i = 0; i < c.facts.size(); ++i) {
        const QString name = textOf(c.facts[i].name);
        EXPECT_EQ(lesson.settings().at(name), services::settingValueOf(c.defaults[i])) << name.toStdString();
    }
    for (const kymata::SettingFacts& facts : c.facts) {
        const QString name = textOf(facts.name);
        for (const auto& [text, value] : edgesOf(facts).inside) {
            services::Settings given = lesson.settings();
            given.insert_or_assign(name, value);
            lesson.applySettings(given);
            const services::Settings shown = lesson.settings();
            EXPECT_EQ(shown.at(name), value) << name.toStdString() << " " << text.toStdString();
            const services::LessonFileReading reading = services::readLessonBytes(
                services::lessonFileBytes(QString::fromLatin1(c.lesson), specs, shown), specsOf);
            ASSERT_TRUE(reading.content) << reading.problem.toStdString();
            EXPECT_EQ(reading.content->settings.at(name), value) << name.toStdString() << " " << text.toStdString();
        }
    }
}

// The CSV heading names every setting of the table.
TEST_P(SettingTablesTest, CsvHeadingNamesEverySetting)
{
    const TableCase& c = GetParam();
    for (const kymata::SettingFacts& facts : c.facts) {
        EXPECT_TRUE(c.csvNames.contains(std::string(facts.name))) << facts.name;
    }
}

// Each setting's box has the table's range, decimals, step and default, and
// is named and described for screen readers in each language from the
// table, its unit among the words.
class SettingBoxesTest : public SettingTablesTest {};

TEST_P(SettingBoxesTest, ScreenBoxesFollowTheTable)
{
    const TableCase& c = GetParam();
    QWidget& window = program.lesson(QString::fromLatin1(c.lesson)).window();
    for (const char* language : {"el", "en"}) {
        ASSERT_TRUE(ui::chooseLanguage(QString::fromLatin1(language)));
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < c.facts.size(); ++i) {
            const kymata::SettingFacts& facts = c.facts[i];
            if (std::holds_alternative<kymata::ChoiceNames>(facts.domain)) {
                continue;
            }
            const QString name = c.boxName(facts.name);
            auto* box = window.findChild<QAbstractSpinBox*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            if (const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain)) {
                const auto* decimalBox = qobject_cast<QDoubleSpinBox*>(box);
                ASSERT_NE(decimalBox, nullptr) << name.toStdString();
                EXPECT_EQ(decimalBox->minimum(), decimal->minimum) << name.toStdString();
                EXPECT_EQ(decimalBox->maximum(), decimal->maximum) << name.toStdString();
                EXPECT_EQ(decimalBox->decimals(), decimal->decimals) << name.toStdString();
                EXPECT_DOUBLE_EQ(decimalBox->singleStep(), facts.step) << name.toStdString();
                EXPECT_EQ(decimalBox->value(), std::get<double>(c.defaults[i])) << name.toStdString();
            } else {
                const auto& whole = std::get<kymata::WholeRange>(facts.domain);
                const auto* wholeBox = qobject_cast<QSpinBox*>(box);
                ASSERT_NE(wholeBox, nullptr) << name.toStdString();
                EXPECT_EQ(wholeBox->minimum(), whole.minimum) << name.toStdString();
                EXPECT_EQ(wholeBox->maximum(), whole.maximum) << name.toStdString();
                EXPECT_EQ(wholeBox->value(), std::get<int>(c.defaults[i])) << name.toStdString();
            }
            if (!facts.screenName.isEmpty()) {
                EXPECT_EQ(box->accessibleName(),
                          QCoreApplication::translate(facts.screenName.context, facts.screenName.greek))
                    << name.toStdString();
            }
            if (!facts.description.isEmpty()) {
                const QString description = box->accessibleDescription();
                EXPECT_EQ(description, ui::describedRange(facts)) << name.toStdString();
                // What a screen reader says of the box names its unit.
                EXPECT_TRUE((box->accessibleName() + QLatin1Char(' ') + description).contains(textOf(facts.unit)))
                    << description.toStdString();
                const int decimals =
                    facts.describedDecimals >= 0 ? facts.describedDecimals : box->property("decimals").toInt();
                const double lowest = box->property("minimum").toDouble();
                if (std::string(facts.description.greek).find("%1") != std::string::npos) {
                    EXPECT_TRUE(description.contains(ui::formatDecimals(lowest, decimals)))
                        << description.toStdString();
                }
            }
        }
    }
}

std::string caseName(const ::testing::TestParamInfo<TableCase>& info)
{
    return std::string(info.param.lesson) + (info.param.inLessonFiles ? "" : "Export");
}

std::vector<TableCase> casesWhere(const std::function<bool(const TableCase&)>& wanted)
{
    std::vector<TableCase> chosen;
    for (const TableCase& c : tableCases()) {
        if (wanted(c)) {
            chosen.push_back(c);
        }
    }
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(Lessons, SettingTablesTest, ::testing::ValuesIn(tableCases()), caseName);
// Lesson files keep the screen's settings, not an export's own.
INSTANTIATE_TEST_SUITE_P(Lessons, ScreenSettingTablesTest,
                         ::testing::ValuesIn(casesWhere([](const TableCase& c) { return c.inLessonFiles; })), caseName);
INSTANTIATE_TEST_SUITE_P(Lessons, SettingBoxesTest, ::testing::ValuesIn(casesWhere([](const TableCase& c) {
                             return c.inLessonFiles && c.boxName;
                         })),
                         caseName);

} // namespace
