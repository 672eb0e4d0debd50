// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace ui {

// The program's number boxes: every number a user types goes into one of
// them, never into a bare spin box of the toolkit.
//
// Both read a typed point or comma alike as the decimal separator of the
// user's locale, from the main keys or the keypad, and show that separator;
// neither groups thousands. A plain box on a Greek desktop reads "1.85" as
// 185, with the point as a thousands separator, or refuses the point and
// keeps its old value; on a plain desktop it reads "2,5" as 25.

// A decimal number with the box's decimals.
class DecimalBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit DecimalBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
};

// A whole number. A decimal number typed into it ("3.5", "3,5") is taken
// as typed while the user types, and rounded to the nearest whole number,
// halves away from zero, when the box takes it (Return, or the focus
// leaving): "3.5" becomes 4, never 35.
class WholeBox : public QSpinBox {
    Q_OBJECT

public:
    explicit WholeBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    // The typed number without the prefix, the suffix and spaces.
    QString numberPart(const QString& text) const;
};

} // namespace ui
