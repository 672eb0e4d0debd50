// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabSettings.h"

#include <QGroupBox>

#include <functional>

class QRadioButton;

namespace lab {

// The group "Δεξί άκρο": fixed, free or absorbing. Asks `changed` when
// another end is chosen, a change the run takes from the frame on screen.
class EndPanel : public QGroupBox {
public:
    explicit EndPanel(const std::function<void()>& changed);

    void readInto(kymata::lab::LabSettings& settings) const;
    void apply(const kymata::lab::LabSettings& settings);

private:
    QRadioButton* endFixed_;
    QRadioButton* endFree_;
    QRadioButton* endAbsorbing_;
};

} // namespace lab
