// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every number box of every screen, typed into as a user types: with a
// point, with a comma and with the keypad's decimal key, taken with Return
// or by leaving the box, in each language; and the value the screen then
// computes with. The desktop is the test's (the plain one, and the Greek one
// in the -el run).

#include "ActiveWindow.h"
#include "CaseName.h"
#include "EveryLesson.h"
#include "TypeNumber.h"
#include "elliptic/EllipticScreen.h"
#include "lab/LabScreen.h"
#include "shell/Program.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Language.h"
#include "ui/NumberBox.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

namespace {

// The value a screen computes with, after its run (or solve) started anew
// from its controls.
using UsedValue = double (*)(shell::Program&);

kymata::lab::LabSettings labRun(shell::Program& program)
{
    auto& lab = shell::screenOf<lab::LabScreen>(program, "lab");
    lab.startRun();
    return lab.run()->scheme().settings();
}

double labProbe(shell::Program& program, bool first)
{
    auto& lab = shell::screenOf<lab::LabScreen>(program, "lab");
    lab.startRun();
    const std::optional<int> probe = first ? lab.probes().first : lab.probes().second;
    return probe.value_or(-1);
}

double solvedOmega(shell::Program& program)
{
    auto& elliptic = shell::screenOf<elliptic::EllipticScreen>(program, "elliptic");
    elliptic.solveAndDraw();
    return elliptic.lastSolve()->omega;
}

struct BoxCase {
    const char* name;
    const char* lesson;
    const char* box;
    // Typed with each separator in place of the point.
    const char* typed;
    double used;
    UsedValue usedValue;
    // Settings that make the box one the user can type into.
    services::Settings before = {};
};

void PrintTo(const BoxCase& row, std::ostream* out)
{
    *out << row.name;
}

const BoxCase boxCases[] = {
    {"LabTension", "lab", "tension", "2.5", 2.5, [](shell::Program& p) { return labRun(p).tension; }},
    {"LabDensity", "lab", "density", "0.05", 0.05, [](shell::Program& p) { return labRun(p).density; }},
    {"LabDamping", "lab", "damping", "0.2", 0.2, [](shell::Program& p) { return labRun(p).damping; }},
    {"LabAmplitude", "lab", "amplitude", "0.12", 0.12, [](shell::Program& p) { return labRun(p).amplitude; }},
    {"LabDuration", "lab", "duration", "0.35", 0.35, [](shell::Program& p) { return labRun(p).duration; }},
    {"LabFrequency",
     "lab",
     "frequency",
     "3.5",
     3.5,
     [](shell::Program& p) { return labRun(p).frequency; },
     {{QStringLiteral("drive"), QStringLiteral("oscillator")}}},
    {"LabPluckAt",
     "lab",
     "pluckAt",
     "0.35",
     0.35,
     [](shell::Program& p) { return labRun(p).pluckAt; },
     {{QStringLiteral("drive"), QStringLiteral("pluck")}}},
    {"LabSeconds", "lab", "seconds", "3.5", 3.5, [](shell::Program& p) { return labRun(p).seconds; }},
    {"LabCourant", "lab", "courant", "0.75", 0.75, [](shell::Program& p) { return labRun(p).courant; }},
    // Boxes of whole numbers round what is typed.
    {"LabSegments", "lab", "segments", "30.6", 31,
     [](shell::Program& p) { return static_cast<double>(labRun(p).segments); }},
    {"LabProbe1", "lab", "probe1", "3.5", 4, [](shell::Program& p) { return labProbe(p, true); }},
    {"LabProbe2", "lab", "probe2", "7.4", 7, [](shell::Program& p) { return labProbe(p, false); }},
    {"EllipticOmega", "elliptic", "omegaBox", "1.85", 1.85, solvedOmega},
};

// The ways a decimal separator reaches a box.
struct Typing {
    const char* name;
    QChar separator;
    Keys keys;
};
const Typing typings[] = {{"point", u'.', Keys::Main},
                          {"comma", u',', Keys::Main},
                          {"keypad point", u'.', Keys::Keypad},
                          {"keypad comma", u',', Keys::Keypad}};

double valueOf(const QAbstractSpinBox& box)
{
    const auto* decimal = qobject_cast<const QDoubleSpinBox*>(&box);
    return decimal != nullptr ? decimal->value() : qobject_cast<const QSpinBox*>(&box)->value();
}

void setValue(QAbstractSpinBox& box, double value)
{
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(&box)) {
        decimal->setValue(value);
    } else {
        qobject_cast<QSpinBox*>(&box)->setValue(static_cast<int>(value));
    }
}

class TypedNumbers : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override
    {
        ui::chooseLanguage(ui::sourceLanguage);
        QCoreApplication::processEvents();
    }
};

// As the program starts in each language (`--lang en` on a Greek desktop
// among them): the box found on its screen, the number typed over its
// value, taken by Return or by Tab, and the run started anew.
TEST_P(TypedNumbers, TheScreenComputesWithTheNumberTyped)
{
    const BoxCase& row = GetParam();
    for (const char* language : {"el", "en"}) {
        ASSERT_TRUE(ui::chooseLanguage(QString::fromLatin1(language)));
        shell::Program program([](QWidget*, const QString&) {});
        program.start();
        services::Lesson& lesson = program.lesson(QString::fromLatin1(row.lesson));
        lesson.open();
        lesson.applySettings(row.before);
        QWidget& screen = lesson.window();
        ASSERT_TRUE(makeActive(screen));
        auto* box = screen.findChild<QAbstractSpinBox*>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        const double start = valueOf(*box);
        for (const Typing& typing : typings) {
            for (const Qt::Key taking : {Qt::Key_Return, Qt::Key_Tab}) {
                SCOPED_TRACE(std::string(language) + ", " + typing.name
                             + (taking == Qt::Key_Tab ? ", Tab" : ", Return"));
                // Back to the box's first value, which is not the one typed.
                setValue(*box, start);
                ASSERT_NE(row.usedValue(program), row.used);

                box->setFocus(Qt::TabFocusReason);
                box->selectAll();
                typeNumber(*box, QString::fromLatin1(row.typed).replace(u'.', typing.separator), typing.keys);
                QTest::keyClick(box, taking);
                EXPECT_NEAR(row.usedValue(program), row.used, 1e-9) << "box shows " << box->text().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedNumbers, ::testing::ValuesIn(boxCases), CaseName{});

// Every number box a screen has is typed into above; a new one joins the
// table.
TEST(TypedNumbersTable, HoldsEveryNumberBoxOfEveryScreen)
{
    shell::Program program([](QWidget*, const QString&) {});
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        for (const QAbstractSpinBox* box : program.lesson(entry.id).window().findChildren<QAbstractSpinBox*>()) {
            const auto inTable = std::find_if(std::begin(boxCases), std::end(boxCases), [&](const BoxCase& row) {
                return entry.id == QLatin1String(row.lesson) && box->objectName() == QLatin1String(row.box);
            });
            EXPECT_NE(inTable, std::end(boxCases))
                << entry.id.toStdString() << "/" << box->objectName().toStdString() << " is typed into nowhere";
        }
    }
}

bool isTheKitsBox(const QAbstractSpinBox& box)
{
    return qobject_cast<const ui::DecimalBox*>(&box) != nullptr || qobject_cast<const ui::WholeBox*>(&box) != nullptr;
}

// The number boxes of a window that are the toolkit's own, which read a
// typed number by the desktop's conventions alone.
std::set<std::string> bareBoxesOf(const QWidget& window)
{
    std::set<std::string> bare;
    for (const QAbstractSpinBox* box : window.findChildren<QAbstractSpinBox*>()) {
        if (!isTheKitsBox(*box)) {
            bare.insert(window.objectName().toStdString() + "/" + box->objectName().toStdString() + " ("
                        + box->metaObject()->className() + ")");
        }
    }
    return bare;
}

// Every window and dialog the program opens takes numbers in the kit's
// boxes only: the screens after a run, their help, the about box, the
// charts and the dialog of a moving picture.
TEST(NumberBoxes, EveryWindowAndDialogUsesTheKitsBoxesOnly)
{
    QStandardPaths::setTestModeEnabled(true);
    shell::Program program([](QWidget*, const QString&) {},
                           [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    program.start();
    runEveryLessonWithItsHelp(program);
    shell::screenOf<twomedia::TwoMediaScreen>(program, "twomedia").openChart();
    shell::screenOf<elliptic::EllipticScreen>(program, "elliptic").openCharts();
    QCoreApplication::processEvents();
    std::set<std::string> bare;
    int windows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            ++windows;
            bare.merge(bareBoxesOf(*window));
        }
    }
    EXPECT_GE(windows, 7);

    int dialogs = 0;
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        if (!entry.type.playsRun) {
            continue;
        }
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++dialogs;
            bare.merge(bareBoxesOf(*dialog));
            EXPECT_FALSE(dialog->findChildren<QAbstractSpinBox*>().isEmpty());
            dialog->reject();
        });
        triggerAction(program.lesson(entry.id).window(), "saveAnimationAction");
    }
    EXPECT_GE(dialogs, 3);
    for (const std::string& box : bare) {
        ADD_FAILURE() << "a bare number box of the toolkit: " << box;
    }
}

} // namespace
