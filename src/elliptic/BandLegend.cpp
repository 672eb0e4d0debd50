// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/BandLegend.h"

#include "elliptic/Bands.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"
#include "ui/Zoom.h"

#include <QColor>
#include <QEvent>
#include <QStringList>

namespace elliptic {

// Parented to the screen, so Qt deletes the legend together with it.
BandLegend::BandLegend(QWidget& screen) : QLabel(&screen)
{
    setObjectName(QStringLiteral("bandLegend"));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // word() builds every text of the legend; handing it to followLanguage keeps them in the
    // language chosen.
    ui::followLanguage(*this, [this] { word(); });
    // Visibility is set once here and then changed only when customEvent receives
    // presentationChanged.
    setVisible(ui::inProjectorView(*this));
}

void BandLegend::word()
{
    QStringList shown;
    QStringList spoken;
    for (const kymata::elliptic::Band& band : kymata::elliptic::bands()) {
        const kymata::elliptic::Rgb colour = kymata::elliptic::projectorColour(band);
        // Each bound is written with one decimal in the program's number format.
        const QString range = ui::text(KYMATA_TR("elliptic::BandLegend", "%1 έως %2"))
                                  .arg(ui::formatDecimals(band.lower, 1), ui::formatDecimals(band.upper, 1));
        // A filled square in the band's projector colour as "#rrggbb" (band 1, {68, 1, 84}, gives
        // "#440154"), then the range, HTML-escaped because the label shows rich text and a
        // translation could hold '<' or '&'.
        shown.append(QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                         .arg(QColor(colour.r, colour.g, colour.b).name(), range.toHtmlEscaped()));
        // Screen readers get the band number and its range instead of the colours; bands() comes
        // from the lowest values up, which matches the dark-to-light order that the description
        // states.
        spoken.append(ui::text(KYMATA_TR("elliptic::BandLegend", "λωρίδα %1 από %2")).arg(band.number).arg(range));
    }
    // Entries are joined by a non-breaking space between two ordinary ones.
    setText(ui::text(KYMATA_TR("elliptic::BandLegend", "Τιμές:")) + QStringLiteral(" ")
            + shown.join(QStringLiteral(" &nbsp; ")));
    setAccessibleName(ui::text(KYMATA_TR("elliptic::BandLegend", "Υπόμνημα λωρίδων")));
    setAccessibleDescription(ui::text(KYMATA_TR("elliptic::BandLegend", "Από τη σκουρότερη στην ανοιχτότερη: %1."))
                                 .arg(spoken.join(QStringLiteral(", "))));
}

void BandLegend::customEvent(QEvent* event)
{
    // Every event still reaches QLabel; this one only toggles visibility.
    if (event->type() == ui::presentationChanged()) {
        setVisible(ui::inProjectorView(*this));
    }
    QLabel::customEvent(event);
}

} // namespace elliptic
