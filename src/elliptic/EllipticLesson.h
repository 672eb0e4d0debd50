// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Lesson.h"

#include <memory>

namespace elliptic {

class EllipticScreen;

// The elliptic-equation screen as a lesson: ω is its one setting, "ΛΥΣΗ"
// solves, and its data is the potential of the solve on screen with its ω
// and sweep count. It plays no run.
class EllipticLesson final : public ui::Lesson {
public:
    explicit EllipticLesson(const ui::LessonContext& context);
    ~EllipticLesson() override;
    EllipticLesson(const EllipticLesson&) = delete;
    EllipticLesson& operator=(const EllipticLesson&) = delete;

    // How the program registers the lesson.
    static ui::LessonEntry entry();

    EllipticScreen& screen() { return *screen_; }

    QWidget& window() override;
    // As "Ελλειπτική διαφορική": brings the screen to the front.
    void open() override;
    ui::SaveOffer saveOffer() override;
    ui::Settings settings() const override;
    void applySettings(const ui::Settings& settings) override;
    // As "ΛΥΣΗ": solves, draws and reports the sweep count.
    void startRun() override;

private:
    std::unique_ptr<EllipticScreen> screen_;
};

} // namespace elliptic
