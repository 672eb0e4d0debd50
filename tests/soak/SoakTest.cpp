// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded soak test: random user actions on every screen, in any order,
// with the program's invariants checked after each one. A failure prints
// the seed and the last actions; set KYMATA_SOAK_SEED (and optionally
// KYMATA_SOAK_ACTIONS) to replay one run.

#include "FindControl.h"
#include "Locales.h"
#include "core/NumberText.h"
#include "core/Playback.h"
#include "elliptic/EllipticScreen.h"
#include "elliptic/LaplaceSolver.h"
#include "intro/IntroScreen.h"
#include "lab/History.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "lab/StringView.h"
#include "services/HelpWindow.h"
#include "shell/Program.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/Readout.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/BeadArray.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "wave/SimpleSolution.h"
#include "wave/WaveScreen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int actionsPerSeed = 7000;
constexpr std::size_t actionsRemembered = 40;

QString twoDecimals(double value)
{
    // Formats with a point as the separator and hands the text to localized, as
    // expectedReadoutLine does, so expected texts follow the same separator the screens are
    // compared in.
    return localized(QString::fromStdString(kymata::formatTwoDecimals(value, ".")));
}

// The read-out line the numerics write for these ratios, with the desktop's
// decimal separator; the screen must show exactly this (the numerics are
// checked against theory in tests/twomedia).
QString expectedReadoutLine(double r, double a0)
{
    // Builds the line from the same readoutLine the numerics use, so a mismatch on screen means
    // the screen wrote something other than the numerics' own text, not that a formula differs.
    return localized(QString::fromStdString(kymata::twomedia::readoutLine(r, a0, ".")));
}

// What the two-media read-outs show for the current controls, as the
// numerics work them out from the scroll bars and the screen's scale.
struct Amplitudes {
    // Set in amplitudesOf from the cmeso1 bar through speedFromScroll; c2 below comes the same way
    // from cmesso2.
    float c1;
    float c2;
    // Set in amplitudesOf by firstPulseAmplitude from dt, the evros bar and the pulse height; r
    // below is reflectionRatio(c1, c2).
    double a0;
    double r;
};

// Reads the cmeso1, cmesso2, platos and evros bars and the form's user top and height; the
// rythmisidt bar plays no part. dt comes from the caller, which passes the program state's dt.
Amplitudes amplitudesOf(ui::Form& twoMedia, double dt)
{
    namespace tm = kymata::twomedia;
    // Looks the bar up by object name at each call, so the values are those at the moment
    // amplitudesOf runs, after the action has moved a bar.
    const auto value = [&twoMedia](const char* bar) { return findControl<QScrollBar>(twoMedia, bar).value(); };
    const float c1 = tm::speedFromScroll(value("cmeso1"));
    const float c2 = tm::speedFromScroll(value("cmesso2"));
    // The platos bar value is scaled by the form's user height scale to give the pulse height that
    // firstPulseAmplitude then uses.
    const float height = tm::pulseHeight(tm::heightScale(twoMedia.userTop(), twoMedia.userHeight()), value("platos"));
    return {c1, c2, tm::firstPulseAmplitude(dt, value("evros"), height), tm::reflectionRatio(c1, c2)};
}

// The texts a person reads on one screen, by control name.
using Texts = std::map<QString, QString>;

// A null screen gives an empty map; checkInvariants relies on this, since an empty before-map for
// the two-media screen skips its comparison.
Texts textsOf(QWidget* screen)
{
    Texts texts;
    if (screen == nullptr) {
        return texts;
    }
    // Keyed by object name, so two labels with one name share an entry and the later one found
    // wins; line edits are added after labels and replace a label of the same name.
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        // The two-media measurement follows the run's rows; its own check is
        // in checkInvariants.
        if (label->objectName() != QStringLiteral("measuredRatios")) {
            texts[label->objectName()] = label->text();
        }
    }
    // Line edits are read too, because Text1 on the wave and two-media screens is a line edit
    // whose text the checks predict.
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        texts[box->objectName()] = box->text();
    }
    return texts;
}

// weight is the action's relative chance in the discrete distribution of step; name goes into the
// replay log and, cut before " = ", into the tally.
struct Action {
    std::string name;
    double weight;
    std::function<void()> run;
};

// Runs one seeded run. Each step builds the actions that the visible screens offer, picks one by
// weight, snapshots the read-outs, runs it and checks what changed against the expectations the
// action set. Given the same seed and the same list of actions in the same order, random_ makes
// the same choices.
class Soak {
public:
    // random_ is seeded with the same seed the failure report prints, so a replay with
    // KYMATA_SOAK_SEED draws the same numbers.
    explicit Soak(unsigned seed) : seed_(seed), random_(seed) { startProgram(); }

    // Runs the given number of actions; stops at the first broken invariant.
    void run(int actions)
    {
        // fail reports through ADD_FAILURE, which does not abort, so the loop itself stops once
        // the test has a failure; the step that failed still finishes its own checks.
        for (int n = 0; n < actions && !::testing::Test::HasFailure(); ++n) {
            step();
        }
    }

    // How often each kind of action ran, for the test's log.
    const std::map<std::string, int>& tally() const { return tally_; }

private:
    // Finds a screen among the top-level widgets by object name; no such widget, or one of another
    // type, gives nullptr.
    template <typename Screen>
    Screen* loaded(const char* name) const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name)) {
                return qobject_cast<Screen*>(widget);
            }
        }
        return nullptr;
    }

    // The wave screen is reached through screenOf and returned as a reference, while the other
    // screens are looked up by object name and may be null.
    wave::WaveScreen& waveScreen() { return screenOf<wave::WaveScreen>(*program_, "wave"); }
    intro::IntroScreen* introScreen() const { return loaded<intro::IntroScreen>("eisagogi1"); }
    elliptic::EllipticScreen* ellipticScreen() const { return loaded<elliptic::EllipticScreen>("elliptikh"); }
    twomedia::TwoMediaScreen* twoMediaScreen() const { return loaded<twomedia::TwoMediaScreen>("dyomessa"); }
    lab::LabScreen* labScreen() const { return loaded<lab::LabScreen>("lab"); }

    // A null screen counts as not visible, so callers can pass a failed lookup straight in.
    static bool visible(QWidget* screen) { return screen != nullptr && screen->isVisible(); }

    // The old program is destroyed before the new one is made, so two programs never exist at
    // once.
    void startProgram()
    {
        program_.reset();
        // The message callback keeps every text in messages_, which the save and sweep checks
        // count; the save-file callback ignores all but the file name and answers with savePath.
        program_ = std::make_unique<shell::Program>(
            [this](QWidget* /*owner*/, const QString& text) { messages_.push_back(text); },
            [this](QWidget*, const QString&, const QString& fileName, const QString&) { return savePath(fileName); });
        program_->start();
        // A restart is logged and tallied like an action, so a report shows where the program
        // began anew.
        remember("(program started)");
        ++tally_["(program started)"];
    }

    // Keeps only the newest actionsRemembered names, dropping the oldest first.
    void remember(const std::string& name)
    {
        recent_.push_back(name);
        if (recent_.size() > actionsRemembered) {
            recent_.pop_front();
        }
    }

    // The report carries the seed and the remembered actions, oldest first, so a failure can be
    // replayed from the log alone.
    void fail(const std::string& what)
    {
        std::ostringstream report;
        report << what << "\nseed " << seed_ << "; replay with KYMATA_SOAK_SEED=" << seed_
               << "\nlast actions, oldest first:";
        for (const std::string& name : recent_) {
            report << "\n  " << name;
        }
        ADD_FAILURE() << report.str();
    }

    // Both ends are included: uniform(0, 4) gives one of five values.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // A scroll-bar value: often an end of the range, otherwise anywhere.
    int barValue(const QScrollBar& bar)
    {
        // Each end gets one chance in five on its own, and the remaining three in five pick
        // anywhere in the range, the ends included.
        switch (uniform(0, 4)) {
        case 0:
            return bar.minimum();
        case 1:
            return bar.maximum();
        default:
            return uniform(bar.minimum(), bar.maximum());
        }
    }

    void expectSetUpSpeedLabels();
    void expectWaveReadout(int frameBefore);
    void expectWaveReadoutOfShownRow();
    void addTimeBarActions(std::vector<Action>& actions, QWidget& screen, const kymata::Playback& run,
                           const std::string& prefix, const std::function<void()>& afterJump);
    void pressOn(QWidget& screen, int key, const QString& text);
    std::vector<Action> availableActions();
    void addWaveActions(std::vector<Action>& actions);
    void addIntroActions(std::vector<Action>& actions, intro::IntroScreen& intro);
    void addEllipticActions(std::vector<Action>& actions, elliptic::EllipticScreen& elliptic);
    void addTwoMediaActions(std::vector<Action>& actions, twomedia::TwoMediaScreen& twoMedia);
    void addLabActions(std::vector<Action>& actions, lab::LabScreen& lab);
    void checkLab(lab::LabScreen& lab);
    void addTicks(std::vector<Action>& actions);
    void addKeyActions(std::vector<Action>& actions, QWidget& screen);
    void addScrollBarKeyActions(std::vector<Action>& actions, twomedia::TwoMediaScreen& twoMedia);
    void expectBarReadouts(twomedia::TwoMediaScreen& twoMedia, const QScrollBar& bar);
    void addSaveActions(std::vector<Action>& actions, QWidget& screen);
    QString savePath(const QString& fileName);
    void save(QWidget& screen, const char* command);
    void step();
    void checkInvariants();

    // Kept only for the failure report; random_ holds the engine's state.
    const unsigned seed_;
    std::mt19937 random_;
    // Replaced on each restart, so actions built in one step hold no pointers into a later
    // program.
    std::unique_ptr<shell::Program> program_;
    std::deque<std::string> recent_;
    // Keyed by action name cut at " = ", so bars set to different values share one count.
    std::map<std::string, int> tally_;
    // Every message the program shows, in order; checks compare its size before and after an
    // action.
    std::vector<QString> messages_;
    // The save commands write here, every third time into a folder that is
    // gone; savedPath_ is the file a save should have made.
    QTemporaryDir saveFolder_;
    // Counts savePath calls; the third, sixth and every further multiple of three go under
    // "gone/".
    int saves_ = 0;
    // Empty when the save was sent into the gone folder or when no save file was asked for during
    // the action.
    QString savedPath_;

    // What the last action should have left in the read-outs; every other
    // read-out must be as it was before the action.
    Texts waveTextsBefore_;
    // Snapshot of the two-media read-outs before the action; stays empty when that screen was not
    // loaded.
    Texts twoMediaTextsBefore_;
    // Read-outs the action promised for the wave screen, by name; any name not listed must keep
    // its text from before.
    Texts expectedWave_;
    QString waveStartReadout_; // Text1 as the wave run last started
    Texts expectedTwoMedia_;
    // Set only by the elliptic ΛΥΣΗ action; step checks it after the action when it is not empty.
    QString expectedSweepCount_; // what "ΛΥΣΗ" must report; empty when it was not pressed
};

// The set-up of the two-media screen writes both speed labels its own way.
void Soak::expectSetUpSpeedLabels()
{
    // Dereferenced without a check, so each caller runs this right after the action that brings up
    // the two-media screen.
    twomedia::TwoMediaScreen& twoMedia = *twoMediaScreen();
    const auto speedOf = [&twoMedia](const char* bar) {
        return kymata::twomedia::speedFromScroll(findControl<QScrollBar>(twoMedia, bar).value());
    };
    // This set-up writes "c1= " with no space before the sign, while a move of the bar writes "c1
    // = " in expectBarReadouts; each expectation keeps the spacing of the code path it predicts.
    expectedTwoMedia_["Label1"] = "c1= " + twoDecimals(speedOf("cmeso1"));
    expectedTwoMedia_["Label2"] = "c2= " + twoDecimals(speedOf("cmesso2"));
}

// The check that runs on "Ξεκίνα" and at every tick writes its read-out
// whenever the frame it starts from is above 0: node 1 at that row of the
// table, then the end choice.
void Soak::expectWaveReadout(int frameBefore)
{
    // From frame 0 no read-out is written, so no expectation is set and Text1 must keep its
    // earlier text.
    if (frameBefore == 0) {
        return;
    }
    wave::WaveScreen& wave = waveScreen();
    // Node 1 of the wave table at that frame, then the end choice: at a value of 0.5 with stathero
    // checked this reads "u1(0)=0.50sta=-1", and with it unchecked "…sta=0".
    expectedWave_["Text1"] = "u1(0)=" + twoDecimals(program_->state().waveTable(1, frameBefore))
                             + "sta=" + (findControl<QRadioButton>(wave, "stathero").isChecked() ? "-1" : "0");
}

// A row reached by the time bar reads as a tick at that row reads: node 1
// at that row (the check asks for it at every row of both tables), or the
// read-out the run started with at its first row.
void Soak::expectWaveReadoutOfShownRow()
{
    // No row shown yet counts as row 0.
    const int row = waveScreen().runPlayback().shownRow().value_or(0);
    if (row == 0) {
        // Row 0 has no tick read-out of its own, so the text recorded when the run last started
        // stands for it.
        expectedWave_["Text1"] = waveStartReadout_;
    } else {
        expectWaveReadout(row);
    }
}

// A key pressed on an active screen with no control focused, as the
// system delivers it: shortcuts first.
void Soak::pressOn(QWidget& screen, int key, const QString& text)
{
    // The window is made active and given the focus itself, so no child control takes the key
    // first; only a press is sent, with no release.
    QApplication::setActiveWindow(&screen);
    screen.setFocus();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&screen, &down);
}

// The time bar of a run and its keys. `afterJump` sets what the read-outs
// should read once the bar has shown another row.
void Soak::addTimeBarActions(std::vector<Action>& actions, QWidget& screen, const kymata::Playback& run,
                             const std::string& prefix, const std::function<void()>& afterJump)
{
    // A playback that has not run yet offers no time bar actions at all.
    if (!run.hasRun()) {
        return;
    }
    // afterJump is copied into each action, since the actions outlive this call; the screen is
    // captured by reference and must outlive the list, which step builds anew each time.
    const auto button = [&screen, afterJump](const char* name, bool jumps) {
        return [&screen, afterJump, name, jumps] {
            findControl<QToolButton>(screen, name).click();
            if (jumps) {
                afterJump();
            }
        };
    };
    // Play and pause change no shown row, so they set no expectation; forward, back and start do.
    actions.push_back({prefix + " bar play or pause", 2, button("timeBarPlay", false)});
    actions.push_back({prefix + " bar step forward", 2, button("timeBarForward", true)});
    actions.push_back({prefix + " bar step back", 2, button("timeBarBack", true)});
    actions.push_back({prefix + " bar start", 0.5, button("timeBarStart", true)});
    // The target reaches three rows before the first and four past the last, so the slider's
    // clamping to its range is exercised; with rows 0 to 499 the target lies in -3..503. It is
    // drawn once, when the list is built, and goes into the action's name.
    const int row = uniform(run.run().firstRow - 3, run.run().lastRow + 4);
    actions.push_back({prefix + " bar scrub = " + std::to_string(row), 1.5, [&screen, afterJump, row] {
                           QSlider& scrubber = findControl<QSlider>(screen, "timeBarScrub");
                           const int before = scrubber.value();
                           scrubber.setValue(row);
                           // A value the slider clamps back to where it was shows no new row, so
                           // no read-out is expected.
                           if (scrubber.value() != before) {
                               afterJump();
                           }
                       }});
    // Index chosen from 0 to 4 when the list is built; the action expects nothing of the
    // read-outs.
    const int speed = uniform(0, 4);
    actions.push_back({prefix + " bar speed = " + std::to_string(speed), 0.5,
                       [&screen, speed] { findControl<QComboBox>(screen, "timeBarSpeed").setCurrentIndex(speed); }});

    struct Key {
        const char* name;
        int key;
        const char* text;
        bool jumps;
    };
    // Space, + and - leave the shown row, so only Right, Left and Home set the read-outs that
    // afterJump predicts.
    for (const Key& key : {Key{"Space", Qt::Key_Space, " ", false}, Key{"Right", Qt::Key_Right, "", true},
                           Key{"Left", Qt::Key_Left, "", true}, Key{"Home", Qt::Key_Home, "", true},
                           Key{"+", Qt::Key_Plus, "+", false}, Key{"-", Qt::Key_Minus, "-", false}}) {
        actions.push_back({prefix + " key " + key.name, 1, [this, &screen, afterJump, key] {
                               pressOn(screen, key.key, QString::fromLatin1(key.text));
                               if (key.jumps) {
                                   afterJump();
                               }
                           }});
    }
}

void Soak::addWaveActions(std::vector<Action>& actions)
{
    wave::WaveScreen& wave = waveScreen();

    // "Ξεκίνα" checks the rows before the restart: with the run's next row
    // above 0 the read-out shows node 1 of the new table at that row.
    actions.push_back({"wave Ξεκίνα", 3, [this, &wave] {
                           // The next row is read before the click, since the restart changes it
                           // and the read-out depends on the row the run left off at.
                           const int frameBefore = wave.runPlayback().nextRow();
                           findControl<QPushButton>(wave, "Command1").click();
                           expectWaveReadout(frameBefore);
                           // Recorded after the click: it is the text that row 0 of the time bar
                           // later stands for.
                           waveStartReadout_ = findControl<QLineEdit>(wave, "Text1").text();
                       }});
    actions.push_back(
        {"wave Ελλειπτική διαφορική", 1, [&wave] { findControl<QPushButton>(wave, "Command2").click(); }});
    actions.push_back({"wave Δύο μέσα", 2, [this, &wave] {
                           findControl<QPushButton>(wave, "Command4").click();
                           expectSetUpSpeedLabels();
                       }});
    actions.push_back({"wave ΕΙΣΑΓΩΓΗ", 2, [&wave] { findControl<QPushButton>(wave, "Command5").click(); }});
    actions.push_back({"wave ΣΤΑΘΕΡΟ ΑΚΡΟ", 2, [&wave] { findControl<QRadioButton>(wave, "stathero").click(); }});
    actions.push_back({"wave ΕΛΕΥΘΕΡΟ ΑΚΡΟ", 2, [&wave] { findControl<QRadioButton>(wave, "elefthero").click(); }});
    // The ending command has a low weight so runs go on for long stretches; once the program has
    // ended, step starts a new one.
    actions.push_back({"wave τερματιοσμός", 0.05, [&wave] { findControl<QPushButton>(wave, "Command3").click(); }});
    actions.push_back({"wave close box", 0.2, [&wave] { wave.close(); }});
    // Any jump on the wave bar predicts Text1 from the row now shown.
    addTimeBarActions(actions, wave, wave.runPlayback(), "wave", [this] { expectWaveReadoutOfShownRow(); });
}

void Soak::addIntroActions(std::vector<Action>& actions, intro::IntroScreen& intro)
{
    // The first computation of a run is where the time bar's first row
    // takes its read-out from.
    actions.push_back({"intro ΑΠΛΗ ΛΥΣΗ", 2, [this, &intro] {
                           // Read before the click, since the click itself makes the run exist.
                           const bool firstRun = !waveScreen().runPlayback().hasRun();
                           findControl<QPushButton>(intro, "APLO").click();
                           if (firstRun) {
                               // Only the first run sets the start read-out; later clicks leave
                               // waveStartReadout_ as the earlier run set it.
                               waveStartReadout_ = findControl<QLineEdit>(waveScreen(), "Text1").text();
                           }
                       }});
    actions.push_back({"intro ΔΥΟ ΜΕΣΑ", 2, [this, &intro] {
                           findControl<QPushButton>(intro, "MESADYO").click();
                           expectSetUpSpeedLabels();
                       }});
    actions.push_back(
        {"intro ΕΡΓΑΣΤΗΡΙΟ ΧΟΡΔΗΣ", 1, [&intro] { findControl<QPushButton>(intro, "labButton").click(); }});
    actions.push_back({"intro ΤΕΡΜΑΤΙΣΜΟΣ", 0.05, [&intro] { findControl<QPushButton>(intro, "Command1").click(); }});
    actions.push_back({"intro close box", 0.2, [&intro] { intro.close(); }});
}

void Soak::addEllipticActions(std::vector<Action>& actions, elliptic::EllipticScreen& elliptic)
{
    // The expected count is worked out before the click: the literal 157 when ω is exactly 1.8,
    // otherwise the sweep count of a direct solveLaplace at the box's ω.
    actions.push_back({"elliptic ΛΥΣΗ", 0.1, [this, &elliptic] {
                           // 157 at the screen's own ω = 1.80; at another ω, the count of a
                           // solve with the box's ω.
                           const double omega = elliptic.omega();
                           expectedSweepCount_ =
                               omega == 1.8
                                   ? QStringLiteral("157")
                                   : QString::number(kymata::elliptic::solveLaplace({.omega = omega}).sweepCount);
                           findControl<QPushButton>(elliptic, "Command1").click();
                       }});
    actions.push_back({"elliptic ω box", 0.1, [this, &elliptic] {
                           // Draws 0.95 to 2.05 in hundredths, past both ends of the box, so its
                           // clamping is tried; the check reads the screen's omega(), not the box.
                           findControl<QDoubleSpinBox>(elliptic, "omegaBox").setValue(uniform(95, 205) / 100.0);
                           if (elliptic.omega() < 1.0 || elliptic.omega() > 1.99) {
                               fail("the ω box left 1.00..1.99");
                           }
                       }});
    actions.push_back({"elliptic Διαγράμματα", 0.05,
                       [&elliptic] { findControl<QPushButton>(elliptic, "omegaChartsButton").click(); }});
    actions.push_back({"elliptic close box", 0.3, [&elliptic] { elliptic.close(); }});
}

void Soak::addTwoMediaActions(std::vector<Action>& actions, twomedia::TwoMediaScreen& twoMedia)
{
    // Taken once while the list is built; each action reads state.dt when it runs.
    kymata::ProgramState& state = program_->state();

    actions.push_back({"two-media ΞΕΚΙΝΑ", 2, [this, &twoMedia, &state] {
                           findControl<QPushButton>(twoMedia, "Command2").click();
                           // With the free end chosen no Text1 is expected, so the click must
                           // leave Text1 as it was before.
                           if (findControl<QRadioButton>(twoMedia, "stathero1").isChecked()) {
                               const Amplitudes now = amplitudesOf(twoMedia, state.dt);
                               expectedTwoMedia_["Text1"] = expectedReadoutLine(now.r, now.a0);
                           }
                       }});
    actions.push_back({"two-media ΣΤΟΠ", 1, [&twoMedia] { findControl<QPushButton>(twoMedia, "Command3").click(); }});
    actions.push_back(
        {"two-media ΕΙΣΑΓΩΓΗ", 1, [&twoMedia] { findControl<QPushButton>(twoMedia, "Command4").click(); }});
    actions.push_back(
        {"two-media ΣΤΑΘΕΡΟ ΑΚΡΟ", 1, [&twoMedia] { findControl<QRadioButton>(twoMedia, "stathero1").click(); }});
    actions.push_back(
        {"two-media ΕΛΕΥΘΕΡΟ ΑΚΡΟ", 1, [&twoMedia] { findControl<QRadioButton>(twoMedia, "elefthero1").click(); }});
    // Starts the playback by calling the screen directly, with no control clicked.
    actions.push_back({"two-media hidden playback", 1, [this, &twoMedia] {
                           twoMedia.startNumericalPlayback();
                           expectSetUpSpeedLabels();
                       }});
    actions.push_back({"two-media close box", 0.2, [&twoMedia] { twoMedia.close(); }});
    // A row the pulse's bar shows leaves every compared read-out as it was:
    // the pulse's ticks write none of them.
    addTimeBarActions(actions, twoMedia, twoMedia.pulsePlayback(), "two-media", [] {});

    // Each bar's target is drawn once when the list is built and named in the action, so the log
    // shows the value set.
    for (const char* barName : {"cmeso1", "cmesso2", "platos", "evros", "rythmisidt"}) {
        QScrollBar& bar = findControl<QScrollBar>(twoMedia, barName);
        const int value = barValue(bar);
        const std::string name = std::string("two-media ") + barName + " = " + std::to_string(value);
        actions.push_back({name, 1.5, [this, &twoMedia, &bar, value] {
                               const int before = bar.value();
                               bar.setValue(value);
                               // Setting a bar to its current value emits no change, so the
                               // handler does not run and nothing is expected.
                               if (bar.value() == before) {
                                   return; // no move, no Change
                               }
                               expectBarReadouts(twoMedia, bar);
                           }});
    }
}

// What the read-outs show once a scroll bar moved, by mouse or by key: its
// Change handler's rewrites.
void Soak::expectBarReadouts(twomedia::TwoMediaScreen& twoMedia, const QScrollBar& bar)
{
    // Worked out after the move, from all the bars as they now stand.
    const Amplitudes now = amplitudesOf(twoMedia, program_->state().dt);
    const QString name = bar.objectName();
    // A speed bar changes the reflection ratio and so Text1 as well as its own label; evros and
    // rythmisidt rewrite only their own label.
    if (name == "cmeso1") {
        expectedTwoMedia_["Text1"] = expectedReadoutLine(now.r, now.a0);
        expectedTwoMedia_["Label1"] = "c1 = " + twoDecimals(now.c1);
    } else if (name == "cmesso2") {
        expectedTwoMedia_["Text1"] = expectedReadoutLine(now.r, now.a0);
        expectedTwoMedia_["Label2"] = "c2 = " + twoDecimals(now.c2);
    } else if (name == "platos") {
        expectedTwoMedia_["Label3"] = QStringLiteral("Πλάτος πρώτου παλμού =") + twoDecimals(now.a0);
        expectedTwoMedia_["Text1"] = expectedReadoutLine(now.r, now.a0);
    } else if (name == "evros") {
        expectedTwoMedia_["Label5"] = QStringLiteral("ΕΥΡΟΣ ΠΑΛΜΟΥ=") + QString::number(bar.value());
    } else {
        expectedTwoMedia_["Label4"] = "TIMER INT = " + QString::number(bar.value());
    }
}

// A scroll bar moved from the keyboard, as a user with the focus on it does:
// the same handler as the mouse, the same read-outs.
void Soak::addScrollBarKeyActions(std::vector<Action>& actions, twomedia::TwoMediaScreen& twoMedia)
{
    // Static, built once for all steps; each step draws one key per bar.
    static const std::vector<std::pair<const char*, Qt::Key>> keys{
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},
        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    for (const char* barName : {"cmeso1", "cmesso2", "platos", "evros", "rythmisidt"}) {
        QScrollBar& bar = findControl<QScrollBar>(twoMedia, barName);
        // One key per bar per step, drawn while the list is built.
        const auto& [keyName, key] = keys[static_cast<std::size_t>(uniform(0, static_cast<int>(keys.size()) - 1))];
        actions.push_back({std::string("two-media ") + barName + " key " + keyName, 1, [this, &twoMedia, &bar, key] {
                               // The screen is made active and the bar focused before the key, as
                               // for a user.
                               QApplication::setActiveWindow(&twoMedia);
                               bar.setFocus();
                               // Home on a bar already at its minimum moves nothing, so only a
                               // real change sets expectations.
                               const int before = bar.value();
                               QTest::keyClick(&bar, key);
                               if (bar.value() != before) {
                                   expectBarReadouts(twoMedia, bar);
                               }
                           }});
    }
}

// Keys as the keyboard gives them to the active screen: Tab and F6 move
// only the focus, and F6 twice gives it back; Return chooses the focused
// option; F1 shows the screen's guide; Ctrl+W closes the screen as its close
// box does; Ctrl+Q ends the program as the ending buttons do.
void Soak::addKeyActions(std::vector<Action>& actions, QWidget& screen)
{
    const std::string name = screen.objectName().toStdString();
    // The key goes to the focused control when there is one, else to the screen itself.
    const auto press = [&screen](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(&screen);
        QWidget* focused = screen.focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &screen, key, modifiers);
    };
    actions.push_back({name + " key Tab", 1, [press] { press(Qt::Key_Tab, Qt::NoModifier); }});
    actions.push_back({name + " key F6 twice", 1, [this, &screen, press] {
                           QApplication::setActiveWindow(&screen);
                           QWidget* before = screen.focusWidget();
                           press(Qt::Key_F6, Qt::NoModifier);
                           press(Qt::Key_F6, Qt::NoModifier);
                           // Checked only when something had the focus before; with no focus there
                           // is nothing the two presses have to give back.
                           if (before != nullptr && screen.focusWidget() != before) {
                               fail("F6 twice did not give the focus back to " + before->objectName().toStdString());
                           }
                       }});
    for (QRadioButton* option : screen.findChildren<QRadioButton*>()) {
        // A hidden choice (the laboratory's pluck before F7) is no key's.
        if (!option->isVisibleTo(&screen)) {
            continue;
        }
        actions.push_back({name + " key Return on " + option->objectName().toStdString(), 0.5, [this, option, press] {
                               option->setFocus();
                               press(Qt::Key_Return, Qt::NoModifier);
                               // Return on a focused option has to check it, whatever was chosen
                               // before.
                               if (!option->isChecked()) {
                                   fail("Return did not choose " + option->objectName().toStdString());
                               }
                           }});
    }
    actions.push_back({name + " key F1", 0.2, [this, &screen, press] {
                           press(Qt::Key_F1, Qt::NoModifier);
                           // The guide is looked for among the screen's children; it is closed
                           // again so the next F1 has to show it anew.
                           auto* help = screen.findChild<services::HelpWindow*>();
                           if (help == nullptr || !help->isVisible()) {
                               fail("F1 did not show the guide of " + screen.objectName().toStdString());
                               return;
                           }
                           help->close();
                       }});
    // Ctrl+W and Ctrl+Q set no expectations; what they leave is checked in checkInvariants,
    // including the end checks once the program has ended.
    actions.push_back({name + " key Ctrl+W", 0.2, [press] { press(Qt::Key_W, Qt::ControlModifier); }});
    actions.push_back({name + " key Ctrl+Q", 0.05, [press] { press(Qt::Key_Q, Qt::ControlModifier); }});
}

// The laboratory: runs, pulses, every box at any value of its range (an
// unstable alpha and the largest string among them), the drive, the end,
// the hand, the stopwatch and the time bar on a live run.
void Soak::addLabActions(std::vector<Action>& actions, lab::LabScreen& lab)
{
    actions.push_back({"lab Ξεκίνα", 1, [&lab] { findControl<QPushButton>(lab, "startButton").click(); }});
    actions.push_back({"lab Νέος παλμός", 0.5, [&lab] { findControl<QPushButton>(lab, "pulseButton").click(); }});
    for (const char* option :
         {"drivePulse", "driveOscillator", "driveManual", "drivePluck", "endFixed", "endFree", "endAbsorbing"}) {
        actions.push_back({std::string("lab option ") + option, 0.2,
                           [&lab, option] { findControl<QRadioButton>(lab, option).setChecked(true); }});
    }
    actions.push_back({"lab value box", 1.5, [this, &lab] {
                           const QList<QAbstractSpinBox*> boxes = lab.findChildren<QAbstractSpinBox*>();
                           // Picks any of the lab's number boxes; the list is read when the action
                           // runs, so the lab is expected to hold at least one box.
                           QAbstractSpinBox* box = boxes.at(uniform(0, static_cast<int>(boxes.size()) - 1));
                           // Logged as an extra line under the action, so a report shows which box
                           // was set.
                           remember("  box " + box->objectName().toStdString());
                           if (auto* decimal = qobject_cast<QDoubleSpinBox*>(box)) {
                               // A value in thousandths of the box's range: with range 0 to 2 and
                               // steps 250 the value set is 0.5.
                               const int steps = uniform(0, 1000);
                               decimal->setValue(decimal->minimum()
                                                 + (decimal->maximum() - decimal->minimum()) * steps / 1000);
                           } else if (auto* whole = qobject_cast<QSpinBox*>(box)) {
                               whole->setValue(uniform(whole->minimum(), whole->maximum()));
                           }
                       }});
    actions.push_back({"lab damping scale", 0.3, [this, &lab] {
                           auto& scale = findControl<QSlider>(lab, "dampingScale");
                           scale.setValue(uniform(scale.minimum(), scale.maximum()));
                       }});
    actions.push_back({"lab hand", 0.5, [this, &lab] {
                           QApplication::setActiveWindow(&lab);
                           lab.stringView().setFocus();
                           // One of two keys on the string view, drawn when the action runs.
                           QTest::keyClick(&lab.stringView(), uniform(0, 1) == 0 ? Qt::Key_Up : Qt::Key_PageDown);
                       }});
    for (const char* button : {"stopwatchStart", "stopwatchStop", "stopwatchReset"}) {
        actions.push_back(
            {std::string("lab ") + button, 0.2, [&lab, button] { findControl<QPushButton>(lab, button).click(); }});
    }
    actions.push_back({"lab play or pause", 0.5, [&lab] { lab.playback().togglePlaying(); }});
    // Steps back by 1 to 30 rows, drawn when the action runs.
    actions.push_back({"lab step back", 0.5, [this, &lab] { lab.playback().step(-uniform(1, 30)); }});
    actions.push_back({"lab scrub", 0.3, [this, &lab] {
                           // Without a run there is no last row to seek within, so the action does
                           // nothing.
                           if (lab.run() != nullptr) {
                               lab.playback().seek(uniform(0, lab.run()->lastRow()));
                           }
                       }});
    // The modes' window (F7) and the sound (F8), which without a sound
    // device says so and stays off.
    for (const char* command : {"modesAction", "listenAction"}) {
        actions.push_back({std::string("lab ") + command, 0.2,
                           [&lab, command] { findControl<QAction>(lab, command).trigger(); }});
    }
    actions.push_back({"lab close box", 0.2, [&lab] { lab.close(); }});
}

// A live run of the laboratory keeps its history within 31 s and its
// memory bound, its time bar on the frames it holds, and every value on
// screen finite and within 10 m; a stopped run says why.
void Soak::checkLab(lab::LabScreen& lab)
{
    const kymata::lab::LabRun* run = lab.run();
    if (run == nullptr) {
        return;
    }
    const kymata::lab::History& history = run->history();
    // The span from oldest to newest row may exceed keptRows by at most slackRows.
    if (history.newestRow() - history.oldestRow() > kymata::lab::History::keptRows + kymata::lab::History::slackRows) {
        fail("the laboratory's history held more than 31 s");
    }
    // The bound depends on the run's segment count, so it is taken from the grid each time.
    if (history.bytes() > kymata::lab::History::boundBytes(run->grid().segments)) {
        fail("the laboratory's history passed its memory bound");
    }
    // The time bar may reach at most one frame's rows before the oldest held row.
    if (lab.playback().playback().run().firstRow < history.oldestRow() - kymata::lab::LabRun::rowsPerFrame) {
        fail("the laboratory's time bar reaches rows its history no longer holds: first "
             + std::to_string(lab.playback().playback().run().firstRow) + ", oldest "
             + std::to_string(history.oldestRow()) + ", newest " + std::to_string(history.newestRow()) + ", shown "
             + std::to_string(lab.shownRow()));
    }
    // Only the displacements of the row on screen are checked, and the first bad one ends the loop
    // with one report.
    for (const double y : history.at(lab.shownRow()).state.now) {
        if (!std::isfinite(y) || std::fabs(y) > kymata::lab::StringScheme::largestDisplacement) {
            fail("the laboratory shows a value that is not finite or beyond 10 m");
            break;
        }
    }
    const QString warning = findControl<QLabel>(lab, "stabilityWarning").text();
    // A stopped run must show a warning beginning with one of the two texts; a running one is not
    // checked.
    if (run->stopped() && !warning.startsWith(QStringLiteral("Ασταθές"))
        && !warning.startsWith(QStringLiteral("Η χορδή"))) {
        fail("a stopped run of the laboratory does not say why");
    }
}

// Ticks are called directly rather than left to the timers, so the run does not depend on the wall
// clock; their high weights make ticking the most likely action while a timer runs.
void Soak::addTicks(std::vector<Action>& actions)
{
    if (lab::LabScreen* lab = labScreen(); lab != nullptr && lab->playback().timer().isTicking()) {
        actions.push_back({"tick lab", 30, [lab] { lab->playback().tick(); }});
    }
    wave::WaveScreen& wave = waveScreen();
    if (wave.runTimer().isTicking()) {
        actions.push_back({"tick wave Timer1", 30, [this, &wave] {
                               // Read before the frame is shown, as in Ξεκίνα, since the expected
                               // read-out is that of the frame the tick starts from.
                               const int frameBefore = wave.runPlayback().nextRow();
                               wave.showNextFrame();
                               expectWaveReadout(frameBefore);
                           }});
    }
    if (twomedia::TwoMediaScreen* twoMedia = twoMediaScreen()) {
        if (twoMedia->numericalTimer().isTicking()) {
            actions.push_back(
                {"tick two-media numerical playback", 20, [twoMedia] { twoMedia->showNextNumericalFrame(); }});
        }
        if (twoMedia->pulseTimer().isTicking()) {
            actions.push_back({"tick two-media pulse", 30, [twoMedia] { twoMedia->showNextPulseFrame(); }});
        }
    }
}

// The count runs 1, 2, 3…: saves 1 and 2 go into the folder, save 3 into "gone/", 4 and 5 into the
// folder, 6 into "gone/", and so on.
QString Soak::savePath(const QString& fileName)
{
    const bool intoGoneFolder = ++saves_ % 3 == 0;
    const QString path = QDir(saveFolder_.path()).filePath((intoGoneFolder ? "gone/" : "") + fileName);
    // A path into the gone folder is not remembered, so the save is counted as not saved.
    savedPath_ = intoGoneFolder ? QString() : path;
    return path;
}

// A save either writes its whole file or says why not in a message; a
// disabled command does neither, and no temporary file is ever left.
void Soak::save(QWidget& screen, const char* command)
{
    // savedPath_ is cleared first, so it stays empty unless the action asks savePath for a file.
    auto* action = screen.findChild<QAction*>(QString::fromLatin1(command));
    const std::size_t messagesBefore = messages_.size();
    savedPath_.clear();
    action->trigger();
    // Exactly one new message counts as reported.
    const bool reported = messages_.size() == messagesBefore + 1;
    // Saved means a remembered path whose file exists with a size above zero.
    const bool saved = !savedPath_.isEmpty() && QFileInfo(savedPath_).size() > 0;
    // An enabled command must do exactly one of the two: both or neither fails. A disabled command
    // must do neither.
    if (action->isEnabled() ? reported == saved : reported || saved) {
        fail(std::string(command) + " neither saved nor reported exactly once");
    }
    // Hidden files are listed too; only files count, so the gone subfolder, if there is one, does
    // not.
    const QStringList left = QDir(saveFolder_.path()).entryList(QDir::Files | QDir::Hidden);
    if (left.size() > (saved ? 1 : 0)) {
        fail("a save left other files: " + left.join(' ').toStdString());
    }
    if (saved) {
        // Removed so the next save's check starts from an empty folder.
        QFile::remove(savedPath_);
    }
}

void Soak::addSaveActions(std::vector<Action>& actions, QWidget& screen)
{
    // Three save commands on each visible screen, at a weight of 0.02 each.
    for (const char* command : {"saveImageAction", "saveDataAction", "saveLessonAction"}) {
        actions.push_back({screen.objectName().toStdString() + " " + command, 0.02,
                           [this, &screen, command] { save(screen, command); }});
    }
}

// The order in which actions are added decides which one a given draw picks, so reordering changes
// what a seed replays.
std::vector<Action> Soak::availableActions()
{
    std::vector<Action> actions;
    if (visible(&waveScreen())) {
        addWaveActions(actions);
        addSaveActions(actions, waveScreen());
    }
    if (intro::IntroScreen* intro = introScreen(); visible(intro)) {
        addIntroActions(actions, *intro);
        addSaveActions(actions, *intro);
    }
    if (elliptic::EllipticScreen* elliptic = ellipticScreen(); visible(elliptic)) {
        addEllipticActions(actions, *elliptic);
        addSaveActions(actions, *elliptic);
    }
    if (twomedia::TwoMediaScreen* twoMedia = twoMediaScreen(); visible(twoMedia)) {
        addTwoMediaActions(actions, *twoMedia);
        addSaveActions(actions, *twoMedia);
    }
    if (lab::LabScreen* lab = labScreen(); visible(lab)) {
        addLabActions(actions, *lab);
        addSaveActions(actions, *lab);
    }
    // Key actions follow the screen actions, one set per visible screen.
    for (QWidget* screen : {static_cast<QWidget*>(&waveScreen()), static_cast<QWidget*>(introScreen()),
                            static_cast<QWidget*>(ellipticScreen()), static_cast<QWidget*>(twoMediaScreen()),
                            static_cast<QWidget*>(labScreen())}) {
        if (visible(screen)) {
            addKeyActions(actions, *screen);
        }
    }
    if (twomedia::TwoMediaScreen* twoMedia = twoMediaScreen(); visible(twoMedia)) {
        addScrollBarKeyActions(actions, *twoMedia);
    }
    // Ticks come last and only while their timers run.
    addTicks(actions);
    return actions;
}

void Soak::step()
{
    // A program that has ended, or shows no screen, is replaced before any action is drawn.
    const bool anyVisible = visible(&waveScreen()) || visible(introScreen()) || visible(ellipticScreen())
                            || visible(twoMediaScreen()) || visible(labScreen());
    if (program_->hasEnded() || !anyVisible) {
        startProgram();
    }

    std::vector<Action> actions = availableActions();
    std::vector<double> weights;
    for (const Action& action : actions) {
        weights.push_back(action.weight);
    }
    // Each action's chance is its weight over the sum: weights 2, 1 and 1 give 0.5, 0.25 and 0.25.
    Action& chosen = actions[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    remember(chosen.name);
    // "two-media cmeso1 = 40" is tallied as "two-media cmeso1".
    ++tally_[chosen.name.substr(0, chosen.name.find(" = "))];

    // Snapshots come before the action, so a read-out the action changes without promising it
    // shows up in compare.
    waveTextsBefore_ = textsOf(&waveScreen());
    twoMediaTextsBefore_ = textsOf(twoMediaScreen());
    // Expectations from the last step are dropped; only this action's promises count.
    expectedWave_.clear();
    expectedTwoMedia_.clear();
    expectedSweepCount_.clear();
    const std::size_t messagesBefore = messages_.size();

    chosen.run();

    // The sweep count must be the one new message, word for word.
    if (!expectedSweepCount_.isEmpty()
        && (messages_.size() != messagesBefore + 1 || messages_.back() != expectedSweepCount_)) {
        fail("\"ΛΥΣΗ\" did not report " + expectedSweepCount_.toStdString() + " sweeps once");
    }
    checkInvariants();
}

void Soak::checkInvariants()
{
    // After the end no sweep may run, no top-level window may be visible and no timer of any
    // window may tick; nothing else is checked then.
    if (program_->hasEnded()) {
        if (elliptic::EllipticScreen* elliptic = ellipticScreen();
            elliptic != nullptr && elliptic->omegaSweepJob().isRunning()) {
            fail("the ω sweep kept running after the end");
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                fail("a window stayed visible after the end: " + widget->objectName().toStdString());
            }
            for (ui::Timer* timer : widget->findChildren<ui::Timer*>()) {
                if (timer->isTicking()) {
                    fail("a timer kept ticking after the end: " + timer->objectName().toStdString());
                }
            }
        }
        return;
    }
    if (lab::LabScreen* lab = labScreen()) {
        checkLab(*lab);
    }

    // Only forms with beads are checked, and every bead's pixel rectangle and geometry must be
    // finite.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<ui::Form*>(widget);
        if (form == nullptr || form->beads() == nullptr) {
            continue;
        }
        const ui::BeadArray& beads = *form->beads();
        for (int i = 0; i < beads.count(); ++i) {
            const QRectF r = beads.pixelRect(i);
            if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(beads.left(i))
                || !std::isfinite(beads.top(i)) || !std::isfinite(beads.width(i)) || !std::isfinite(beads.height(i))) {
                fail("bead " + std::to_string(i) + " of " + form->objectName().toStdString()
                     + " has a geometry that is not finite");
            }
        }
    }

    // Ticks keep to even rows; the time bar may show any row of the run,
    // and its read-out names the row on screen and its time row x dt, at
    // once when the run is paused, within a tenth of a second while it
    // plays (which the wave tests check with a clock).
    const kymata::Playback& waveRun = waveScreen().runPlayback();
    // The next row must lie in 0..501 and a shown row in 0..499.
    if (waveRun.nextRow() < 0 || waveRun.nextRow() > 501
        || (waveRun.shownRow() && (*waveRun.shownRow() < 0 || *waveRun.shownRow() > 499))) {
        fail("the wave run left the table's animated rows: next " + std::to_string(waveRun.nextRow()));
    }
    const int waveRowShown = waveRun.shownRow().value_or(0);
    // While playing, the label's own text is expected, so it always passes; while paused it must
    // read the shown row and its time, each formatted as the screen formats it.
    expectedWave_["timeBarFrame"] = waveRun.isPlaying() ? findControl<QLabel>(waveScreen(), "timeBarFrame").text()
                                                        : QStringLiteral("Γραμμή %1, χρόνος %2")
                                                              .arg(waveRowShown)
                                                              .arg(twoDecimals(waveRowShown * kymata::wave::timeStep));
    if (const twomedia::TwoMediaScreen* twoMedia = twoMediaScreen()) {
        // The numerical playback's next row must stay in 0..1000.
        const int numericalRow = twoMedia->numericalPlayback().nextRow();
        if (numericalRow < 0 || numericalRow > 1000) {
            fail("the numerical playback left the played rows: " + std::to_string(numericalRow));
        }
        const int pulseRow = twoMedia->pulsePlayback().nextRow();
        // The pulse playback's next row may go ten past 1501 and no further.
        if (pulseRow < 0 || pulseRow > 1501 + 10) {
            fail("the pulse playback passed the pulse tables' last row: " + std::to_string(pulseRow));
        }
        const QString measured = twoMedia->findChild<QLabel*>(QStringLiteral("measuredRatios"))->text();
        const QStringList lines = measured.split(QLatin1Char('\n'));
        // The measured label either shows the text it starts with or two lines beginning with the
        // A1/A0 and B1/A0 measurements.
        if (measured != QStringLiteral("Μετρήσεις: μετά το ΞΕΚΙΝΑ")
            && (lines.size() != 2 || !lines[0].startsWith(QStringLiteral("Μέτρηση A1/A0"))
                || !lines[1].startsWith(QStringLiteral("Μέτρηση B1/A0")))) {
            fail("the measured ratios read \"" + measured.toStdString() + "\"");
        }
    }

    // The pulse's time bar, the same way.
    if (twomedia::TwoMediaScreen* twoMedia = twoMediaScreen()) {
        const kymata::Playback& pulseRun = twoMedia->pulsePlayback();
        const int pulseRowShown = pulseRun.shownRow().value_or(0);
        // The same rule as for the wave bar, with the pulse's own shown row and the wave time
        // step.
        expectedTwoMedia_["timeBarFrame"] = pulseRun.isPlaying()
                                                ? findControl<QLabel>(*twoMedia, "timeBarFrame").text()
                                                : QStringLiteral("Γραμμή %1, χρόνος %2")
                                                      .arg(pulseRowShown)
                                                      .arg(twoDecimals(pulseRowShown * kymata::wave::timeStep));
    }

    // A text is held against what the action promised, else against its text from before the
    // action; a name seen only now is held against itself and passes. Names present before but
    // gone now are not checked.
    const auto compare = [this](const Texts& before, const Texts& expected, const Texts& now, const char* screen) {
        for (const auto& [name, text] : now) {
            const auto wanted = expected.find(name);
            const auto old = before.find(name);
            // Text1 promised as "A" must read "A"; a Label3 with no promise that read "B" before
            // must still read "B".
            const QString should = wanted != expected.end() ? wanted->second : old != before.end() ? old->second : text;
            if (text != should) {
                fail(std::string(screen) + " " + name.toStdString() + " reads \"" + text.toStdString()
                     + "\" instead of \"" + should.toStdString() + "\"");
            }
        }
    };
    compare(waveTextsBefore_, expectedWave_, textsOf(&waveScreen()), "wave");
    // A screen loaded by this action wrote its own read-outs: nothing to
    // hold them against but what the action itself promised.
    if (!twoMediaTextsBefore_.empty()) {
        compare(twoMediaTextsBefore_, expectedTwoMedia_, textsOf(twoMediaScreen()), "two-media");
    }
}

unsigned environmentNumber(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    // Read in base 10; a text with no leading digits gives 0.
    return text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

class SoakTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(SoakTest, RandomUseKeepsEveryInvariant)
{
    // A seed from the environment overrides the parameter, so with KYMATA_SOAK_SEED set each
    // instance runs that one seed.
    const unsigned seed = environmentNumber("KYMATA_SOAK_SEED", GetParam());
    const int actions = static_cast<int>(environmentNumber("KYMATA_SOAK_ACTIONS", actionsPerSeed));
    Soak soak(seed);
    soak.run(actions);

    std::ostringstream log;
    for (const auto& [name, count] : soak.tally()) {
        log << "\n  " << count << "  " << name;
    }
    // The tally is printed whether or not the run failed, one line per action kind.
    std::cout << "seed " << seed << ", " << actions << " actions:" << log.str() << std::endl;
}

// Three seeds by default, each run for actionsPerSeed actions unless KYMATA_SOAK_ACTIONS says
// otherwise.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(1U, 2U, 3U));

} // namespace
