// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FrameRows.h"
#include "core/ProgramState.h"
#include "core/Setting.h"
#include "core/WholeRange.h"
#include "core/Words.h"
#include "services/SafeSave.h"
#include "services/SaveCommands.h"
#include "ui/MessageBox.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class QWidget;

namespace services {

class Navigator;

// What one setting of a lesson may hold. A range is defined beside the
// numerics that give its values their meaning.
using WholeRange = kymata::WholeRange;
using DecimalRange = kymata::DecimalRange;
struct Choice {
    QStringList names; // "fixed", "free"
};

// A Greek text of the code with its context, worded in the language spoken
// where it is shown: {KYMATA_TR("wave::WaveLesson", "το άκρο της χορδής")}.
using CodeText = kymata::SourceText;

// One setting of a lesson as the command line, lesson files and help know it,
// made from the lesson's table of settings (services/SettingTable.h). Its name is
// both the command-line option (without "--") and the key in a lesson file;
// the range is the one the screen's own control offers.
struct SettingSpec {
    QString name;
    QString valueName; // shown in --help: "N", "fixed|free", "W"
    CodeText summary;  // the --help line; empty when the setting shares the
                       // line of the one before it ("--c1 N --c2 N")
    std::variant<WholeRange, DecimalRange, Choice> domain;
    // Added after lesson files of its screen were written: a file without
    // it opens, and the screen keeps its own value.
    bool mayBeMissing = false;
    // What the summary's %1, %2 and %3 stand for: the range's ends and the
    // default, as --help writes them.
    std::vector<std::string> summaryArguments = {};
};

// A setting's value: int for a WholeRange, double for a DecimalRange and
// QString for a Choice.
using SettingValue = std::variant<int, double, QString>;
// Settings by name; a setting left out keeps the screen's own.
using Settings = std::map<QString, SettingValue>;

// A file of `kymata export` that one lesson alone writes: its option's
// name ("modes"), which takes a FILE, and its --help line.
struct OutputSpec {
    QString name;
    CodeText summary;
};

// The frames a run shows and the pace the time bar plays them at.
struct RunFrames {
    kymata::FrameRows rows;
    int periodMs = 0; // between two frames at the chosen speed
};

// The largest output `kymata export` writes, bytes: 4 GB, just under the
// largest file a FAT32 memory stick holds (4 GiB - 1 B), and far beyond what
// a spreadsheet opens. A larger one is refused before the run starts.
inline constexpr std::uint64_t largestStreamedOutput = 4'000'000'000;

// An output of an export written as it is computed, so that only the
// screen's state and one piece of the file are ever held, however long the
// run.
struct StreamedOutput {
    // The most bytes it can hold, known before anything is computed.
    std::uint64_t boundBytes = 0;
    // How to ask for a smaller one, in the language spoken ("give fewer
    // --segments ..."), said when it would be too large.
    QString smaller;
    // Computes it and hands it over piece by piece (a save writes each piece
    // as it comes).
    ByteWriter write;
};

// One screen of the program as the shell, the save commands, the command
// line and lesson files see it. Each screen folder implements it beside its
// screen; nothing outside the folder looks inside the screen. Its id and
// settings are its entry's (LessonEntry), which the program keeps.
class Lesson {
public:
    virtual ~Lesson() = default;

    // The screen's window.
    virtual QWidget& window() = 0;

    // Brings the screen to the front as its button on another screen does.
    virtual void open() = 0;

    // Brings the screen to the front for a prepared class, as a lesson file
    // or `kymata --screen` opens it: as open() does, except that a read-out
    // that a first visit leaves waiting for another screen's computation
    // shows at once what it shows after that computation.
    virtual void openPrepared() { open(); }

    // The picture, the drawing and the data of the last run, with the
    // settings of the computation that made the data, whichever button or
    // path made it.
    virtual SaveOffer saveOffer() = 0;

    // The current values of the settings of the lesson's entry, and the
    // controls set to the values given (each already within its spec).
    // Setting them starts nothing.
    virtual Settings settings() const = 0;
    virtual void applySettings(const Settings& settings) = 0;

    // Starts what the screen's start button starts: its run, or the solve
    // of a screen that plays none. A screen without one starts nothing.
    virtual void startRun() {}
};

// A lesson whose screen plays its run frame by frame on a time bar: its
// export takes --row and --gif, and its window saves the run as an
// animation.
class LessonWithRun : public Lesson {
public:
    // The frames of the run on screen; none before a run.
    virtual std::optional<RunFrames> runFrames() const = 0;

    // Shows the run's frame at `row` (one of runFrames()) and holds it there
    // as a user's pause holds it.
    virtual void holdFrame(int row) = 0;

    // Plays the run to its end at once, as its timer would, from the frame
    // it stands at.
    virtual void playToEnd() = 0;

    // An output of `kymata export` by its option's name ("csv") that is
    // computed as it is written: the output of the whole run, which the
    // export plays to its end, for the settings applied. Asked for before the
    // run starts, so that one too large is refused before any work; written
    // after playToEnd(). None when the output is the save offer's, made
    // whole.
    virtual std::optional<StreamedOutput> streamedOutput(const QString&) { return std::nullopt; }
};

// The run of a lesson that plays one; null for a lesson that plays none.
inline LessonWithRun* runOf(Lesson& lesson)
{
    return dynamic_cast<LessonWithRun*>(&lesson);
}

// What the program gives a lesson's screen: the shared values, the way to
// the other screens, its message box and where its save commands write.
struct LessonContext {
    kymata::ProgramState& state;
    Navigator& navigator;
    ui::MessageBox messageBox;
    SaveServices saveServices;
};

// How the program makes a lesson of one type, and what the type tells
// before any lesson is made.
struct LessonType {
    std::function<std::unique_ptr<Lesson>(const LessonContext&)> make;
    // The type is a LessonWithRun: a picture can show one of its frames
    // (--row), and its run can be saved as an animation.
    bool playsRun = false;
};

// The type of the lesson class L, made from a LessonContext.
template <typename L>
LessonType lessonType()
{
    static_assert(std::is_base_of_v<Lesson, L>);
    return {[](const LessonContext& context) -> std::unique_ptr<Lesson> { return std::make_unique<L>(context); },
            std::is_base_of_v<LessonWithRun, L>};
}

// A lesson as the program knows it before any window exists: the command
// line reads its settings and help from here, and the program makes the
// lesson at its first use. Written with its fields named:
//   {.id = QStringLiteral("sound"), .type = services::lessonType<SoundLesson>(), .settingSpecs = specs(), ...}
struct LessonEntry {
    // The screen's name on the command line, in lesson files, in
    // Navigator::openLesson and in the names of its guide pages: "wave".
    QString id;
    LessonType type;
    // The settings the screen offers: the command line's options and a
    // lesson file's keys, the values of Lesson::settings().
    std::vector<SettingSpec> settingSpecs;
    // Settings of an export's outputs alone, not of the screen (the
    // laboratory's --every): the command line reads and checks them as it
    // does the screen's and hands them to applySettings() with those; lesson
    // files never hold them.
    std::vector<SettingSpec> exportSpecs = {};
    // Files of an export that this lesson alone writes, each of the whole
    // run and computed as it is written (LessonWithRun::streamedOutput).
    std::vector<OutputSpec> ownOutputs = {};
    // Offered by `kymata export`.
    bool onCommandLine = true;
    // The headless display of an export is this many times the picture, as
    // the window fills that share of its display.
    double exportDisplayScale = 1.0;
    // Command lines that --help gives as examples, without "kymata export".
    QStringList helpExamples = {};
};

} // namespace services
