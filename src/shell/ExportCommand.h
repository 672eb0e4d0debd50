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

// A login session gives each user a private runtime folder
// (XDG_RUNTIME_DIR), which the toolkit looks for as it starts and warns about
// on standard error when it is missing, as in a script run by cron or over
// ssh. An export without one is given `folder`, a private folder of its own
// (mode 0700) that lives as long as the export; one set is kept.
void provideRuntimeFolder(const QString& folder);

// Installs the export's message handler: the headless platform cannot raise
// a window nor pass a window's size limits on, and says so ("This plugin does
// not support raise()", "... propagateSizeHints()") whenever a screen opens
// or lays itself out; an export has no window, so those notices are dropped.
// Every other message is kept.
void dropHeadlessNotices();

// Carries out an export in the running application, through the lesson as a
// user would: opens its screen, sets the settings, starts the run, lets it
// play its frames, then writes the files of its save offer. Returns 0, 1 when a
// file could not be written (with one line on err), or 2, with one line and
// nothing written, when --row is not a row of the run or an output computed
// as it is written would be larger than services::largestStreamedOutput (checked
// before the run starts).
int runExport(const ExportRequest& request, std::FILE* out, std::FILE* err);

} // namespace shell
