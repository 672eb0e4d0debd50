// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <memory>

namespace intro {

class IntroScreen;

// The introduction as a lesson: a picture to save, and nothing more. It has
// no settings, no run and no data, and is not offered by `kymata export`.
class IntroLesson final : public services::Lesson {
public:
    explicit IntroLesson(const services::LessonContext& context);
    ~IntroLesson() override;
    IntroLesson(const IntroLesson&) = delete;
    IntroLesson& operator=(const IntroLesson&) = delete;

    // How the program registers the lesson.
    static services::LessonEntry entry();

    QWidget& window() override;
    // As "ΕΙΣΑΓΩΓΗ": brings the introduction to the front.
    void open() override;
    services::SaveOffer saveOffer() override;
    services::Settings settings() const override { return {}; }
    void applySettings(const services::Settings& /*settings*/) override {}

private:
    std::unique_ptr<IntroScreen> screen_;
};

} // namespace intro
