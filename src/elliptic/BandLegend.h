// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace elliptic {

// The names of the bands' values, each beside its colour, shown on the
// elliptic screen in the projector's view only: there the bands take
// colours that differ in lightness, and a class needs to know which is
// which.
class BandLegend : public QLabel {
    Q_OBJECT

public:
    explicit BandLegend(QWidget& screen);

protected:
    // The projector's view shows the legend; out of it, it is hidden.
    void customEvent(QEvent* event) override;

private:
    void word();
};

} // namespace elliptic
