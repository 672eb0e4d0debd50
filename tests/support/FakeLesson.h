// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <QWidget>

#include <utility>

// A lesson that records what is asked of it, with the settings of a
// two-media-like screen by default: whole numbers, a choice and a decimal.
class FakeLesson : public services::Lesson {
public:
    explicit FakeLesson(QString id, std::vector<services::SettingSpec> specs = defaultSpecs())
        : id_(std::move(id)), specs_(std::move(specs))
    {
    }

    static std::vector<services::SettingSpec> defaultSpecs()
    {
        return {{QStringLiteral("c1"), QStringLiteral("N"), services::CodeText{"FakeLesson", "speed"},
                 services::WholeRange{1, 200}},
                {QStringLiteral("end"), QStringLiteral("fixed|free"), services::CodeText{"FakeLesson", "end"},
                 services::Choice{{QStringLiteral("fixed"), QStringLiteral("free")}}},
                {QStringLiteral("omega"), QStringLiteral("W"), services::CodeText{"FakeLesson", "omega"},
                 services::DecimalRange{1.0, 1.99, 2}}};
    }

    QString id() const override { return id_; }
    QWidget& window() override { return window_; }
    void open() override { ++opened; }
    services::SaveOffer saveOffer() override { return {}; }
    std::vector<services::SettingSpec> settingSpecs() const override { return specs_; }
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

    services::Settings current{
        {QStringLiteral("c1"), 100}, {QStringLiteral("end"), QStringLiteral("fixed")}, {QStringLiteral("omega"), 1.8}};
    int opened = 0;
    int applied = 0;
    int started = 0;

private:
    QString id_;
    std::vector<services::SettingSpec> specs_;
    QWidget window_;
};
