// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SettingTable.h"

namespace services {

namespace {

QString textOf(std::string_view text)
{
    // The length is passed explicitly, because a string_view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SettingSpec specOf(const kymata::SettingFacts& facts, const kymata::SettingValue& defaultValue)
{
    // The domain starts as an empty whole range and is replaced below by the facts' own; the last
    // three texts are the help's two endings and the default in plain words.
    SettingSpec spec{textOf(facts.name),
                     textOf(facts.valueName),
                     facts.help,
                     WholeRange{},
                     facts.mayBeMissing,
                     {kymata::helpEnd(facts, false), kymata::helpEnd(facts, true), kymata::plainText(defaultValue)}};
    if (const auto* names = std::get_if<kymata::ChoiceNames>(&facts.domain)) {
        Choice choice;
        // The names keep the table's order.
        for (const std::string_view name : *names) {
            choice.names << textOf(name);
        }
        spec.domain = choice;
    } else if (const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain)) {
        spec.domain = *decimal;
    } else {
        spec.domain = std::get<kymata::WholeRange>(facts.domain);
    }
    return spec;
}

SettingValue settingValueOf(const kymata::SettingValue& value)
{
    if (const auto* name = std::get_if<std::string_view>(&value)) {
        return textOf(*name);
    }
    if (const auto* whole = std::get_if<int>(&value)) {
        return *whole;
    }
    return std::get<double>(value);
}

std::optional<kymata::SettingValue> tableValueOf(const kymata::SettingFacts& facts, const SettingValue& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        const auto* names = std::get_if<kymata::ChoiceNames>(&facts.domain);
        // A setting without choice names loops over an empty list, so any text given for it yields
        // none.
        for (const std::string_view name : names != nullptr ? *names : kymata::ChoiceNames{}) {
            if (textOf(name) == *text) {
                // The table's own view is returned rather than one into the given QString, which
                // goes away when the call returns.
                return name;
            }
        }
        return std::nullopt;
    }
    // Numbers pass through as given, with no check against the setting's range here.
    if (const auto* whole = std::get_if<int>(&value)) {
        return *whole;
    }
    return std::get<double>(value);
}

} // namespace services
