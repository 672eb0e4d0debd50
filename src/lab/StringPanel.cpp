// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/StringPanel.h"

#include "lab/LabScreenKit.h"
#include "lab/LabSession.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace lab {

// Tension and density report through changes.grid and damping through changes.live; the damping
// slider and its box are kept in step in both directions.
StringPanel::StringPanel(const LabSession& session, SettingChanges changes)
    : QGroupBox(ui::greek(KYMATA_TR("lab::LabScreen", "Χορδή (L = 1 m)"))), session_(session)
{
    setObjectName(QStringLiteral("stringGroup"));
    tension_ = decimalBox("tension");
    density_ = decimalBox("density");
    damping_ = decimalBox("damping");
    dampingScale_ = new QSlider(Qt::Horizontal);
    dampingScale_->setObjectName(QStringLiteral("dampingScale"));
    // Positions run from 0 to dampingPositions − 1, and dampingAt maps each position to a damping
    // value.
    dampingScale_->setRange(0, kymata::lab::dampingPositions - 1);
    dampingScale_->setPageStep(10);
    dampingScale_->setFocusPolicy(Qt::StrongFocus);
    speedReadout_ = readout("speedReadout", ui::greek(KYMATA_TR("lab::LabScreen", "Ταχύτητα κύματος c, σε m/s")));

    auto* form = new QFormLayout(this);
    form->addRow(ui::greek(KYMATA_TR("lab::LabScreen", "Τάση T")), tension_);
    form->addRow(ui::greek(KYMATA_TR("lab::LabScreen", "Πυκνότητα μ")), density_);
    auto* damping = new QHBoxLayout;
    damping->addWidget(dampingScale_, 1);
    damping->addWidget(damping_);
    form->addRow(ui::greek(KYMATA_TR("lab::LabScreen", "Απόσβεση γ")), damping);
    form->addRow(speedReadout_);

    for (QDoubleSpinBox* box : {tension_, density_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changes.grid);
    }
    // Moving the slider sets the box. The box's own signals then report the live change and move
    // the slider back to the position of the value it now holds.
    connect(dampingScale_, &QSlider::valueChanged, this,
            [this](int position) { damping_->setValue(kymata::lab::dampingAt(position)); });
    connect(damping_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        // Blocking the slider here stops its valueChanged from setting the box again from
        // dampingAt(position), which could replace a typed value with the nearest slider step.
        const QSignalBlocker quiet(dampingScale_);
        dampingScale_->setValue(kymata::lab::dampingPosition(value));
    });
    // This second connection on the same signal reports every damping change, whether it comes
    // from typing or from the slider, as a live change.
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
    // All four controls stay blocked until the function returns, so applying settings reports no
    // change through either signal set.
    const QSignalBlocker quiet[] = {QSignalBlocker(tension_), QSignalBlocker(density_), QSignalBlocker(damping_),
                                    QSignalBlocker(dampingScale_)};
    tension_->setValue(settings.tension);
    density_->setValue(settings.density);
    damping_->setValue(settings.damping);
    // The slider is set by hand because the box's signal, which would normally move it, is
    // blocked.
    dampingScale_->setValue(kymata::lab::dampingPosition(settings.damping));
}

void StringPanel::showSpeed(const kymata::lab::Grid& grid)
{
    // The read-out gets the text, with c at two decimals (12.345 shows as 12.35), together with
    // whether the session is playing.
    showReadout(*speedReadout_, QStringLiteral("c = √(T/μ) = %1 m/s").arg(ui::formatDecimals(grid.speed, 2)),
                session_.isPlaying());
}

void StringPanel::nameReadouts()
{
    nameReadout(*speedReadout_);
}

void StringPanel::describeRanges()
{
    tension_->setAccessibleDescription(boxDescription("tension"));
    density_->setAccessibleDescription(boxDescription("density"));
    // The range text gives the smallest nonzero damping, dampingAt(1), at the range's decimals,
    // and the maximum at 0 decimals.
    dampingScale_->setAccessibleDescription(
        ui::text(
            KYMATA_TR(
                "lab::LabScreen",
                "Αριστερά καμία απόσβεση· μετά από %1 έως %2 s⁻¹ σε ίσους λόγους. Η ενέργεια ενός ελεύθερου κύματος "
                "φθίνει ως e^(−γt)."))
            .arg(ui::formatDecimals(kymata::lab::dampingAt(1), kymata::lab::dampingRange.decimals),
                 ui::formatDecimals(kymata::lab::dampingRange.maximum, 0)));
    damping_->setAccessibleDescription(boxDescription("damping"));
}

} // namespace lab
