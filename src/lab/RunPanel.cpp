// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/RunPanel.h"

#include "lab/LabScreenKit.h"
#include "ui/Wording.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace lab {

RunPanel::RunPanel(const std::function<void()>& start, const std::function<void()>& introduction)
    : QGroupBox(ui::greek(KYMATA_TR("lab::LabScreen", "Εκτέλεση")))
{
    setObjectName(QStringLiteral("runGroup"));
    seconds_ = decimalBox("seconds");
    QPushButton* startButton = button("startButton", ui::greek(KYMATA_TR("lab::LabScreen", "Ξεκίνα")));
    QPushButton* introButton = button("introButton", ui::greek(KYMATA_TR("lab::LabScreen", "ΕΙΣΑΓΩΓΗ")));
    auto* form = new QFormLayout(this);
    form->addRow(ui::greek(KYMATA_TR("lab::LabScreen", "Διάρκεια")), seconds_);
    form->addRow(startButton);
    form->addRow(introButton);
    // Each click calls the given function directly. The group is the context object, so the
    // connections end when it is destroyed.
    connect(startButton, &QPushButton::clicked, this, start);
    connect(introButton, &QPushButton::clicked, this, introduction);
}

void RunPanel::readInto(kymata::lab::LabSettings& settings) const
{
    // Only the run's length is read. Every other field of settings is left as it was.
    settings.seconds = seconds_->value();
}

void RunPanel::apply(const kymata::lab::LabSettings& settings)
{
    // Signals are blocked while stored settings are shown, so no valueChanged handler takes this
    // for an edit by the user.
    const QSignalBlocker quiet(seconds_);
    seconds_->setValue(settings.seconds);
}

} // namespace lab
