// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/ModeSpectrum.h"

#include <QWidget>

#include <optional>

class QAreaSeries;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace lab {

// The live spectrum of the string: a bar for each of its first modes, at the
// frequency the scheme gives it, as the share of the energy it holds; the
// wave equation's mode frequencies marked beneath the bars, the oscillator's
// frequency as a dashed line, and the strongest mode named below. With an
// absorbing end the bars are the spatial spectrum, and it says so.
class SpectrumPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int shownModes = 20;

    explicit SpectrumPanel(QWidget* parent = nullptr);

    // Shows the spectrum of the string on this grid; the drive's frequency
    // when an oscillator drives it.
    void showSpectrum(const kymata::lab::Spectrum& spectrum, const kymata::lab::ModeSpectrum& modes,
                      const kymata::lab::Grid& grid, std::optional<double> driveFrequency);

    // What it shows, in words: the energy, the strongest modes and their
    // shares, the drive.
    QString description() const { return description_; }

private:
    QChartView* view_ = nullptr;
    QValueAxis* frequencyAxis_ = nullptr;
    QLineSeries* barOutline_ = nullptr;
    QAreaSeries* bars_ = nullptr;
    QScatterSeries* theory_ = nullptr;
    QLineSeries* drive_ = nullptr;
    QLabel* strongest_ = nullptr;
    QString description_;
};

} // namespace lab
