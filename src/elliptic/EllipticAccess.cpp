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
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

namespace elliptic {

void EllipticScreen::describeForAccess()
{
    ui::describeControls(
        *this,
        {{"Command1",
          {},
          ui::greek(KYMATA_TR("elliptic::EllipticScreen",
                              "Λύνει την εξίσωση Laplace γύρω από το τετράγωνο, σχεδιάζει τις ζώνες ίσου δυναμικού "
                              "και γράφει σε μήνυμα πόσες επαναλήψεις χρειάστηκαν.")),
          nullptr,
          ui::greek(
              KYMATA_TR("elliptic::EllipticScreen", "Λύση και ζώνες ίσου δυναμικού. F6: περιγραφή της εικόνας."))}});

    picture_ = new ui::DescribedPicture(*this, [this] { return ui::PictureState{pictureText_, {}, {}}; });
    describeInWords([] { return kymata::elliptic::describeUnsolvedPicture(ui::spokenWords()); });
}

void EllipticScreen::describeSolution(const kymata::elliptic::LaplaceSolution& solution)
{
    describeInWords([solution] {
        return kymata::elliptic::describeBandPicture(solution, ui::decimalSeparator().toStdString(), ui::spokenWords());
    });
}

// The picture's words now, and anew in each language chosen until the next
// solve.
void EllipticScreen::describeInWords(const std::function<std::string()>& words)
{
    const QString followerName = QStringLiteral("pictureWords");
    delete findChild<QObject*>(followerName, Qt::FindDirectChildrenOnly);
    ui::followLanguage(*this, [this, words] {
        pictureText_ = QString::fromStdString(words());
        picture_->refresh();
    }).setObjectName(followerName);
}

void EllipticScreen::tellSolution(const kymata::elliptic::LaplaceSolution& solution)
{
    picture_->tell(
        ui::text(KYMATA_TR_N("elliptic::EllipticScreen", "Λύση με ω = %1: %n σαρώσεις."), solution.sweepCount)
            .arg(ui::formatTwoDecimals(lastSolve_->omega)));
}

} // namespace elliptic
