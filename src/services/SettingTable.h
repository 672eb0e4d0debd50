// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "services/Lesson.h"

#include <QString>

#include <optional>
#include <vector>

// A lesson's table of settings (core/Setting.h) as the lesson interface,
// the command line and lesson files take it.

namespace services {

// A setting as the command line, lesson files and help know it; `defaultValue`
// is the one the help gives.
SettingSpec specOf(const kymata::SettingFacts& facts, const kymata::SettingValue& defaultValue);
SettingValue settingValueOf(const kymata::SettingValue& value);
// A value given for the setting as the table holds it; none for a name the
// setting does not offer.
std::optional<kymata::SettingValue> tableValueOf(const kymata::SettingFacts& facts, const SettingValue& value);

template <typename Table>
std::vector<SettingSpec> settingSpecs(const Table& table)
{
    std::vector<SettingSpec> specs;
    for (const auto& setting : table) {
        specs.push_back(specOf(setting.facts, setting.defaultValue()));
    }
    return specs;
}

// The values of every setting of the table.
template <typename Settings>
services::Settings valuesOf(kymata::SettingTable<Settings> table, const Settings& settings)
{
    services::Settings values;
    for (const kymata::Setting<Settings>& setting : table) {
        values.emplace(QString::fromUtf8(setting.facts.name.data(), static_cast<qsizetype>(setting.facts.name.size())),
                       settingValueOf(setting.read(settings)));
    }
    return values;
}

// The settings with the values given in place of their own; a setting not
// given keeps its value.
template <typename Settings>
Settings withValues(kymata::SettingTable<Settings> table, Settings settings, const services::Settings& given)
{
    for (const kymata::Setting<Settings>& setting : table) {
        const QString name =
            QString::fromUtf8(setting.facts.name.data(), static_cast<qsizetype>(setting.facts.name.size()));
        if (const auto found = given.find(name); found != given.end()) {
            if (const auto value = tableValueOf(setting.facts, found->second)) {
                setting.write(settings, *value);
            }
        }
    }
    return settings;
}

} // namespace services
