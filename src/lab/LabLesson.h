// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace lab {

class LabScreen;

// The string laboratory as a lesson: id "lab", its settings named as the
// command line spells them (tension, density, damping, drive, amplitude,
// duration, frequency, end, courant, segments, seconds).
//
// Its data is the history's frames with the probes, as the screen's save
// command writes them; once a run is played to its end at once (as the
// command line does) and nothing touched it, every time step of it from
// t = 0, `t,y0,...,yN` (every `--every`-th step), which the command line
// streams to its file as it is computed (streamedOutput("csv")).
class LabLesson final : public services::LessonWithRun {
public:
    explicit LabLesson(const services::LessonContext& context);
    ~LabLesson() override;
    LabLesson(const LabLesson&) = delete;
    LabLesson& operator=(const LabLesson&) = delete;

    // How the program registers the lesson.
    static services::LessonEntry entry();

    LabScreen& screen() { return *screen_; }

    QWidget& window() override;
    // Brings the laboratory to the front, at 1280 x 800 (or the whole
    // screen when it is smaller) the first time.
    void open() override;
    services::SaveOffer saveOffer() override;
    services::Settings settings() const override;
    void applySettings(const services::Settings& settings) override;
    void startRun() override;
    std::optional<services::RunFrames> runFrames() const override;
    void holdFrame(int row) override;
    void playToEnd() override;
    std::optional<services::StreamedOutput> streamedOutput(const QString& output) override;

private:
    // The data as saveOffer() describes it, handed to the sink in pieces;
    // `history` gives the screen's own data.
    bool writeData(const services::ByteSink& sink, const std::function<QByteArray()>& history) const;

    std::unique_ptr<LabScreen> screen_;
    bool playedWhole_ = false;
    // The steps between two lines of the whole run's CSV.
    std::int64_t every_ = 1;
};

} // namespace lab
