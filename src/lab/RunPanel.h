// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabSettings.h"

#include <QGroupBox>

#include <functional>

class QDoubleSpinBox;

namespace lab {

// The group "Εκτέλεση": the length of a run (it counts from the next
// "Ξεκίνα"), "Ξεκίνα", which asks `start`, and "ΕΙΣΑΓΩΓΗ", which asks
// `introduction`.
class RunPanel : public QGroupBox {
public:
    RunPanel(const std::function<void()>& start, const std::function<void()>& introduction);

    void readInto(kymata::lab::LabSettings& settings) const;
    void apply(const kymata::lab::LabSettings& settings);

private:
    QDoubleSpinBox* seconds_;
};

} // namespace lab
