// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

namespace services {

// What a screen's buttons ask of the program beyond their own screen.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Opens the lesson of that id (services::LessonEntry::id) as its button on
    // another screen does (services::Lesson::open): "wave" runs the simple solution
    // and brings the wave screen to the front with a fresh table, its
    // animation left as it was; "twomedia" sets up the two-media screen and
    // shows it; "intro" and "elliptic" bring their screens to the front.
    virtual void openLesson(const QString& id) = 0;

    // Ends the program at once: every window closes, every timer stops.
    virtual void endProgram() = 0;
};

} // namespace services
