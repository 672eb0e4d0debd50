// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/ExportRequest.h"

#include <QString>

#include <cstdio>

namespace shell {

// The size of the headless display on which a lesson's screen shows the
// requested picture size: the picture scaled by the lesson's
// exportDisplayScale (the wave and two-media screens fill the display, the
// elliptic screen takes two thirds of it).
QSize displaySizeFor(const ExportRequest& request);

// The platform for an export, set before the application is made: unless
// another platform than the headless one was chosen (QT_QPA_PLATFORM), the
// headless one with a display of displaySizeFor(request), described in a
// file written to configPath.
void chooseExportPlatform(const ExportRequest& request, const QString& configPath);

// Carries out an export in the running application, through the lesson as a
// user would: opens its screen, sets the settings, starts the run, lets it
// play its frames, then writes the files of its save offer. Returns 0, 1 when a
// file could not be written (with one line on err), or 2 when --row is not a
// row of the run (nothing written).
int runExport(const ExportRequest& request, std::FILE* out, std::FILE* err);

} // namespace shell
