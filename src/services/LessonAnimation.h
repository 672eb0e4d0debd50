// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/AnimationPlan.h"
#include "services/AnimationJob.h"
#include "services/Lesson.h"

#include <QImage>

namespace services {

// What each frame of a lesson's animated picture shows: the whole screen as
// it looks, controls and time bar included, or the drawing alone: the
// screen's own painting (string, beads, lines) without the controls on it.
enum class AnimationView { WholeScreen, DrawingAlone };

// The lesson's screen as it shows now, in the view, scaled to `width`.
QImage lessonPicture(Lesson& lesson, AnimationView view, int width);

// For an AnimationJob: holds the lesson's run at a row, as a user's pause
// holds it, and takes its picture in the view at the screen's size, which
// the job scales as lessonPicture does.
AnimationJob::PictureAt lessonFrames(LessonWithRun& lesson, AnimationView view);

// The rows of the run from `fromRow` to `toRow` (both rows it shows) at
// `periodMs` a frame.
kymata::AnimationPlan runAnimationPlan(const RunFrames& run, int fromRow, int toRow, double periodMs);

// True when `row` is one of the rows the run shows.
bool showsRow(const kymata::FrameRows& rows, int row);

} // namespace services
