// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabScreenKit.h"

#include "ui/NumberBox.h"
#include "ui/SettingBox.h"
#include "ui/Wording.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lab {
namespace {

// The property of a read-out that keeps the Greek of what it shows.
constexpr const char* readoutNameProperty = "kymataReadoutName";

} // namespace

// Copies each letter and drops each hyphen, raising the letter after it. A trailing hyphen simply
// vanishes, and two hyphens in a row raise one letter, so "a--b" gives "aB". Letters pass through
// QChar::fromLatin1, so only Latin-1 names come through whole.
QString boxName(std::string_view setting)
{
    QString name;
    bool capital = false;
    for (const char letter : setting) {
        if (letter == '-') {
            capital = true;
            continue;
        }
        name += capital ? QChar::fromLatin1(letter).toUpper() : QChar::fromLatin1(letter);
        capital = false;
    }
    return name;
}

QDoubleSpinBox* decimalBox(std::string_view setting)
{
    // The setting's default must hold a double; otherwise std::get throws std::bad_variant_access.
    const auto& row = kymata::settingNamed(kymata::lab::labSettingTable(), setting);
    auto* box = new ui::DecimalBox;
    box->setObjectName(boxName(setting));
    ui::setUpBox(*box, row.facts, std::get<double>(row.defaultValue()));
    // Without keyboard tracking, the box emits valueChanged only when editing ends, so a
    // half-typed 1 on the way to 15 never reaches the run.
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

QSpinBox* wholeBox(std::string_view setting)
{
    const auto& row = kymata::settingNamed(kymata::lab::labSettingTable(), setting);
    auto* box = new ui::WholeBox;
    box->setObjectName(boxName(setting));
    ui::setUpBox(*box, row.facts, std::get<int>(row.defaultValue()));
    box->setKeyboardTracking(false);
    return box;
}

QString boxDescription(std::string_view setting)
{
    return ui::describedRange(kymata::settingNamed(kymata::lab::labSettingTable(), setting).facts);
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
    // The untranslated Greek key stays on the label, so nameReadout can translate it again in
    // whatever language is spoken later.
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
    const QString name = ui::text("lab::LabScreen", label.property(readoutNameProperty).toByteArray().constData());
    const QString spoken = label.text().isEmpty() ? name : name + QStringLiteral(": ") + label.text();
    // The name is set only when it differs, so a read-out whose text has not changed raises no
    // accessibility change.
    if (label.accessibleName() != spoken) {
        label.setAccessibleName(spoken);
    }
}

} // namespace lab
