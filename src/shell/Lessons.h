// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <vector>

namespace shell {

// Every lesson of the program, one line each in Lessons.cpp. The first is
// the screen the program opens on; the command line lists its screens, and
// --help their settings, in this order.
std::vector<services::LessonEntry> lessonEntries();

// The entry of that id among `entries`, or null.
const services::LessonEntry* findLesson(const std::vector<services::LessonEntry>& entries, const QString& id);

} // namespace shell
