// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <memory>

namespace twomedia {

class TwoMediaScreen;

// The two-media screen as a lesson: the speed, height and width bars and the
// end are its settings, "ΞΕΚΙΝΑ" starts its pulse run, and its data is the
// pulse run's every frame with the settings that run was computed with.
class TwoMediaLesson final : public services::LessonWithRun {
public:
    // Making the screen loads it: its read-outs see the shared values as
    // the wave screen has left them so far.
    explicit TwoMediaLesson(const services::LessonContext& context);
    ~TwoMediaLesson() override;
    TwoMediaLesson(const TwoMediaLesson&) = delete;
    TwoMediaLesson& operator=(const TwoMediaLesson&) = delete;

    // How the program registers the lesson.
    static services::LessonEntry entry();

    TwoMediaScreen& screen() { return *screen_; }

    QWidget& window() override;
    // As "Δύο μέσα" and "ΔΥΟ ΜΕΣΑ": sets the screen up and shows it.
    void open() override;
    void openPrepared() override;
    services::SaveOffer saveOffer() override;
    services::Settings settings() const override;
    void applySettings(const services::Settings& settings) override;
    void startRun() override;
    std::optional<services::RunFrames> runFrames() const override;
    // Held as "ΣΤΟΠ" holds it.
    void holdFrame(int row) override;
    void playToEnd() override;

private:
    const kymata::ProgramState& state_;
    std::unique_ptr<TwoMediaScreen> screen_;
};

} // namespace twomedia
