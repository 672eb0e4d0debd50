// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SettingTable.h"

#include "ui/Language.h"
#include "ui/NumberFormat.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace ui {

namespace {

// Builds the QString from the view's pointer and length, so the view need not end in a null byte.
// Its size is cast to Qt's qsizetype.
QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The domain starts as an empty WholeRange and is replaced below by the table's own domain. The
// last three fields are helpEnd with false, helpEnd with true, and the default value as plain
// text.
SettingSpec specOf(const kymata::SettingFacts& facts, const kymata::SettingValue& defaultValue)
{
    SettingSpec spec{textOf(facts.name), textOf(facts.valueName), facts.help, WholeRange{}, facts.mayBeMissing,
                     {kymata::helpEnd(facts, false), kymata::helpEnd(facts, true), kymata::plainText(defaultValue)}};
    // Choice names are copied one by one into a Choice and a DecimalRange is copied as it is. Any
    // other domain is read as a WholeRange, and std::get throws std::bad_variant_access if it is
    // not one.
    if (const auto* names = std::get_if<kymata::ChoiceNames>(&facts.domain)) {
        Choice choice;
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

// Maps the table's value to the screen's value by alternative: a name becomes a QString, and an
// int or a double passes through unchanged.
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

// Does the reverse of settingValueOf. A text counts only if it equals one of the setting's choice
// names, and the table's own name is returned rather than the QString. Numbers pass through with
// no range check.
std::optional<kymata::SettingValue> tableValueOf(const kymata::SettingFacts& facts, const SettingValue& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        const auto* names = std::get_if<kymata::ChoiceNames>(&facts.domain);
        // When the domain has no choice names, the loop runs over an empty list, so any text ends
        // in std::nullopt.
        for (const std::string_view name : names != nullptr ? *names : kymata::ChoiceNames{}) {
            if (textOf(name) == *text) {
                return name;
            }
        }
        return std::nullopt;
    }
    if (const auto* whole = std::get_if<int>(&value)) {
        return *whole;
    }
    return std::get<double>(value);
}

void setUpBox(QDoubleSpinBox& box, const kymata::SettingFacts& facts, double value)
{
    // The domain must be a DecimalRange, or std::get throws. Decimals are set before the range and
    // the value because the box rounds both to its current decimals.
    const auto& range = std::get<kymata::DecimalRange>(facts.domain);
    box.setDecimals(range.decimals);
    box.setRange(range.minimum, range.maximum);
    box.setSingleStep(facts.step);
    box.setValue(value);
    // The value is set after the range so the box clamps it into the range. An empty unit clears
    // the suffix; a unit such as "kg/m" shows as " kg/m".
    box.setSuffix(facts.unit.empty() ? QString() : QLatin1Char(' ') + textOf(facts.unit));
}

void setUpBox(QSpinBox& box, const kymata::SettingFacts& facts, int value)
{
    const auto& range = std::get<kymata::WholeRange>(facts.domain);
    box.setRange(range.minimum, range.maximum);
    // The table's step is truncated for a whole-number box: 2.5 becomes 2, and 0.5 becomes 0.
    box.setSingleStep(static_cast<int>(facts.step));
    box.setValue(value);
    box.setSuffix(facts.unit.empty() ? QString() : QLatin1Char(' ') + textOf(facts.unit));
}

QString screenNameOf(const kymata::SettingFacts& facts)
{
    // Uses the Greek name directly, without going through spokenWords.
    return QString::fromUtf8(facts.screenName.greek);
}

QString describedRange(const kymata::SettingFacts& facts)
{
    // A choice domain leaves both ends at 0 and uses 0 decimals.
    int decimals = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    if (const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain)) {
        decimals = decimal->decimals;
        minimum = decimal->minimum;
        maximum = decimal->maximum;
    } else if (const auto* whole = std::get_if<kymata::WholeRange>(&facts.domain)) {
        minimum = whole->minimum;
        maximum = whole->maximum;
    }
    // A describedDecimals of -1 or below falls back to the range's decimals. For example, with 2
    // decimals and describedDecimals 0, the ends are written with 0 decimals while the step keeps
    // 2.
    const int ends = facts.describedDecimals >= 0 ? facts.describedDecimals : decimals;
    // The description is looked up in the spoken language by its context. fillIn then gets the
    // minimum, the maximum and the step, in that order.
    const std::string pattern = spokenWords()(facts.description.context, facts.description.greek);
    return QString::fromStdString(kymata::fillIn(pattern, {formatDecimals(minimum, ends).toStdString(),
                                                           formatDecimals(maximum, ends).toStdString(),
                                                           formatDecimals(facts.step, decimals).toStdString()}));
}

} // namespace ui
