// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/LessonCommands.h"

#include <QWidget>

#include <utility>

// A lesson that records what is asked of it, with its entry, whose settings
// are those of a two-media-like screen by default: whole numbers, a choice
// and a decimal. Its run has no frames.
class FakeLesson : public ui::LessonWithRun {
public:
    explicit FakeLesson(QString id, std::vector<ui::SettingSpec> specs = defaultSpecs())
        : entry{.id = std::move(id), .type = {}, .settingSpecs = std::move(specs)}
    {
    }

    static std::vector<ui::SettingSpec> defaultSpecs()
    {
        return {
            {QStringLiteral("c1"), QStringLiteral("N"), ui::CodeText{"FakeLesson", "speed"}, ui::WholeRange{1, 200}},
            {QStringLiteral("end"), QStringLiteral("fixed|free"), ui::CodeText{"FakeLesson", "end"},
             ui::Choice{{QStringLiteral("fixed"), QStringLiteral("free")}}},
            {QStringLiteral("omega"), QStringLiteral("W"), ui::CodeText{"FakeLesson", "omega"},
             ui::DecimalRange{1.0, 1.99, 2}}};
    }

    QWidget& window() override { return window_; }
    void open() override { ++opened; }
    ui::SaveOffer saveOffer() override { return {}; }
    ui::Settings settings() const override { return current; }
    void applySettings(const ui::Settings& settings) override
    {
        for (const auto& [name, value] : settings) {
            current.insert_or_assign(name, value);
        }
        ++applied;
    }
    void startRun() override { ++started; }
    std::optional<ui::RunFrames> runFrames() const override { return std::nullopt; }
    void holdFrame(int) override {}
    void playToEnd() override {}

    // The lesson as a lookup finds it.
    ui::FoundLesson found() { return {entry, *this}; }

    ui::LessonEntry entry;
    ui::Settings current{
        {QStringLiteral("c1"), 100}, {QStringLiteral("end"), QStringLiteral("fixed")}, {QStringLiteral("omega"), 1.8}};
    int opened = 0;
    int applied = 0;
    int started = 0;

private:
    QWidget window_;
};
