// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

namespace services {

// What a screen's buttons ask of the program beyond their own screen.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Shows the introduction screen and brings it to the front.
    virtual void showIntroduction() = 0;

    // Runs the wave screen's simple solution, which brings that screen to
    // the front with a fresh table, its animation left as it was.
    virtual void computeSimpleSolution() = 0;

    // Shows the elliptic-equation screen.
    virtual void showElliptic() = 0;

    // Sets up the two-media screen and shows it.
    virtual void showTwoMedia() = 0;

    // Opens the lesson of that id (services::Lesson::id) as its entry on the
    // introduction does: a screen added to the program is reached this way.
    virtual void openLesson(const QString& id) = 0;

    // Ends the program at once: every window closes, every timer stops.
    virtual void endProgram() = 0;
};

} // namespace services
