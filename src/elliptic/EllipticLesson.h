// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <memory>

namespace elliptic {

class EllipticScreen;

// The elliptic-equation screen as a lesson: ω is its one setting, "ΛΥΣΗ"
// solves, and its data is the potential of the solve on screen with its ω
// and sweep count. It plays no run.
class EllipticLesson final : public services::Lesson {
public:
    explicit EllipticLesson(const services::LessonContext& context);
    ~EllipticLesson() override;
    EllipticLesson(const EllipticLesson&) = delete;
    EllipticLesson& operator=(const EllipticLesson&) = delete;

    // How the program registers the lesson.
    static services::LessonEntry entry();

    EllipticScreen& screen() { return *screen_; }

    QWidget& window() override;
    // As "Ελλειπτική διαφορική": brings the screen to the front.
    void open() override;
    services::SaveOffer saveOffer() override;
    services::Settings settings() const override;
    void applySettings(const services::Settings& settings) override;
    // As "ΛΥΣΗ": solves, draws and reports the sweep count.
    void startRun() override;

private:
    std::unique_ptr<EllipticScreen> screen_;
};

} // namespace elliptic
