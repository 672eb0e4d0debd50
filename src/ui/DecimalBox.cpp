// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DecimalBox.h"

#include <QLocale>

namespace ui {

DecimalBox::DecimalBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    QLocale numbers = locale();
    // With no group separator shown or accepted, a point or comma can only be the decimal
    // separator.
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(numbers);
}

QValidator::State DecimalBox::validate(QString& text, int& position) const
{
    const QString separator = locale().decimalPoint();
    // Each point or comma becomes the locale's separator before the base check; under a comma
    // locale "1.85" becomes "1,85", that is 1.85.
    for (QChar& character : text) {
        if (character == QLatin1Char('.') || character == QLatin1Char(',')) {
            character = separator.front();
        }
    }
    return QDoubleSpinBox::validate(text, position);
}

} // namespace ui
