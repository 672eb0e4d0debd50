// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabCsv.h"
#include "services/Lesson.h"

#include <memory>

namespace lab {

class LabScreen;

// The string laboratory as a lesson: id "lab", its settings named as the
// command line spells them (tension, density, damping, drive, amplitude,
// duration, frequency, end, courant, segments, seconds).
//
// The run has two data files (LabData). The export's "csv", streamed to its
// file as it is computed (streamedOutput("csv")), is the steps of the whole
// run. The save offer's data is the history on screen; once the caller has
// played the run to its end at once (playToEnd(), as the command line does)
// and nothing touched it, it is the steps too.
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
    // The laboratory's two data files: the frames of the history on screen
    // with the probes, and every `--every`-th time step of the whole run
    // from t = 0, `t,y0,...,yN`.
    enum class LabData { History, Steps };

    // The one the save offer holds.
    LabData dataOnOffer() const;
    // Hands it to the sink in pieces.
    bool writeData(LabData data, const services::ByteSink& sink) const;

    std::unique_ptr<LabScreen> screen_;
    // The caller played the run, untouched, to its end at once.
    bool playedWhole_ = false;
    // The steps between two lines of the whole run's CSV.
    kymata::lab::StepsCsvSettings csvSettings_;
};

} // namespace lab
