// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/LessonCommands.h"

#include <QWidget>

#include <utility>

// A lesson that records what is asked of it, with its entry, whose settings
// are those of a two-media-like screen by default: whole numbers, a choice
// and a decimal. Its run has no frames.
class FakeLesson : public services::LessonWithRun {
public:
    explicit FakeLesson(QString id, std::vector<services::SettingSpec> specs = defaultSpecs())
        : entry{.id = std::move(id), .type = {}, .settingSpecs = std::move(specs)}
    {
    }

    static std::vector<services::SettingSpec> defaultSpecs()
    {
        return {
            {QStringLiteral("c1"), QStringLiteral("N"), services::CodeText{"FakeLesson", "speed"}, services::WholeRange{1, 200}},
            {QStringLiteral("end"), QStringLiteral("fixed|free"), services::CodeText{"FakeLesson", "end"},
             services::Choice{{QStringLiteral("fixed"), QStringLiteral("free")}}},
            {QStringLiteral("omega"), QStringLiteral("W"), services::CodeText{"FakeLesson", "omega"},
             services::DecimalRange{1.0, 1.99, 2}}};
    }

    QWidget& window() override { return window_; }
    void open() override { ++opened; }
    services::SaveOffer saveOffer() override { return {}; }
    services::Settings settings() const override { return current; }
    void applySettings(const services::Settings& settings) override
    {
        for (const auto& [name, value] : settings) {
            current.insert_or_assign(name, value);
        }
        ++applied;
    }
    void startRun() override { ++started; }
    std::optional<services::RunFrames> runFrames() const override { return std::nullopt; }
    void holdFrame(int) override {}
    void playToEnd() override {}

    // The lesson as a lookup finds it.
    services::FoundLesson found() { return {entry, *this}; }

    services::LessonEntry entry;
    services::Settings current{
        {QStringLiteral("c1"), 100}, {QStringLiteral("end"), QStringLiteral("fixed")}, {QStringLiteral("omega"), 1.8}};
    int opened = 0;
    int applied = 0;
    int started = 0;

private:
    QWidget window_;
};
