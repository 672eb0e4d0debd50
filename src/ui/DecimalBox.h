// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDoubleSpinBox>

namespace ui {

// A box for a decimal number that reads a typed point or comma alike as the
// decimal separator of the user's locale, and shows that separator. A plain
// box on a Greek desktop reads "1.85" as 185, with the point as a thousands
// separator, and keeps its minimum instead; here nothing groups thousands.
class DecimalBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit DecimalBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
};

} // namespace ui
