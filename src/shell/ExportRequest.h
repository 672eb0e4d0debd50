// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"
#include "shell/GifExport.h"

#include <QSize>
#include <QString>

#include <map>
#include <optional>

namespace shell {

// One export from the command line: which lesson, the settings given, and
// the files to write ("-" for standard output, CSV only; empty for none).
struct ExportRequest {
    QString lesson = QStringLiteral("wave");
    QString csvPath;
    QString pngPath;
    QString svgPath;
    // The picture's size in pixels.
    QSize pictureSize{1280, 800};

    // The lesson's settings given on the command line, each within its
    // range; a setting not given keeps the screen's own.
    services::Settings settings;
    // The row whose frame the picture shows, on a lesson that plays a run
    // (the run's last frame when none is given).
    std::optional<int> row;
    // The run as an animated GIF, on a lesson that plays one.
    GifRequest gif;
    // The files of the lesson's own outputs, by their options' names.
    std::map<QString, QString> ownOutputs;
};

} // namespace shell
