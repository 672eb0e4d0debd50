// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screens hand a screen reader, as the accessibility bus receives
// it: the key moments told once each through a notification, the scroll
// bars and the list by their own names, the read-outs' values, the charts
// in words; and that no announcement changes any control's description.

#include "AccessEvents.h"
#include "ActiveWindow.h"
#include "FindControl.h"
#include "RecordingNavigator.h"
#include "core/ProgramState.h"
#include "elliptic/EllipticScreen.h"
#include "elliptic/OmegaChartsWindow.h"
#include "intro/IntroScreen.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Announcer.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/TimeBar.h"
#include "wave/WaveScreen.h"

#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Every control's description, by its object.
std::map<const QWidget*, QString> descriptionsOf(QWidget& screen)
{
    // findChildren searches recursively, so nested controls are included too; the map is a
    // snapshot compared before and after a run.
    std::map<const QWidget*, QString> descriptions;
    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        descriptions[widget] = widget->accessibleDescription();
    }
    return descriptions;
}

// The announcements checked here end with this control's description.
QString pictureDescription(QWidget& screen)
{
    return findControl<QWidget>(screen, "pictureDescription").accessibleDescription();
}

class WaveSpeech : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Focus starts on Command1 in every test, so key presses have a known target.
        ASSERT_TRUE(makeActive(screen));
        findControl<QPushButton>(screen, "Command1").setFocus();
    }

    // The trailing period is the form in which announcements carry the frame text.
    QString frame(int row) { return findControl<ui::TimeBar>(screen, "timeBar").frameText(row) + QLatin1Char('.'); }

    // The moment, the read-out and the picture's description as they stand.
    QString told(const QString& moment)
    {
        // Reads the read-out and the picture description at the moment of the call, so it must be
        // called after the screen has settled on the frame being checked.
        return moment + QStringLiteral(" Ένδειξη: ") + findControl<QLineEdit>(screen, "Text1").text()
               + QStringLiteral(". ") + pictureDescription(screen);
    }

    void runToTheEnd()
    {
        // Frames are stepped by hand until playback stops, so the run needs no timer;
        // processEvents then delivers whatever the end of the run queued.
        while (screen.runPlayback().isPlaying()) {
            screen.showNextFrame();
        }
        QCoreApplication::processEvents();
    }

    // state is declared before screen, which is built from *state, so it exists when screen is
    // constructed.
    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
};

TEST_F(WaveSpeech, StartAndEndOfARunAreToldOnceEachNeverAtTicksAndChangeNoDescription)
{
    // events is set up before the click, so the start announcement is recorded as well.
    AccessEvents events;
    findControl<QPushButton>(screen, "Command1").click();
    // Taken after the click, so changes that starting the run makes belong to the baseline.
    const auto before = descriptionsOf(screen);
    runToTheEnd();

    const int last = screen.runPlayback().lastFrame();
    // Exactly two entries, the start with frame 0 and the end with the full told text; any
    // announcement at a tick would add one.
    EXPECT_EQ(AccessEvents::announcements(), QStringList({QStringLiteral("Αναπαραγωγή. ") + frame(0),
                                                          told(QStringLiteral("Τέλος της κίνησης. ") + frame(last))}));

    auto after = descriptionsOf(screen);
    // The picture description is the one control allowed to change, so it is left out of the
    // comparison.
    after.erase(&findControl<QWidget>(screen, "pictureDescription"));
    for (const auto& [widget, description] : after) {
        // before.at throws for a widget missing from the snapshot, so a control created during the
        // run also fails the test.
        EXPECT_EQ(description, before.at(widget)) << widget->objectName().toStdString();
    }
    for (const AccessEvents::Sent& changed : AccessEvents::ofType(QAccessible::DescriptionChanged)) {
        EXPECT_EQ(changed.object, &findControl<QWidget>(screen, "pictureDescription"))
            << "only the picture's description follows the picture";
    }
}

TEST_F(WaveSpeech, TheTimeBarsKeysAreToldPausePlayASettledStepAndTheSpeed)
{
    findControl<QPushButton>(screen, "Command1").click();
    // The run is played to its end first, so the Space below starts it again from frame 0.
    runToTheEnd();
    findControl<QLineEdit>(screen, "Text1").setFocus();
    // Created after the run, so only what the keys cause is recorded.
    AccessEvents events;

    ASSERT_TRUE(pressOnFocus(Qt::Key_Space));
    EXPECT_EQ(AccessEvents::announcements(), QStringList{QStringLiteral("Αναπαραγωγή. ") + frame(0)});
    for (int tick = 0; tick < 20; ++tick) {
        screen.showNextFrame();
    }
    // The second Space pauses; index 1 is that pause, as index 0 is the play.
    ASSERT_TRUE(pressOnFocus(Qt::Key_Space));
    QCoreApplication::processEvents();
    // Dereferenced because, once paused, a row is expected to be shown.
    const int paused = *screen.runPlayback().shownRow();
    EXPECT_EQ(AccessEvents::announcements().value(1), told(QStringLiteral("Παύση. ") + frame(paused)));

    // A button leaves the arrows to the time bar; three quick steps are told
    // once, where they stop.
    AccessEvents::clear();
    findControl<QPushButton>(screen, "Command2").setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
        ASSERT_TRUE(pressOnFocus(key));
    }
    EXPECT_TRUE(AccessEvents::announcements().isEmpty()) << "nothing while the keys go on";
    // The 600 ms wait lets the one delayed announcement go out; the check just above shows nothing
    // was said while keys were still coming.
    QTest::qWait(600);
    const int settled = *screen.runPlayback().shownRow();
    EXPECT_EQ(settled, paused + 4);
    // The settled frame is told without any moment word before it.
    EXPECT_EQ(AccessEvents::announcements(), QStringList{told(frame(settled))});

    AccessEvents::clear();
    // Plus is pressed with focus still on Command2; the speed goes from ×1 to ×2.
    ASSERT_TRUE(pressOnFocus(Qt::Key_Plus));
    EXPECT_EQ(AccessEvents::announcements(), QStringList{QStringLiteral("Ταχύτητα ×2.")});
}

// The time bar's own read-out and list: the row and time are offered as the
// read-out's text; the list is labelled "Ταχύτητα" and described by its value.
TEST_F(WaveSpeech, TheFrameReadOutOffersItsValueAndTheSpeedListIsNamedByItsLabel)
{
    findControl<QPushButton>(screen, "Command1").click();
    for (int tick = 0; tick < 30; ++tick) {
        screen.showNextFrame();
    }
    // Clicking the time bar's play button pauses playback after 30 frames, so the read-out holds a
    // fixed row.
    findControl<QToolButton>(screen, "timeBarPlay").click();
    auto& readout = findControl<QLabel>(screen, "timeBarFrame");
    QAccessibleInterface* frameAccess = QAccessible::queryAccessibleInterface(&readout);
    ASSERT_NE(frameAccess, nullptr);
    // chopped(1) drops the period that frame() adds, since the accessible name carries none.
    EXPECT_EQ(frameAccess->text(QAccessible::Name), frame(*screen.runPlayback().shownRow()).chopped(1));
    EXPECT_FALSE(frameAccess->text(QAccessible::Description).isEmpty());

    auto& list = findControl<QComboBox>(screen, "timeBarSpeed");
    QAccessibleInterface* listAccess = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(listAccess, nullptr);
    QStringList labels;
    // Collects the names of every control that the list's Label relations point to.
    for (const auto& [label, relation] : listAccess->relations(QAccessible::Label)) {
        labels.append(label->text(QAccessible::Name));
    }
    EXPECT_EQ(labels, QStringList{QStringLiteral("Ταχύτητα")});
    EXPECT_EQ(listAccess->text(QAccessible::Value), QStringLiteral("×1"));
    EXPECT_TRUE(listAccess->text(QAccessible::Description).startsWith(QStringLiteral("×1. ")));
    // Moving one entry on turns ×1 into ×2, and the description follows its value.
    list.setCurrentIndex(list.currentIndex() + 1);
    EXPECT_TRUE(listAccess->text(QAccessible::Description).startsWith(QStringLiteral("×2. ")));
}

class TwoMediaSpeech : public ::testing::Test {
protected:
    void SetUp() override
    {
        state->lastNode = 54;
        state->dt = 0.6;
        // The screen is made here, after lastNode and dt are set, so it is built on a state that
        // already holds them.
        screen = std::make_unique<twomedia::TwoMediaScreen>(*state, navigator);
        ASSERT_TRUE(makeActive(*screen));
    }

    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    std::unique_ptr<twomedia::TwoMediaScreen> screen;
};

// objectName is the scroll bar, labelName the label shown beside it, name the accessible name the
// bar must carry.
struct BarSpeech {
    const char* objectName;
    const char* labelName;
    QString name;
};

// Each bar by its own name, its role and its value, in the order the bus
// offers them; the label's text and the value in the description.
TEST_F(TwoMediaSpeech, ScrollBarsAreSpokenByTheirOwnNameRoleAndValueWithTheLabelInTheDescription)
{
    for (const BarSpeech& bar : {BarSpeech{"cmeso1", "Label1", QStringLiteral("c1, ταχύτητα στο πρώτο μέσο")},
                                 BarSpeech{"cmesso2", "Label2", QStringLiteral("c2, ταχύτητα στο δεύτερο μέσο")},
                                 BarSpeech{"platos", "Label3", QStringLiteral("πλάτος του παλμού")},
                                 BarSpeech{"evros", "Label5", QStringLiteral("εύρος του παλμού")},
                                 BarSpeech{"rythmisidt", "Label4", QStringLiteral("διάστημα του χρονομετρητή")}}) {
        // Adds the bar's object name to any failure inside this loop pass.
        SCOPED_TRACE(bar.objectName);
        auto& scrollBar = findControl<QScrollBar>(*screen, bar.objectName);
        const auto& label = findControl<QLabel>(*screen, bar.labelName);
        scrollBar.setFocus();
        // The Right arrow moves the value, so the value checks are not made only on the starting
        // value.
        ASSERT_TRUE(pressOnFocus(Qt::Key_Right));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&scrollBar);
        ASSERT_NE(access, nullptr);
        ASSERT_NE(access->valueInterface(), nullptr);
        // The three items are compared as one list, so a failure shows name, role and value
        // together.
        EXPECT_EQ((QStringList{access->text(QAccessible::Name), QString::number(access->role()),
                               access->valueInterface()->currentValue().toString()}),
                  (QStringList{bar.name, QString::number(QAccessible::ScrollBar), QString::number(scrollBar.value())}));
        // Neither a Label relation nor a buddy may give the bar the label's text as its name.
        EXPECT_TRUE(access->relations(QAccessible::Label).isEmpty()) << "no label lends the bar its text";
        EXPECT_EQ(label.buddy(), nullptr);
        // The description must end with the current value and the label's text, read after the key
        // press.
        EXPECT_TRUE(access->text(QAccessible::Description)
                        .endsWith(QStringLiteral("Η τιμή %1 δίνει «%2».").arg(scrollBar.value()).arg(label.text())))
            << access->text(QAccessible::Description).toStdString();
    }
    // Built with ui::decimalSeparator, so the expectation holds whichever separator the locale
    // uses.
    EXPECT_TRUE(findControl<QScrollBar>(*screen, "cmeso1")
                    .accessibleDescription()
                    .contains(QStringLiteral("c1 = 0") + ui::decimalSeparator() + QStringLiteral("06")))
        << "the value with the locale's separator";
}

TEST_F(TwoMediaSpeech, StopTellsThePauseWithTheReadOutAndTheMeasuredRatiosOfferTheirText)
{
    AccessEvents events;
    // Command2 starts the pulse, 700 frames are stepped by hand, and Command3 stops it.
    findControl<QPushButton>(*screen, "Command2").click();
    for (int tick = 0; tick < 700; ++tick) {
        screen->showNextPulseFrame();
    }
    findControl<QPushButton>(*screen, "Command3").click();
    QCoreApplication::processEvents();
    const QString frame = findControl<ui::TimeBar>(*screen, "timeBar").frameText(*screen->pulsePlayback().shownRow());
    // Index 1 is the stop; index 0 is the start.
    EXPECT_EQ(AccessEvents::announcements().value(1), QStringLiteral("Παύση. ") + frame
                                                          + QStringLiteral(". Ένδειξη πλατών: ")
                                                          + findControl<QLineEdit>(*screen, "Text1").text()
                                                          + QStringLiteral(". ") + pictureDescription(*screen));
    EXPECT_EQ(AccessEvents::announcements().size(), 2) << "the start and the stop, nothing at the ticks";

    const auto& measured = findControl<QLabel>(*screen, "measuredRatios");
    // const_cast is needed because queryAccessibleInterface takes a non-const object.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&measured));
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(measured.text().contains(QStringLiteral("A1/A0")));
    EXPECT_EQ(access->text(QAccessible::Name), measured.text()) << "the bus offers the measured ratios";
}

TEST(EllipticSpeech, AFinishedSolveIsToldAfterItsMessageAndTheChartsSayTheBestOmega)
{
    QStringList messages;
    // Messages are collected instead of shown, so a solve runs without a modal box.
    elliptic::EllipticScreen screen([&messages](QWidget*, const QString& text) { messages.append(text); });
    ASSERT_TRUE(makeActive(screen));
    AccessEvents events;
    findControl<QPushButton>(screen, "Command1").click();
    ASSERT_EQ(messages.size(), 1);
    // One announcement: ω at 1.8 in two decimals, the message text, then the picture description.
    EXPECT_EQ(
        AccessEvents::announcements(),
        QStringList{QStringLiteral("Λύση με ω = %1: %2 σαρώσεις. ").arg(ui::formatTwoDecimals(1.8), messages.front())
                    + pictureDescription(screen)});

    elliptic::OmegaChartsWindow charts(&screen, {});
    // Four points are given; the only one flagged false is ω 1.95 with 600 sweeps. The description
    // must name ω 1.85 with 121 as the least and count three points.
    charts.showSweepsPerOmega({{1.80, 157, true}, {1.85, 121, true}, {1.90, 133, true}, {1.95, 600, false}}, 600);
    const QString described = findControl<QChartView>(charts, "sweepsPerOmegaChart").accessibleDescription();
    EXPECT_TRUE(described.contains(QStringLiteral("ελάχιστο: ω = %1, 121 σαρώσεις").arg(ui::formatTwoDecimals(1.85))))
        << described.toStdString();
    EXPECT_TRUE(described.contains(QStringLiteral("σαρώσεις: 3 σημεία"))) << "the curve and how many points it has";
}

// A screen reader reads a window's description with its title as the
// window opens, before the focused control: the introduction's is its text,
// as the screen shows it, in the language spoken; nothing tells it again.
TEST(IntroSpeech, TheIntroductionsTextIsTheDescriptionReadAsItOpens)
{
    RecordingNavigator navigator;
    intro::IntroScreen intro(navigator);
    AccessEvents events;
    // events exists before activation, so anything said as the window opens is recorded.
    ASSERT_TRUE(makeActive(intro));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&intro);
    ASSERT_NE(window, nullptr);
    const QString shown = findControl<QLabel>(intro, "Label1").text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("ΣΤΟ ΠΡΟΓΡΑΜΜΑ ΑΥΤΟ ΕΞΕΤΑΖΟΝΤΑΙ")));
    EXPECT_EQ(window->text(QAccessible::Name), intro.windowTitle());
    EXPECT_EQ(window->text(QAccessible::Description), shown);
    // After half a second the text must still not have been announced; it reaches the reader only
    // as the description.
    QTest::qWait(500);
    EXPECT_TRUE(AccessEvents::announcements().isEmpty()) << "the text is not told twice";

    ASSERT_TRUE(ui::chooseLanguage(QStringLiteral("en")));
    QCoreApplication::processEvents();
    const QString english = findControl<QLabel>(intro, "Label1").text();
    const QString described = window->text(QAccessible::Description);
    // The source language is restored before the checks, so a failure does not leave English in
    // place for later tests.
    ui::chooseLanguage(ui::sourceLanguage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(english.startsWith(QStringLiteral("THIS PROGRAM"))) << english.toStdString();
    EXPECT_EQ(described, english);
    EXPECT_EQ(window->text(QAccessible::Description), shown) << "back in Greek";
}

} // namespace
