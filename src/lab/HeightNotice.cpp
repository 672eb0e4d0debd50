// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/HeightNotice.h"

#include "lab/HeightView.h"
#include "lab/LabScreenKit.h"
#include "lab/StringView.h"
#include "ui/Fonts.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QLabel>

namespace lab {

// Keeps the height notice in step with the string view's scale. The constructor styles the label
// dark red on pale yellow and hands it to the view with holdNotice. follow then runs for each
// frame: it computes the factor from the frame's reach and passes it to the view. It clears the
// notice at factor 1; otherwise it writes the scale and its cause: undamped resonance, damped
// resonance, or neither.
HeightNotice::HeightNotice(StringView& view)
    : view_(view), label_(readout("heightNotice", ui::greek(KYMATA_TR("lab::LabScreen", "Κλίμακα ύψους της χορδής"))))
{
    label_->setFont(ui::plainSans(10));
    label_->setAutoFillBackground(true);
    label_->setIndent(6);
    QPalette notice = label_->palette();
    notice.setColor(QPalette::Window, QColor(255, 236, 150));
    notice.setColor(QPalette::WindowText, QColor(150, 0, 0));
    label_->setPalette(notice);
    view.holdNotice(*label_);
}

bool HeightNotice::follow(const kymata::lab::Frame& frame, const kymata::lab::LabSettings& s, bool playing)
{
    const kymata::lab::HeightView heights = kymata::lab::heightViewOf(frame.reach, s);
    // This must be compared before setHeightFactor below replaces the view's factor. A factor that
    // grows while not playing returns false.
    const bool grew = heights.factor > view_.heightFactor() && playing;
    view_.setHeightFactor(heights.factor);
    if (heights.factor == 1) {
        showReadout(*label_, {}, playing);
        return false;
    }
    // +-25 cm x factor: in cm up to 125 cm, then in m.
    const QString shown =
        heights.factor < 10
            ? QStringLiteral("±%1 cm").arg(25 * heights.factor)
            : QStringLiteral("±%1 m").arg(ui::formatDecimals(heights.factor / 4.0, heights.factor % 4 == 0 ? 0 : 1));
    // Factor 2 gives "×2, ±50 cm". Factor 10 gives ±2.5 m, with one decimal since 10 % 4 = 2.
    // Factor 20 gives ±5 m, with none.
    const QString scale = QStringLiteral("×%1, %2").arg(heights.factor).arg(shown);
    // Only damping of exactly 0 takes the unbounded wording; any positive damping takes the second
    // wording.
    if (heights.resonance && s.damping == 0.0) {
        showReadout(
            *label_,
            ui::text(
                KYMATA_TR("lab::LabScreen",
                          "Συντονισμός χωρίς απόσβεση (%1ος τρόπος): το πλάτος μεγαλώνει χωρίς όριο. Κλίμακα ύψους %2"))
                .arg(heights.resonance->mode)
                .arg(scale),
            playing);
    } else if (heights.resonance) {
        showReadout(
            *label_,
            ui::text(
                KYMATA_TR("lab::LabScreen",
                          "Συντονισμός με μικρή απόσβεση (%1ος τρόπος): η χορδή ξεπέρασε τα ±25 cm. Κλίμακα ύψους %2"))
                .arg(heights.resonance->mode)
                .arg(scale),
            playing);
    } else {
        showReadout(*label_,
                    ui::text(KYMATA_TR("lab::LabScreen", "Η χορδή ξεπέρασε τα ±25 cm. Κλίμακα ύψους %1")).arg(scale),
                    playing);
    }
    return grew;
}

} // namespace lab
