// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/AnimationPlan.h"
#include "services/AnimationJob.h"
#include "ui/MessageBox.h"

#include <QString>

#include <functional>

class QWidget;

namespace services {

inline const QString animationProgressTitle = QStringLiteral("Αποθήκευση κίνησης");

// Saves the animated picture of a run (a plan of at least one frame) to
// `path`, with a window-modal progress dialog whose "Άκυρο" button (or
// Escape) cancels it. The file is written whole once the last frame is in,
// through the safe save: a cancelled or failed save leaves no file, and a
// failure is reported. `done`, when given, is told whether the file was
// saved, once the job has ended. Returns at once.
void saveAnimationWithProgress(QWidget* owner, const QString& path, const kymata::AnimationPlan& plan, int width,
                               AnimationJob::PictureAt pictureAt, ui::MessageBox report,
                               std::function<void(bool saved)> done = {});

} // namespace services
