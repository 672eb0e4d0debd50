// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <memory>

namespace wave {

class WaveScreen;

// The wave-equation screen as a lesson: the end of the string is its one
// setting, "Ξεκίνα" starts its run, and its data is the run's every frame
// with the end the table on screen was computed with.
class WaveLesson final : public services::LessonWithRun {
public:
    explicit WaveLesson(const services::LessonContext& context);
    ~WaveLesson() override;
    WaveLesson(const WaveLesson&) = delete;
    WaveLesson& operator=(const WaveLesson&) = delete;

    // How the program registers the lesson.
    static services::LessonEntry entry();

    WaveScreen& screen() { return *screen_; }

    QWidget& window() override;
    // As "ΑΠΛΗ ΛΥΣΗ" on the introduction: computes the table with the end
    // chosen now and brings the screen to the front.
    void open() override;
    services::SaveOffer saveOffer() override;
    services::Settings settings() const override;
    void applySettings(const services::Settings& settings) override;
    void startRun() override;
    std::optional<services::RunFrames> runFrames() const override;
    void holdFrame(int row) override;
    void playToEnd() override;

private:
    const kymata::ProgramState& state_;
    std::unique_ptr<WaveScreen> screen_;
};

} // namespace wave
