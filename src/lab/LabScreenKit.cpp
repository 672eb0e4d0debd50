// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabScreenKit.h"

#include "ui/NumberBox.h"
#include "ui/NumberFormat.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lab {
namespace {

// The property of a read-out that keeps the Greek of what it shows.
constexpr const char* readoutNameProperty = "kymataReadoutName";

} // namespace

QDoubleSpinBox* decimalBox(const char* name, const kymata::lab::Range& range, double value, double step,
                           const QString& suffix)
{
    auto* box = new ui::DecimalBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSingleStep(step);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

QString rangeMinimum(const kymata::lab::Range& range)
{
    return ui::formatDecimals(range.minimum, range.decimals);
}

QString rangeMaximum(const kymata::lab::Range& range)
{
    return ui::formatDecimals(range.maximum, range.decimals);
}

QRadioButton* option(const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton* button(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* readout(const char* name, const char* greekName)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty(readoutNameProperty, QByteArray(greekName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

void showReadout(QLabel& label, const QString& text, bool playing)
{
    label.setText(text);
    if (!label.hasFocus() || !playing) {
        nameReadout(label);
    }
}

void nameReadout(QLabel& label)
{
    const QString name =
        QCoreApplication::translate("lab::LabScreen", label.property(readoutNameProperty).toByteArray().constData());
    const QString spoken = label.text().isEmpty() ? name : name + QStringLiteral(": ") + label.text();
    if (label.accessibleName() != spoken) {
        label.setAccessibleName(spoken);
    }
}

} // namespace lab
