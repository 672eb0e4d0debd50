// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/SchemePanel.h"

#include "lab/LabScreenKit.h"
#include "lab/LabSession.h"
#include "lab/ModeTable.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

namespace lab {

using kymata::lab::LabSettings;

SchemePanel::SchemePanel(const LabSession& session, const SettingChanges& changes)
    : QGroupBox(ui::greek(KYMATA_TR("lab::LabScreen", "Αριθμητικό σχήμα"))), session_(session)
{
    setObjectName(QStringLiteral("schemeGroup"));
    formula_ = readout("formula", nullptr);
    formula_->setTextFormat(Qt::RichText);
    formula_->setText(QStringLiteral(
        "y<sub>j</sub><sup>n+1</sup> = [2y<sub>j</sub><sup>n</sup> − (1 − γΔt/2) y<sub>j</sub><sup>n−1</sup> + "
        "α²(y<sub>j+1</sub><sup>n</sup> − 2y<sub>j</sub><sup>n</sup> + y<sub>j−1</sub><sup>n</sup>)] / (1 + γΔt/2)"));
    courant_ = decimalBox("courant");
    segments_ = wholeBox("segments");
    gridReadout_ = readout("gridReadout", ui::greek(KYMATA_TR("lab::LabScreen", "Δx σε cm, Δt σε ms και α")));
    stabilityWarning_ = readout("stabilityWarning", ui::greek(KYMATA_TR("lab::LabScreen", "Σταθερότητα του σχήματος")));
    stabilityWarning_->setWordWrap(true);
    QPalette warning = stabilityWarning_->palette();
    warning.setColor(QPalette::WindowText, QColor(190, 0, 0));
    stabilityWarning_->setPalette(warning);

    // The table has two rows, the theory and the scheme frequencies, and one column per tabled
    // mode.
    modeTable_ = new QTableWidget(2, kymata::lab::tabledModes);
    modeTable_->setObjectName(QStringLiteral("modeTable"));
    modeTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table (the arrows go from cell to cell); its corner
    // button, which would select it all, is not a control of its own.
    modeTable_->setTabKeyNavigation(false);
    modeTable_->setCornerButtonEnabled(false);
    QStringList modes;
    for (int n = 1; n <= kymata::lab::tabledModes; ++n) {
        modes << QStringLiteral("n = %1").arg(n);
    }
    modeTable_->setHorizontalHeaderLabels(modes);
    modeTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    modeTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    modeTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    modeTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is exactly the header, two rows and the frame, so both rows show with no scroll
    // bars.
    modeTable_->setFixedHeight(modeTable_->horizontalHeader()->sizeHint().height()
                               + 2 * modeTable_->verticalHeader()->defaultSectionSize() + 2 * modeTable_->frameWidth());

    auto* layout = new QGridLayout(this);
    layout->addWidget(formula_, 0, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("α = cΔt/Δx")), 1, 0);
    layout->addWidget(courant_, 1, 1);
    layout->addWidget(new QLabel(ui::greek(KYMATA_TR("lab::LabScreen", "N (τμήματα)"))), 1, 2);
    layout->addWidget(segments_, 1, 3);
    layout->addWidget(gridReadout_, 2, 0, 1, 4);
    layout->addWidget(stabilityWarning_, 3, 0, 1, 4);
    layout->addWidget(modeTable_, 4, 0, 1, 4);
    // The empty stretching row keeps the controls packed at the top of the group.
    layout->setRowStretch(5, 1);

    // Both boxes report to the same grid callback, because α and N together decide the grid.
    connect(courant_, &QDoubleSpinBox::valueChanged, this, changes.grid);
    connect(segments_, &QSpinBox::valueChanged, this, changes.grid);
}

void SchemePanel::readInto(LabSettings& settings) const
{
    settings.courant = courant_->value();
    settings.segments = segments_->value();
}

void SchemePanel::apply(const LabSettings& settings)
{
    // Both boxes are silenced together, so setting the courant does not call changes.grid midway
    // with the new α and the old N.
    const QSignalBlocker quiet[] = {QSignalBlocker(courant_), QSignalBlocker(segments_)};
    courant_->setValue(settings.courant);
    segments_->setValue(settings.segments);
}

void SchemePanel::showSettings(const LabSettings& s)
{
    // A change of settings clears any stop shown earlier, so the warning below describes the new
    // α.
    const kymata::lab::Grid grid = kymata::lab::gridOf(s);
    showGrid(grid);
    stopShown_.reset();
    showStabilityWarning(s);
    const auto table = kymata::lab::modeTable(grid, s.end);
    for (int n = 0; n < kymata::lab::tabledModes; ++n) {
        const bool has = static_cast<std::size_t>(n) < table.size();
        // modeTable may give fewer rows than tabledModes. Missing columns show a dash, and the
        // placeholder row's values are never shown.
        const auto row = has ? table[static_cast<std::size_t>(n)] : kymata::lab::ModeFrequency{n + 1, 0, 0};
        for (int r = 0; r < 2; ++r) {
            const double value = r == 0 ? row.theory : row.scheme;
            // Items are created anew each time, and setItem replaces whatever was in the cell.
            auto* item = new QTableWidgetItem(has ? ui::formatDecimals(value, 2) : QStringLiteral("—"));
            item->setTextAlignment(Qt::AlignCenter);
            modeTable_->setItem(r, n, item);
        }
    }
}

void SchemePanel::showGrid(const kymata::lab::Grid& grid)
{
    // Δx is shown in cm and Δt in ms with three decimals. For example, dx = 0.005 m shows as 0.50
    // cm.
    showReadout(*gridReadout_,
                QStringLiteral("Δx = L/N = %1 cm,  Δt = αΔx/c = %2 ms,  α = %3")
                    .arg(ui::formatDecimals(grid.dx * 100, 2), ui::formatDecimals(grid.dt * 1000, 3),
                         ui::formatDecimals(grid.courant, 2)),
                session_.isPlaying());
}

void SchemePanel::showStop(kymata::lab::Stop stop, double time, double courant)
{
    // The stop is kept so that wordTexts can tell it again in a new language, and so that
    // showStabilityWarning tells it in place of the α warning.
    stopShown_ = StopShown{stop, time, courant};
    tellStop();
}

void SchemePanel::tellStop()
{
    // stopShown_ must be set here: showStop sets it just before, and showStabilityWarning checks
    // it first.
    if (stopShown_->stop == kymata::lab::Stop::Unstable) {
        showReadout(*stabilityWarning_,
                    ui::text(KYMATA_TR("lab::LabScreen",
                                       "Ασταθές σχήμα: με α = %1 > 1 τα πιο κοντά κύματα μεγαλώνουν σε κάθε βήμα. Η "
                                       "προσομοίωση σταμάτησε στα t = %2 s, πριν ξεπεράσει κάποια τιμή τα 10 m."))
                        .arg(ui::formatDecimals(stopShown_->courant, 2), ui::formatDecimals(stopShown_->time, 3)),
                    session_.isPlaying());
    } else {
        showReadout(*stabilityWarning_,
                    ui::text(KYMATA_TR("lab::LabScreen",
                                       "Η χορδή ξέφυγε από την εικόνα (πάνω από 10 m, συντονισμός χωρίς απόσβεση). Η "
                                       "προσομοίωση σταμάτησε στα t = %1 s."))
                        .arg(ui::formatDecimals(stopShown_->time, 3)),
                    session_.isPlaying());
    }
}

void SchemePanel::showStabilityWarning(const LabSettings& settings)
{
    // The α checked is the one gridOf gives for these settings, the same value showGrid displays.
    const double courant = kymata::lab::gridOf(settings).courant;
    const bool playing = session_.isPlaying();
    if (stopShown_) {
        tellStop();
    } else if (courant > 1.0) {
        showReadout(*stabilityWarning_,
                    ui::text(KYMATA_TR("lab::LabScreen",
                                       "Προσοχή: α > 1, το σχήμα είναι ασταθές· η προσομοίωση θα σταματήσει μόλις οι "
                                       "τιμές αρχίσουν να εκρήγνυνται.")),
                    playing);
    } else if (courant < 1.0) {
        showReadout(*stabilityWarning_,
                    ui::text(KYMATA_TR(
                        "lab::LabScreen",
                        "α < 1: τα κοντά κύματα τρέχουν πιο αργά, ο παλμός απλώνει και αφήνει κυματάκια πίσω του.")),
                    playing);
    } else {
        showReadout(
            *stabilityWarning_,
            ui::text(KYMATA_TR("lab::LabScreen", "α = 1: το σχήμα είναι ακριβές για την εξίσωση χωρίς απόσβεση.")),
            playing);
    }
}

void SchemePanel::markModes(const LabSettings& s)
{
    const auto table = kymata::lab::modeTable(kymata::lab::gridOf(s), s.end);
    for (int n = 0; n < kymata::lab::tabledModes; ++n) {
        for (int r = 0; r < 2; ++r) {
            // Cells are empty until showSettings has filled the table, so those are skipped.
            if (QTableWidgetItem* item = modeTable_->item(r, n)) {
                // A column is marked only for an oscillator within 0.5 % of that mode's scheme
                // frequency. For a 100 Hz mode, that means strictly between 99.5 and 100.5 Hz.
                // Both of its cells are coloured.
                const bool marked = s.drive == kymata::lab::Drive::Oscillator
                                    && static_cast<std::size_t>(n) < table.size()
                                    && std::fabs(s.frequency - table[static_cast<std::size_t>(n)].scheme)
                                           < 0.005 * table[static_cast<std::size_t>(n)].scheme;
                item->setBackground(marked ? QColor(255, 220, 120) : QColor(Qt::white));
            }
        }
    }
}

void SchemePanel::wordTexts(const LabSettings& settings)
{
    // The row headers are in the language spoken. The warning is then rewritten, since its text is
    // also translated.
    modeTable_->setVerticalHeaderLabels(
        {ui::text(KYMATA_TR("lab::LabScreen", "Θεωρία (Hz)")), ui::text(KYMATA_TR("lab::LabScreen", "Σχήμα (Hz)"))});
    showStabilityWarning(settings);
}

void SchemePanel::nameReadouts()
{
    // Only the two readouts are named. The formula, labels and table are left alone.
    nameReadout(*gridReadout_);
    nameReadout(*stabilityWarning_);
}

void SchemePanel::describeRanges()
{
    // Each box gets the description of its range under its own key.
    courant_->setAccessibleDescription(boxDescription("courant"));
    segments_->setAccessibleDescription(boxDescription("segments"));
}

} // namespace lab
