// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/StringPanel.h"

#include "lab/LabScreenKit.h"
#include "lab/LabSession.h"
#include "ui/NumberFormat.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace lab {

StringPanel::StringPanel(const LabSession& session, SettingChanges changes)
    : QGroupBox(QT_TRANSLATE_NOOP("lab::LabScreen", "Χορδή (L = 1 m)")), session_(session)
{
    const kymata::lab::LabSettings defaults;
    setObjectName(QStringLiteral("stringGroup"));
    tension_ = decimalBox("tension", kymata::lab::tensionRange, defaults.tension, 0.1, QStringLiteral(" N"));
    density_ = decimalBox("density", kymata::lab::densityRange, defaults.density, 0.01, QStringLiteral(" kg/m"));
    damping_ = decimalBox("damping", kymata::lab::dampingRange, defaults.damping, 0.001, QStringLiteral(" s⁻¹"));
    dampingScale_ = new QSlider(Qt::Horizontal);
    dampingScale_->setObjectName(QStringLiteral("dampingScale"));
    dampingScale_->setRange(0, kymata::lab::dampingPositions - 1);
    dampingScale_->setPageStep(10);
    dampingScale_->setFocusPolicy(Qt::StrongFocus);
    speedReadout_ = readout("speedReadout", QT_TRANSLATE_NOOP("lab::LabScreen", "Ταχύτητα κύματος c, σε m/s"));

    auto* form = new QFormLayout(this);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Τάση T"), tension_);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Πυκνότητα μ"), density_);
    auto* damping = new QHBoxLayout;
    damping->addWidget(dampingScale_, 1);
    damping->addWidget(damping_);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Απόσβεση γ"), damping);
    form->addRow(speedReadout_);

    for (QDoubleSpinBox* box : {tension_, density_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changes.grid);
    }
    connect(dampingScale_, &QSlider::valueChanged, this,
            [this](int position) { damping_->setValue(kymata::lab::dampingAt(position)); });
    connect(damping_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        const QSignalBlocker quiet(dampingScale_);
        dampingScale_->setValue(kymata::lab::dampingPosition(value));
    });
    connect(damping_, &QDoubleSpinBox::valueChanged, this, changes.live);
}

void StringPanel::readInto(kymata::lab::LabSettings& settings) const
{
    settings.tension = tension_->value();
    settings.density = density_->value();
    settings.damping = damping_->value();
}

void StringPanel::apply(const kymata::lab::LabSettings& settings)
{
    const QSignalBlocker quiet[] = {QSignalBlocker(tension_), QSignalBlocker(density_), QSignalBlocker(damping_),
                                    QSignalBlocker(dampingScale_)};
    tension_->setValue(settings.tension);
    density_->setValue(settings.density);
    damping_->setValue(settings.damping);
    dampingScale_->setValue(kymata::lab::dampingPosition(settings.damping));
}

void StringPanel::showSpeed(const kymata::lab::Grid& grid)
{
    showReadout(*speedReadout_, QStringLiteral("c = √(T/μ) = %1 m/s").arg(ui::formatDecimals(grid.speed, 2)),
                session_.isPlaying());
}

void StringPanel::nameReadouts()
{
    nameReadout(*speedReadout_);
}

void StringPanel::describeRanges()
{
    tension_->setAccessibleDescription(
        tr("Η τάση της χορδής, από %1 έως %2 N. Μαζί με την πυκνότητα δίνει την ταχύτητα c = √(T/μ). Η αλλαγή "
           "ξεκινά νέα εκτέλεση από την ηρεμία.")
            .arg(rangeMinimum(kymata::lab::tensionRange), rangeMaximum(kymata::lab::tensionRange)));
    density_->setAccessibleDescription(
        tr("Μάζα ανά μέτρο της χορδής, από %1 έως %2 kg/m. Η αλλαγή ξεκινά νέα εκτέλεση.")
            .arg(rangeMinimum(kymata::lab::densityRange), rangeMaximum(kymata::lab::densityRange)));
    dampingScale_->setAccessibleDescription(
        tr("Αριστερά καμία απόσβεση· μετά από %1 έως %2 s⁻¹ σε ίσους λόγους. Η ενέργεια ενός ελεύθερου κύματος "
           "φθίνει ως e^(−γt).")
            .arg(ui::formatDecimals(kymata::lab::dampingAt(1), kymata::lab::dampingRange.decimals),
                 ui::formatDecimals(kymata::lab::dampingRange.maximum, 0)));
    damping_->setAccessibleDescription(
        tr("Η ακριβής τιμή της απόσβεσης, από %1 έως %2 s⁻¹· ισχύει από το καρέ που φαίνεται.")
            .arg(ui::formatDecimals(kymata::lab::dampingRange.minimum, 0),
                 ui::formatDecimals(kymata::lab::dampingRange.maximum, 0)));
}

} // namespace lab
