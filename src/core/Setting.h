// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CsvText.h"
#include "core/WholeRange.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace kymata {

// A closed range of a decimal setting and the finest step a user can give,
// as decimals.
struct DecimalRange {
    double minimum = 0.0;
    double maximum = 0.0;
    int decimals = 2;
};

// The names a choice setting takes, in the order of its enum: "fixed", "free".
using ChoiceNames = std::span<const std::string_view>;

// What values a setting takes.
using SettingDomain = std::variant<WholeRange, DecimalRange, ChoiceNames>;

// A setting's value: int for a WholeRange, double for a DecimalRange and one
// of the names for a choice.
using SettingValue = std::variant<int, double, std::string_view>;

// A Greek text with its context, marked KYMATA_TR, worded in the language
// spoken where it is shown; none when greek is null.
struct SourceText {
    const char* context = nullptr;
    const char* greek = nullptr;

    constexpr bool isEmpty() const { return greek == nullptr; }
};

// How the help writes a decimal range's ends: "0.1-10" or, with all the
// setting's decimals, "1.00-1.99".
enum class HelpNumbers { Shortest, AllDecimals };

// How a description writes a range's ends: with the desktop's decimal
// separator, or with the one of the language spoken, whatever the desktop's.
enum class DescribedNumbers { AsDesktop, AsLanguage };

// What a setting is, whatever holds its value: its name and values, and its
// words for the command line's help and for screen readers.
struct SettingFacts {
    // The command-line option (without "--") and the lesson file's key and
    // the CSV heading's: "tension".
    std::string_view name;
    // The value's name in the help: "N", "fixed|free".
    std::string_view valueName;
    SettingDomain domain;
    // The unit after the value, as its box shows it ("kg/m"); empty for a
    // number without one.
    std::string_view unit = {};
    // The step of its box's arrow keys.
    double step = 1.0;
    // The large step of its scroll bar (Page Up and Page Down), where the
    // screen shows it on one; 0 where it does not.
    int largeStep = 0;
    // The help's line: %1 and %2 the range's ends, %3 the default. Empty
    // when the setting shares the line of the one before it ("--c1 N --c2 N").
    SourceText help = {};
    HelpNumbers helpNumbers = HelpNumbers::Shortest;
    // Its box's accessible name and description (%1 and %2 the range's
    // ends, %3 the step, %4 the large step, as the screen writes numbers),
    // where the screen has a box of its own for it.
    SourceText screenName = {};
    SourceText description = {};
    // The decimals the description writes the ends with; the range's own
    // when negative.
    int describedDecimals = -1;
    DescribedNumbers describedNumbers = DescribedNumbers::AsDesktop;
    // The CSV heading's text of a value, where the heading gives the value
    // as the run uses it rather than as the setting holds it (a speed of
    // 0.05 for the setting 5); plainText when null.
    std::string (*headingText)(const SettingValue&) = nullptr;
    // Added after lesson files of its screen were written: a file without
    // it opens, and the screen keeps its own value.
    bool mayBeMissing = false;
};

// How a setting's value is read from and written to the lesson's settings
// (a Qt-free struct whose default values are the screen's).
template <typename Settings>
struct SettingAccess {
    SettingValue (*read)(const Settings&);
    void (*write)(Settings&, const SettingValue&);
};

// One setting of a lesson: its facts and where its value is held.
template <typename Settings>
struct Setting {
    SettingFacts facts;
    SettingAccess<Settings> value;
    // Whether the run of these settings uses it; the CSV heading names only
    // the settings a run uses. Always, when null.
    bool (*used)(const Settings&) = nullptr;

    SettingValue read(const Settings& settings) const { return value.read(settings); }
    void write(Settings& settings, const SettingValue& given) const { value.write(settings, given); }
    SettingValue defaultValue() const { return read(Settings{}); }
};

template <typename Settings>
using SettingTable = std::span<const Setting<Settings>>;

// The table's setting of that name; the name is the code's own, so a name
// the table lacks is a programming error (std::out_of_range).
template <typename Settings>
const Setting<Settings>& settingNamed(SettingTable<Settings> table, std::string_view name)
{
    for (const Setting<Settings>& setting : table) {
        if (setting.facts.name == name) {
            return setting;
        }
    }
    throw std::out_of_range(std::string(name));
}

// A setting held in a member of the settings: a number in an int or double
// member, a choice in an enum member whose values follow the names' order.
template <typename Member>
struct MemberOf;
template <typename Settings_, typename Value_>
struct MemberOf<Value_ Settings_::*> {
    using Settings = Settings_;
    using Value = Value_;
};

template <auto member>
constexpr SettingAccess<typename MemberOf<decltype(member)>::Settings> numberIn()
{
    using Settings = typename MemberOf<decltype(member)>::Settings;
    using Value = typename MemberOf<decltype(member)>::Value;
    return {[](const Settings& s) { return SettingValue(s.*member); },
            [](Settings& s, const SettingValue& value) { s.*member = std::get<Value>(value); }};
}

template <auto member, const auto& names>
constexpr SettingAccess<typename MemberOf<decltype(member)>::Settings> choiceIn()
{
    using Settings = typename MemberOf<decltype(member)>::Settings;
    using Enum = typename MemberOf<decltype(member)>::Value;
    return {[](const Settings& s) { return SettingValue(names.at(static_cast<std::size_t>(s.*member))); },
            [](Settings& s, const SettingValue& value) {
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (names[i] == std::get<std::string_view>(value)) {
                        s.*member = static_cast<Enum>(i);
                    }
                }
            }};
}

// The text of a value as a CSV heading and the help write it: the fewest
// digits that read back, "0.25", "20", or the choice's name, "pulse".
std::string plainText(const SettingValue& value);
// A range's end as the help writes it, "0.1" and "10", or "1.00" and "1.99";
// empty for a choice.
std::string helpEnd(const SettingFacts& facts, bool maximum);

// The text of a value in the CSV heading's line of the setting.
std::string headingTextOf(const SettingFacts& facts, const SettingValue& value);

// The `#` lines of the settings a run of these settings uses, in the
// table's order: "# tension: 1".
template <typename Settings>
void writeSettingLines(CsvText& csv, SettingTable<Settings> table, const Settings& settings)
{
    for (const Setting<Settings>& setting : table) {
        if (setting.used == nullptr || setting.used(settings)) {
            csv.setting(setting.facts.name, headingTextOf(setting.facts, setting.read(settings)));
        }
    }
}

} // namespace kymata
