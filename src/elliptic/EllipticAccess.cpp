// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the elliptic screen offers the keyboard and screen readers: the
// description of "ΛΥΣΗ", and the band picture in words, told anew after each
// solve once its message has been closed.

#include "elliptic/EllipticScreen.h"

#include "elliptic/LaplaceSolver.h"
#include "elliptic/PictureDescription.h"
#include "ui/Controls.h"
#include "ui/DescribedPicture.h"
#include "ui/NumberFormat.h"

namespace elliptic {

void EllipticScreen::describeForAccess()
{
    ui::describeControls(
        *this, {{"Command1",
                 {},
                 QStringLiteral("Λύνει την εξίσωση Laplace γύρω από το τετράγωνο, σχεδιάζει τις ζώνες ίσου δυναμικού "
                                "και γράφει σε μήνυμα πόσες επαναλήψεις χρειάστηκαν."),
                 nullptr,
                 QStringLiteral("Λύση και ζώνες ίσου δυναμικού. F6: περιγραφή της εικόνας.")}});

    pictureText_ = QString::fromStdString(kymata::elliptic::describeUnsolvedPicture());
    picture_ = new ui::DescribedPicture(*this, [this] { return ui::PictureState{pictureText_, {}, {}}; });
}

void EllipticScreen::describeSolution(const kymata::elliptic::LaplaceSolution& solution)
{
    pictureText_ =
        QString::fromStdString(kymata::elliptic::describeBandPicture(solution, ui::decimalSeparator().toStdString()));
    picture_->refresh();
}

void EllipticScreen::tellSolution(const kymata::elliptic::LaplaceSolution& solution)
{
    picture_->tell(QStringLiteral("Λύση με ω = %1: %2 σαρώσεις.")
                       .arg(ui::formatTwoDecimals(lastSolve_->omega), QString::number(solution.sweepCount)));
}

} // namespace elliptic
