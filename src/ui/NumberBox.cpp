// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumberBox.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ui {
namespace {

// The user's locale without thousands separators, shown or read.
QLocale ungrouped(QLocale numbers)
{
    // OmitGroupSeparator keeps "1234" from being shown as "1.234". RejectGroupSeparator refuses
    // one when reading, so a typed point or comma can only be a decimal separator.
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return numbers;
}

// Every point or comma between the box's prefix and suffix becomes the
// locale's decimal separator.
void readSeparators(QString& text, const QAbstractSpinBox& box, const QString& prefix, const QString& suffix)
{
    // decimalPoint() is a string; its first character replaces each one. The prefix and suffix are
    // skipped, so any points or commas in them stay. Each replacement keeps the length, so the
    // cursor position stays valid.
    const QChar separator = box.locale().decimalPoint().front();
    const qsizetype from = text.startsWith(prefix) ? prefix.size() : 0;
    const qsizetype to = text.endsWith(suffix) ? text.size() - suffix.size() : text.size();
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) {
            text[i] = separator;
        }
    }
}

} // namespace

DecimalBox::DecimalBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLocale(ungrouped(locale()));
}

QValidator::State DecimalBox::validate(QString& text, int& position) const
{
    // On a Greek locale the base validator sees "1,85" whether the user typed "1.85" or "1,85".
    readSeparators(text, *this, prefix(), suffix());
    return QDoubleSpinBox::validate(text, position);
}

WholeBox::WholeBox(QWidget* parent) : QSpinBox(parent)
{
    setLocale(ungrouped(locale()));
}

QString WholeBox::numberPart(const QString& text) const
{
    QString number = text;
    if (number.startsWith(prefix())) {
        number.remove(0, prefix().size());
    }
    if (number.endsWith(suffix())) {
        number.chop(suffix().size());
    }
    return number.trimmed();
}

QValidator::State WholeBox::validate(QString& text, int& position) const
{
    readSeparators(text, *this, prefix(), suffix());
    const QString number = numberPart(text);
    // Without a decimal separator, the text is left to QSpinBox's own validation.
    if (!number.contains(locale().decimalPoint())) {
        return QSpinBox::validate(text, position);
    }
    // A decimal number waits, as typed, to be rounded by fixup.
    const QRegularExpression decimal(
        QStringLiteral("^[-+]?[0-9]*%1[0-9]*$").arg(QRegularExpression::escape(locale().decimalPoint())));
    // "3,5" is Intermediate, so the text stays while the user types, and fixup rounds it later;
    // "3,5x" is Invalid.
    return decimal.match(number).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void WholeBox::fixup(QString& text) const
{
    readSeparators(text, *this, prefix(), suffix());
    // The locale's separator is turned into a point so that the C locale can read it, and a
    // trailing point gains a zero: "3," becomes "3.0".
    QString number = numberPart(text).replace(locale().decimalPoint(), QStringLiteral("."));
    if (number.endsWith(QLatin1Char('.'))) {
        number.append(QLatin1Char('0'));
    }
    bool read = false;
    const double value = QLocale::c().toDouble(number, &read);
    // lround takes halves away from zero: 3.5 gives 4, and -2.5 gives -3. Values whose size
    // reaches the int maximum, or text that cannot be read, go to QSpinBox::fixup.
    if (read && std::abs(value) < std::numeric_limits<int>::max()) {
        text = prefix() + locale().toString(static_cast<int>(std::lround(value))) + suffix();
        return;
    }
    QSpinBox::fixup(text);
}

} // namespace ui
