// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"
#include "services/Lesson.h"

#include <QString>

#include <optional>

class QCommandLineParser;

namespace shell {

// `--gif FILE` of `kymata export`, with the rows it covers and its pace.
struct GifRequest {
    QString path; // empty for no GIF
    std::optional<int> fromRow;
    std::optional<int> toRow;
    std::optional<int> framesPerSecond;
};

// Frames a second that --fps accepts.
inline constexpr int slowestFramesPerSecond = 1;
inline constexpr int fastestFramesPerSecond = 100;

// Adds --gif FILE, --from N, --to N and --fps N to a parser.
void addGifOptions(QCommandLineParser& parser);

// Reads those options; returns the problem, in the command line's words,
// when one is malformed. Rows are checked against the run later.
std::optional<QString> readGifOptions(const QCommandLineParser& parser, GifRequest& request,
                                      const kymata::Translate& words);

// The GIF of the lesson's run on screen, its frames `width` pixels wide, or
// none with the problem when --from or --to is not a row the run shows, or
// --from comes after --to. Leaves the run held at the last frame written.
std::optional<QByteArray> runGif(services::LessonWithRun& lesson, const GifRequest& request, int width, QString& problem);

} // namespace shell
