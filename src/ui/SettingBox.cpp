// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SettingBox.h"

#include "ui/Language.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>

namespace ui {

namespace {

QString textOf(std::string_view text)
{
    // A string_view need not end in a zero, so its size is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void setUpBox(QDoubleSpinBox& box, const kymata::SettingFacts& facts, double value)
{
    // std::get throws std::bad_variant_access unless the facts hold a DecimalRange. Decimals are
    // set before range and value because QDoubleSpinBox rounds both to its current decimals.
    const auto& range = std::get<kymata::DecimalRange>(facts.domain);
    box.setDecimals(range.decimals);
    box.setRange(range.minimum, range.maximum);
    box.setSingleStep(facts.step);
    box.setValue(value);
    // A unit gets a leading space: "cm" becomes " cm"; no unit, no suffix.
    box.setSuffix(facts.unit.empty() ? QString() : QLatin1Char(' ') + textOf(facts.unit));
}

void setUpBox(QSpinBox& box, const kymata::SettingFacts& facts, int value)
{
    const auto& range = std::get<kymata::WholeRange>(facts.domain);
    box.setRange(range.minimum, range.maximum);
    // The cast drops any fraction of the step: 2.7 becomes 2.
    box.setSingleStep(static_cast<int>(facts.step));
    box.setValue(value);
    box.setSuffix(facts.unit.empty() ? QString() : QLatin1Char(' ') + textOf(facts.unit));
}

QString describedNumber(const kymata::SettingFacts& facts, double value, int decimals)
{
    // AsLanguage formats with the locale of the language now spoken, so "en" gives a point;
    // otherwise the user's regional default applies.
    const QLocale numbers =
        facts.describedNumbers == kymata::DescribedNumbers::AsLanguage ? QLocale(currentLanguage()) : QLocale();
    return numbers.toString(value, 'f', decimals);
}

QString screenNameOf(const kymata::SettingFacts& facts)
{
    return QString::fromUtf8(facts.screenName.greek);
}

QString describedRange(const kymata::SettingFacts& facts)
{
    int decimals = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    // A domain that is neither range leaves zeros and no decimals.
    if (const auto* decimal = std::get_if<kymata::DecimalRange>(&facts.domain)) {
        decimals = decimal->decimals;
        minimum = decimal->minimum;
        maximum = decimal->maximum;
    } else if (const auto* whole = std::get_if<kymata::WholeRange>(&facts.domain)) {
        minimum = whole->minimum;
        maximum = whole->maximum;
    }
    // A negative describedDecimals means the range's own decimals. The step always uses the
    // range's decimals, and the large step none.
    const int ends = facts.describedDecimals >= 0 ? facts.describedDecimals : decimals;
    // The pattern is worded in the language now spoken, then filled with minimum, maximum, step
    // and large step, in that order.
    const std::string pattern = spokenWords()(facts.description.context, facts.description.greek);
    return QString::fromStdString(kymata::fillIn(pattern, {describedNumber(facts, minimum, ends).toStdString(),
                                                           describedNumber(facts, maximum, ends).toStdString(),
                                                           describedNumber(facts, facts.step, decimals).toStdString(),
                                                           describedNumber(facts, facts.largeStep, 0).toStdString()}));
}

} // namespace ui
