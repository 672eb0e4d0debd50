// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Lesson.h"

#include <memory>

namespace intro {

class IntroScreen;

// The introduction as a lesson: a picture to save, and nothing more. It has
// no settings, no run and no data, and is not offered by `kymata export`.
class IntroLesson final : public ui::Lesson {
public:
    explicit IntroLesson(const ui::LessonContext& context);
    ~IntroLesson() override;
    IntroLesson(const IntroLesson&) = delete;
    IntroLesson& operator=(const IntroLesson&) = delete;

    // How the program registers the lesson.
    static ui::LessonEntry entry();

    QWidget& window() override;
    // As "ΕΙΣΑΓΩΓΗ": brings the introduction to the front.
    void open() override;
    ui::SaveOffer saveOffer() override;
    ui::Settings settings() const override { return {}; }
    void applySettings(const ui::Settings& /*settings*/) override {}

private:
    std::unique_ptr<IntroScreen> screen_;
};

} // namespace intro
