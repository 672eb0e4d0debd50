// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every place that shows, checks, keeps or writes a setting against the
// lesson's table of settings: the help, the command line, lesson files, the
// CSV headings and the screen's boxes. A range or default changed in the
// table alone shows in each of them, or one of these cases fails.

#include "core/Table.h"
#include "elliptic/EllipticSettings.h"
#include "elliptic/PotentialCsv.h"
#include "lab/History.h"
#include "lab/LabCsv.h"
#include "lab/LabScreenKit.h"
#include "lab/LabSettings.h"
#include "services/LessonFile.h"
#include "services/SettingTable.h"
#include "shell/CommandLine.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "twomedia/PulseCsv.h"
#include "twomedia/TwoMediaScreen.h"
#include "twomedia/TwoMediaSettings.h"
#include "ui/Controls.h"
#include "ui/Language.h"
#include "ui/SettingBox.h"
#include "wave/WaveCsv.h"
#include "wave/WaveSettings.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using Action = shell::CommandLineOutcome::Action;

// One table as every consumer sees it, whatever struct holds its values.
struct TableCase {
    const char* lesson;
    std::vector<kymata::SettingFacts> facts;
    std::vector<kymata::SettingValue> defaults;
    // The CSV of a run of the lesson whose settings are the case's own but
    // for one setting of the table, at the value given. The case's own use
    // every setting of the table.
    std::function<std::string(std::size_t, const kymata::SettingValue&)> csvWith;
    // The screen's settings, which lesson files keep (not an export's own).
    bool inLessonFiles = true;
    // The objectName of a setting's box or scroll bar on the screen; none on
    // a screen whose only settings are options.
    std::function<QString(std::string_view)> boxName = {};
};

template <typename Settings>
TableCase caseOf(const char* lesson, kymata::SettingTable<Settings> table, const Settings& settings,
                 std::function<std::string(const Settings&)> csvOf)
{
    TableCase c{lesson, {}, {}, [table, settings, csvOf](std::size_t i, const kymata::SettingValue& value) {
                    Settings changed = settings;
                    table[i].write(changed, value);
                    return csvOf(changed);
                }};
    for (const kymata::Setting<Settings>& setting : table) {
        c.facts.push_back(setting.facts);
        c.defaults.push_back(setting.defaultValue());
    }
    return c;
}

std::vector<TableCase> tableCases()
{
    namespace lab = kymata::lab;
    lab::LabSettings plucked;
    plucked.drive = lab::Drive::Pluck;
    plucked.seconds = 0.1;
    TableCase labCase = caseOf<lab::LabSettings>("lab", lab::labSettingTable(), plucked, [](const lab::LabSettings& s) {
        return lab::historyCsv(s, lab::History{}, lab::Probes{});
    });
    labCase.boxName = [](std::string_view name) { return ::lab::boxName(name); };
    TableCase every = caseOf<lab::StepsCsvSettings>(
        "lab", lab::stepsCsvSettingTable(), {},
        [plucked](const lab::StepsCsvSettings& s) { return lab::stepsCsv(plucked, s.every); });
    every.inLessonFiles = false;

    const auto still = std::make_shared<const kymata::Table>(61, 101);
    const kymata::FrameRows frames{0, 0, 1};
    TableCase twoMedia =
        caseOf<kymata::twomedia::TwoMediaSettings>("twomedia", kymata::twomedia::twoMediaSettingTable(), {},
                                                   [still, frames](const kymata::twomedia::TwoMediaSettings& s) {
                                                       return kymata::twomedia::pulseCsv(*still, 60, 0.01, s, frames);
                                                   });
    twoMedia.boxName = [](std::string_view name) { return twomedia::barName(name); };
    const TableCase wave = caseOf<kymata::wave::WaveSettings>(
        "wave", kymata::wave::waveSettingTable(), {}, [still, frames](const kymata::wave::WaveSettings& s) {
            return kymata::wave::waveCsv(*still, 60, 0.01, s.end == kymata::EndRule::Fixed, frames);
        });
    const auto solution = std::make_shared<const kymata::elliptic::LaplaceSolution>(kymata::elliptic::solveLaplace());
    TableCase elliptic =
        caseOf<kymata::elliptic::EllipticSettings>("elliptic", kymata::elliptic::ellipticSettingTable(), {},
                                                   [solution](const kymata::elliptic::EllipticSettings& s) {
                                                       return kymata::elliptic::potentialCsv(*solution, s.omega);
                                                   });
    elliptic.boxName = [](std::string_view) { return QStringLiteral("omegaBox"); };
    return {labCase, every, twoMedia, wave, elliptic};
}

// The `# key: value` lines of a CSV's heading, in their order.
std::vector<std::pair<std::string, std::string>> headingOf(const std::string& csv)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream text(csv);
    for (std::string line; std::getline(text, line) && line.starts_with("# ");) {
        const std::size_t colon = line.find(": ");
        lines.emplace_back(line.substr(2, colon - 2), line.substr(colon + 2));
    }
    return lines;
}

// The values at the ends of a setting's domain, or each of its choices.
std::vector<kymata::SettingValue> endsOf(const kymata::SettingFacts& facts)
{
    if (const auto* whole = std::get_if<kymata::WholeRange>(&facts.domain)) {
        return {whole->minimum, whole->maximum};
    }
    if (const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain)) {
        return {decimal->minimum, decimal->maximum};
    }
    const kymata::ChoiceNames names = std::get<kymata::ChoiceNames>(facts.domain);
    return {names.begin(), names.end()};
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

// The CSV heading names every setting of the table in the table's order,
// and gives each at the value of the run, at the ends of its range and at
// each of its choices, as the table writes it.
TEST_P(SettingTablesTest, CsvHeadingGivesEverySettingAsTheTableWritesIt)
{
    const TableCase& c = GetParam();
    std::vector<std::string> named;
    for (const auto& [key, value] : headingOf(c.csvWith(0, c.defaults[0]))) {
        if (std::any_of(c.facts.begin(), c.facts.end(), [&key](const auto& facts) { return facts.name == key; })) {
            named.push_back(key);
        }
    }
    std::vector<std::string> tableNames;
    for (const kymata::SettingFacts& facts : c.facts) {
        tableNames.emplace_back(facts.name);
    }
    EXPECT_EQ(named, tableNames);

    for (std::size_t i = 0; i < c.facts.size(); ++i) {
        const kymata::SettingFacts& facts = c.facts[i];
        for (const kymata::SettingValue& value : endsOf(facts)) {
            const auto heading = headingOf(c.csvWith(i, value));
            const std::pair<std::string, std::string> line{std::string(facts.name),
                                                           kymata::headingTextOf(facts, value)};
            std::string written;
            for (const auto& [key, text] : heading) {
                written += "\n# " + key + ": " + text;
            }
            EXPECT_NE(std::find(heading.begin(), heading.end(), line), heading.end())
                << "# " << line.first << ": " << line.second << " not among" << written;
        }
    }
}

// What a setting's box or scroll bar shows, and the description it gives a
// screen reader of its own (a scroll bar's, before the words of its value).
struct ShownRange {
    bool decimal;
    double minimum;
    double maximum;
    double value;
    int decimals;
    double step;
    int largeStep; // a scroll bar's Page Up and Page Down step; 0 for a box
    QString description;
};

// A whole-number box or a scroll bar, with the description it speaks of its
// own.
template <typename Whole>
ShownRange wholeRange(const Whole& control, int largeStep, const QString& description)
{
    return {false,
            static_cast<double>(control.minimum()),
            static_cast<double>(control.maximum()),
            static_cast<double>(control.value()),
            0,
            static_cast<double>(control.singleStep()),
            largeStep,
            description};
}

std::optional<ShownRange> shownRange(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QDoubleSpinBox*>(&control)) {
        return ShownRange{true,
                          box->minimum(),
                          box->maximum(),
                          box->value(),
                          box->decimals(),
                          box->singleStep(),
                          0,
                          box->accessibleDescription()};
    }
    if (const auto* box = qobject_cast<const QSpinBox*>(&control)) {
        return wholeRange(*box, 0, box->accessibleDescription());
    }
    if (const auto* bar = qobject_cast<const QAbstractSlider*>(&control)) {
        return wholeRange(*bar, bar->pageStep(), bar->property(ui::sliderDescriptionProperty).toString());
    }
    return std::nullopt;
}

// Each setting's box or scroll bar has the table's range, decimals, step
// (and a scroll bar the table's large step) and default, and is named and described for screen readers in each
// language from the table, its unit and the ends of its range among the
// words.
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
            auto* box = window.findChild<QWidget*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            const std::optional<ShownRange> shown = shownRange(*box);
            ASSERT_TRUE(shown) << name.toStdString();
            const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain);
            const auto* whole = std::get_if<kymata::WholeRange>(&facts.domain);
            EXPECT_EQ(shown->decimal, decimal != nullptr) << name.toStdString();
            EXPECT_EQ(shown->minimum, decimal != nullptr ? decimal->minimum : whole->minimum) << name.toStdString();
            EXPECT_EQ(shown->maximum, decimal != nullptr ? decimal->maximum : whole->maximum) << name.toStdString();
            EXPECT_EQ(shown->decimals, decimal != nullptr ? decimal->decimals : 0) << name.toStdString();
            EXPECT_DOUBLE_EQ(shown->step, facts.step) << name.toStdString();
            EXPECT_EQ(shown->largeStep, facts.largeStep) << name.toStdString();
            const double firstValue =
                decimal != nullptr ? std::get<double>(c.defaults[i]) : std::get<int>(c.defaults[i]);
            EXPECT_EQ(shown->value, firstValue) << name.toStdString();
            if (!facts.screenName.isEmpty()) {
                EXPECT_EQ(box->accessibleName(),
                          QCoreApplication::translate(facts.screenName.context, facts.screenName.greek))
                    << name.toStdString();
            }
            if (!facts.description.isEmpty()) {
                const QString& description = shown->description;
                EXPECT_EQ(description.toStdString(), ui::describedRange(facts).toStdString()) << name.toStdString();
                // A scroll bar says its own description before its value's.
                EXPECT_TRUE(box->accessibleDescription().startsWith(description))
                    << box->accessibleDescription().toStdString();
                // What a screen reader says of the box names its unit.
                EXPECT_TRUE((box->accessibleName() + QLatin1Char(' ') + description).contains(textOf(facts.unit)))
                    << description.toStdString();
                const int decimals = facts.describedDecimals >= 0 ? facts.describedDecimals : shown->decimals;
                if (std::string(facts.description.greek).find("%1") != std::string::npos) {
                    for (const double end : {shown->minimum, shown->maximum}) {
                        EXPECT_TRUE(description.contains(ui::describedNumber(facts, end, decimals)))
                            << description.toStdString();
                    }
                }
                // A scroll bar's description tells its large step.
                if (shown->largeStep > 0) {
                    const QString largeStep = QStringLiteral(" %1.").arg(shown->largeStep);
                    EXPECT_TRUE(description.contains(largeStep)) << description.toStdString();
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
