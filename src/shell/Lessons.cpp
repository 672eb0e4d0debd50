// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Lessons.h"

#include "elliptic/EllipticLesson.h"
#include "intro/IntroLesson.h"
#include "lab/LabLesson.h"
#include "twomedia/TwoMediaLesson.h"
#include "wave/WaveLesson.h"

#include <algorithm>

namespace shell {

// The order is the one shown to users, and the first entry is the start screen, so adding a lesson
// here places it.
std::vector<services::LessonEntry> lessonEntries()
{
    return {
        wave::WaveLesson::entry(),
        twomedia::TwoMediaLesson::entry(),
        elliptic::EllipticLesson::entry(),
        lab::LabLesson::entry(),
        intro::IntroLesson::entry(),
    };
}

// A linear search that returns the first entry with the id. The pointer points into `entries`, so
// it is only valid while that vector lives unchanged.
const services::LessonEntry* findLesson(const std::vector<services::LessonEntry>& entries, const QString& id)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&id](const services::LessonEntry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace shell
