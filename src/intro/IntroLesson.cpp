// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro/IntroLesson.h"

#include "intro/IntroScreen.h"

namespace intro {

IntroLesson::IntroLesson(const services::LessonContext& context) : screen_(std::make_unique<IntroScreen>(context.navigator))
{
}

IntroLesson::~IntroLesson() = default;

services::LessonEntry IntroLesson::entry()
{
    return {.id = QStringLiteral("intro"),
            .type = services::lessonType<IntroLesson>(),
            .settingSpecs = {},
            .onCommandLine = false};
}

QWidget& IntroLesson::window()
{
    return *screen_;
}

void IntroLesson::open()
{
    screen_->showInFront();
}

services::SaveOffer IntroLesson::saveOffer()
{
    // The introduction's controls are widgets, not a drawing: PNG only.
    return services::pictureOffer(*screen_, QStringLiteral("kymata-introduction"));
}

} // namespace intro
