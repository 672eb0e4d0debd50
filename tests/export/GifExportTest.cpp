// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifFrames.h"
#include "RunLesson.h"

#include "shell/GifExport.h"
#include "ui/Language.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

namespace {

// An empty problem means the options were accepted and request is filled.
struct Parsed {
    shell::GifRequest request;
    std::optional<QString> problem;
};

Parsed parse(const QStringList& options)
{
    QCommandLineParser parser;
    shell::addGifOptions(parser);
    // QCommandLineParser::parse treats the first element as the program name, so one is put in
    // front.
    EXPECT_TRUE(parser.parse(QStringList{QStringLiteral("kymata")} + options));
    Parsed parsed;
    // The English catalogue is passed so the messages match the English strings in these tests.
    parsed.problem = shell::readGifOptions(parser, parsed.request, ui::catalogueWords("en"));
    return parsed;
}

TEST(GifOptions, ReadsTheFileTheRowsAndThePace)
{
    const Parsed parsed = parse({"--gif", "run.gif", "--from", "10", "--to", "200", "--fps", "25"});
    ASSERT_FALSE(parsed.problem) << parsed.problem->toStdString();
    EXPECT_EQ(parsed.request.path, QStringLiteral("run.gif"));
    EXPECT_EQ(parsed.request.fromRow, 10);
    EXPECT_EQ(parsed.request.toRow, 200);
    EXPECT_EQ(parsed.request.framesPerSecond, 25);
    // No options at all is not a problem.
    EXPECT_FALSE(parse({}).problem);
}

TEST(GifOptions, MalformedOptionsAreNamed)
{
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"--gif", ""}, "--gif needs a file name"},
        {{"--gif", "-"}, "--gif cannot write to standard output; only --csv can"},
        {{"--gif", "a.gif", "--fps", "0"}, "--fps must be a whole number from 1 to 100, not '0'"},
        {{"--gif", "a.gif", "--fps", "101"}, "--fps must be a whole number from 1 to 100, not '101'"},
        {{"--gif", "a.gif", "--fps", "2.5"}, "--fps must be a whole number from 1 to 100, not '2.5'"},
        {{"--gif", "a.gif", "--from", "x"}, "--from must be a whole number from 0 to 100000, not 'x'"},
        {{"--gif", "a.gif", "--to", "-4"}, "--to must be a whole number from 0 to 100000, not '-4'"},
        {{"--from", "10"}, "--from belongs to --gif, which is not given"},
    };
    // value_or(QString()) makes a case with no problem fail as a mismatch; the failing option list
    // is printed.
    for (const auto& [options, problem] : cases) {
        EXPECT_EQ(parse(options).problem.value_or(QString()), problem) << options.join(' ').toStdString();
    }
}

// Rows the run does not show, or a range the wrong way round, take no
// picture at all.
TEST(RunGif, BadRangesTakeNoFrame)
{
    // The export says them in the language it speaks, English here.
    ASSERT_TRUE(ui::chooseLanguage("en"));
    // The destructor puts the source language back when the test body ends, whether its checks
    // passed or not, so later tests do not run in English.
    struct BackToGreek {
        ~BackToGreek() { ui::chooseLanguage(ui::sourceLanguage); }
    } backToGreek;
    // Requests are path, --from, --to, --fps in that order, as the third case's message shows:
    // {"a.gif", 200, 100} gives "--from 200 comes after --to 100".
    const std::vector<std::pair<shell::GifRequest, QString>> cases{
        {{"a.gif", 11, std::nullopt, std::nullopt}, "--from must be a row the run shows: 0, 2, ..., 300"},
        {{"a.gif", std::nullopt, 302, std::nullopt}, "--to must be a row the run shows: 0, 2, ..., 300"},
        {{"a.gif", 200, 100, std::nullopt}, "--from 200 comes after --to 100"},
    };
    for (const auto& [request, expected] : cases) {
        RunLesson lesson;
        QString problem;
        // The frames are 200 wide, the width checked in the next test.
        EXPECT_FALSE(shell::runGif(lesson, request, 200, problem));
        EXPECT_EQ(problem, expected);
        // held must stay empty after every bad case, showing that no picture was taken.
        EXPECT_TRUE(lesson.held.empty());
    }
    RunLesson withoutRun;
    withoutRun.hasRun = false;
    QString problem;
    // Braces leave the range and pace unset; a lesson without a run fails before any range is
    // checked.
    EXPECT_FALSE(shell::runGif(withoutRun, {"a.gif", {}, {}, {}}, 200, problem));
    EXPECT_EQ(problem, QStringLiteral("--gif needs a run, and this screen has none"));
}

TEST(RunGif, FramesOfTheRangeAtTheChosenPace)
{
    RunLesson lesson;
    QString problem;
    // Rows 10 to 20 in steps of 2 give 10, 12, 14, 16, 18, 20, which is six frames; 20 frames per
    // second gives 1000 / 20 = 50 ms per frame.
    const auto gif = shell::runGif(lesson, {"a.gif", 10, 20, 20}, 200, problem);
    ASSERT_TRUE(gif) << problem.toStdString();
    const GifFrames frames = readGifBytes(*gif);
    EXPECT_EQ(frames.frames.size(), 6U);
    for (std::size_t i = 0; i < frames.frames.size(); ++i) {
        EXPECT_EQ(frames.frames[i].width(), 200);
        EXPECT_EQ(frames.delaysMs[i], 50);
    }
    // The last row held is 20, so the --to row is included.
    EXPECT_EQ(lesson.held.back(), 20);
}

} // namespace
