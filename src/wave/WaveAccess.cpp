// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the wave screen offers the keyboard and screen readers: the names,
// descriptions and Tab order of its controls, and its picture in words, told
// at the key moments of the run.

#include "ui/Wording.h"
#include "wave/WaveScreen.h"

#include "core/Playback.h"
#include "ui/Controls.h"
#include "ui/DescribedPicture.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/TimeBar.h"
#include "wave/PictureDescription.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <span>

namespace wave {
namespace {

// The description tells which way a pulse travels from the row on screen
// and the row this many rows before it: at 0.3 beads a row, about a bead.
constexpr int rowsBack = 4;

} // namespace

void WaveScreen::describeForAccess()
{
    ui::describeControls(
        *this,
        {{"stathero", {}, ui::greek(KYMATA_TR("wave::WaveScreen", "Η χάντρα 0, στο αριστερό άκρο, μένει ακίνητη."))},
         {"elefthero",
          {},
          ui::greek(KYMATA_TR("wave::WaveScreen", "Η χάντρα 0, στο αριστερό άκρο, κινείται ελεύθερα."))},
         {"Command1",
          {},
          ui::greek(KYMATA_TR("wave::WaveScreen", "Υπολογίζει την κίνηση με το άκρο που επιλέχθηκε και την παίζει."))},
         {"Text1", ui::greek(KYMATA_TR("wave::WaveScreen", "Ένδειξη μετατόπισης")),
          ui::greek(KYMATA_TR("wave::WaveScreen",
                              "u1(0): η μετατόπιση της χάντρας 1, δίπλα στο άκρο· sta: -1 με σταθερό άκρο, 0 με "
                              "ελεύθερο. Μόνο για ανάγνωση.")),
          nullptr, ui::greek(KYMATA_TR("wave::WaveScreen", "Ένδειξη μόνο για ανάγνωση. F6: περιγραφή της εικόνας."))},
         {"Command2",
          {},
          ui::greek(KYMATA_TR("wave::WaveScreen", "Σταματά την κίνηση και ανοίγει την ελλειπτική εξίσωση."))},
         {"Command5", {}, ui::greek(KYMATA_TR("wave::WaveScreen", "Ανοίγει την εισαγωγή."))},
         {"Command4", {}, ui::greek(KYMATA_TR("wave::WaveScreen", "Ανοίγει την οθόνη των δύο μέσων."))},
         {"Command3",
          {},
          ui::greek(KYMATA_TR("wave::WaveScreen", "Τερματίζει το πρόγραμμα.")),
          nullptr,
          ui::greek(KYMATA_TR("wave::WaveScreen", "Τερματισμός του προγράμματος (Ctrl+Q)."))}});

    auto* picture = new ui::DescribedPicture(*this, [this] { return pictureState(); });
    connect(timeBar_, &ui::TimeBar::moment, picture, &ui::DescribedPicture::tell);
}

ui::PictureState WaveScreen::pictureState() const
{
    const int row = runPlayback().shownRow().value_or(0);
    const auto beads = static_cast<std::size_t>(state_.lastNode) + 1;
    const kymata::wave::WaveFrame frame{
        fixedEnd_->isChecked() ? kymata::EndRule::Fixed : kymata::EndRule::Free, row, state_.lambda,
        std::span<const double>(&state_.waveTable(0, row), beads),
        std::span<const double>(&state_.waveTable(0, std::max(row - rowsBack, 0)), beads)};
    return {QString::fromStdString(
                kymata::wave::describeWaveFrame(frame, ui::decimalSeparator().toStdString(), ui::spokenWords())),
            ui::text(KYMATA_TR("wave::WaveScreen", "Ένδειξη")), readout_->text()};
}

} // namespace wave
