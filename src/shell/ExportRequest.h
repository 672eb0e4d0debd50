// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace shell {

// One export from the command line: which screen, its settings, and the
// files to write ("-" for standard output, CSV only; empty for none).
struct ExportRequest {
    enum class Screen { Wave, TwoMedia, Elliptic };

    Screen screen = Screen::Wave;
    QString csvPath;
    QString pngPath;
    QString svgPath;
    // The picture's size in pixels.
    QSize pictureSize{1280, 800};

    // Wave and two media: the end of the string, and the row whose frame the
    // picture shows (the run's last frame when none is given).
    bool fixedEnd = true;
    std::optional<int> row;

    // Two media: the scroll bars' settings; a bar not given keeps the
    // screen's own.
    std::optional<int> speed1Setting;
    std::optional<int> speed2Setting;
    std::optional<int> heightSetting;
    std::optional<int> widthSetting;

    // Elliptic: ω in hundredths (180 for 1.8), or none for the screen's own.
    std::optional<int> omegaHundredths;
};

} // namespace shell
