// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/EndPanel.h"

#include "lab/LabScreenKit.h"
#include "ui/Wording.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lab {

using kymata::lab::RightEnd;

// Keeps the right end's choice in three radio buttons and maps it to and from LabSettings::end.
// Fixed is checked before any connection. After that, `changed` is called only for the button that
// becomes checked, once per switch. apply sets the choice with signals blocked, so it never calls
// `changed`.
EndPanel::EndPanel(const std::function<void()>& changed)
    : QGroupBox(ui::greek(KYMATA_TR("lab::LabScreen", "Δεξί άκρο")))
{
    setObjectName(QStringLiteral("endGroup"));
    endFixed_ = option("endFixed", ui::greek(KYMATA_TR("lab::LabScreen", "Ακλόνητο")));
    endFree_ = option("endFree", ui::greek(KYMATA_TR("lab::LabScreen", "Ελεύθερο")));
    endAbsorbing_ = option("endAbsorbing", ui::greek(KYMATA_TR("lab::LabScreen", "Απορροφητικό")));
    endFixed_->setChecked(true);
    auto* column = new QVBoxLayout(this);
    for (QRadioButton* end : {endFixed_, endFree_, endAbsorbing_}) {
        column->addWidget(end);
        connect(end, &QRadioButton::toggled, this, [changed](bool checked) {
            if (checked) {
                changed();
            }
        });
    }
    column->addStretch(1);
}

void EndPanel::readInto(kymata::lab::LabSettings& settings) const
{
    // The order is Fixed, then Free; any other state, including none checked, reads as Absorbing.
    settings.end =
        endFixed_->isChecked() ? RightEnd::Fixed : (endFree_->isChecked() ? RightEnd::Free : RightEnd::Absorbing);
}

void EndPanel::apply(const kymata::lab::LabSettings& settings)
{
    // Any end other than Fixed or Free checks the absorbing button.
    const QSignalBlocker quiet[] = {QSignalBlocker(endFixed_), QSignalBlocker(endFree_), QSignalBlocker(endAbsorbing_)};
    (settings.end == RightEnd::Fixed ? endFixed_ : (settings.end == RightEnd::Free ? endFree_ : endAbsorbing_))
        ->setChecked(true);
}

} // namespace lab
