// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two-media screen offers the keyboard and screen readers: the
// names, descriptions, labels and Tab order of its controls, and its picture
// in words, told at the key moments of the pulse's run.

#include "twomedia/TwoMediaScreen.h"

#include "twomedia/Amplitudes.h"
#include "twomedia/PictureDescription.h"
#include "twomedia/PulseTables.h"
#include "twomedia/TwoMediaString.h"
#include "ui/Controls.h"
#include "ui/DescribedPicture.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/SettingBox.h"
#include "ui/TimeBar.h"
#include "ui/Wording.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <span>
#include <string_view>

namespace twomedia {
namespace {

// The description tells which way a pulse travels from the row on screen
// and the row this many rows before it.
constexpr int rowsBack = 4;

// The lesson's settings that have a scroll bar of their own.
constexpr std::string_view barSettings[] = {"c1", "c2", "height", "width"};

const kymata::SettingFacts& factsOf(std::string_view setting)
{
    // Looks the setting up by name in the two-media setting table. The names used in this file are
    // c1, c2, height and width.
    return kymata::settingNamed(kymata::twomedia::twoMediaSettingTable(), setting).facts;
}

// The pace bar's description in the language spoken, with the values it
// takes, "Από 1 έως 10", in place of %1.
QString paceDescription()
{
    // The limits come from paceSettingRange, so the spoken range follows the constant, here 1 to
    // 10.
    const kymata::WholeRange range = kymata::twomedia::paceSettingRange;
    const QString fromTo =
        ui::text(KYMATA_TR("twomedia::TwoMediaScreen", "Από %1 έως %2")).arg(range.minimum).arg(range.maximum);
    return ui::text(KYMATA_TR("twomedia::TwoMediaScreen",
                              "Γραμμές του πίνακα ανά βήμα της κίνησης, και διάστημα του χρονομετρητή σε "
                              "χιλιοστά του δευτερολέπτου. %1· ισχύει από το επόμενο ΞΕΚΙΝΑ. Η ένδειξη "
                              "«TIMER INT» γράφει την τιμή."))
        .arg(fromTo);
}

// A namespace-scope constant, built once rather than on each call. All four bars and the pace bar
// share it as their keys hint.
const QString barKeys = ui::greek(KYMATA_TR(
    "twomedia::TwoMediaScreen", "Βέλη: ανά 1. Page Up και Page Down: ανά μεγάλο βήμα. Home και End: στα άκρα."));

} // namespace

void TwoMediaScreen::describeForAccess()
{
    // The four bars and the pace bar each name a label and the keys hint. chartButton and Text1
    // pass nullptr where a label goes and give a hint of their own.
    ui::describeControls(
        *this,
        {{"cmeso1", ui::screenNameOf(factsOf("c1")), ui::describedRange(factsOf("c1")), "Label1", barKeys},
         {"cmesso2", ui::screenNameOf(factsOf("c2")), ui::describedRange(factsOf("c2")), "Label2", barKeys},
         {"platos", ui::screenNameOf(factsOf("height")), ui::describedRange(factsOf("height")), "Label3", barKeys},
         {"evros", ui::screenNameOf(factsOf("width")), ui::describedRange(factsOf("width")), "Label5", barKeys},
         {"stathero1",
          {},
          ui::greek(
              KYMATA_TR("twomedia::TwoMediaScreen", "Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, μένει ακίνητη."))},
         {"elefthero1",
          {},
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen",
                              "Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, κινείται ελεύθερα."))},
         {"rythmisidt", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "διάστημα του χρονομετρητή")),
          paceDescription(), "Label4", barKeys},
         {"Command2",
          {},
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen",
                              "Υπολογίζει τον παλμό με τις τιμές που ορίστηκαν και τον στέλνει στη χορδή."))},
         {"Command3", {}, ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Σταματά τον παλμό εκεί που βρίσκεται."))},
         {"chartButton", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "διάγραμμα ανάκλασης και διάδοσης")),
          ui::greek(
              KYMATA_TR("twomedia::TwoMediaScreen",
                        "Ανοίγει το διάγραμμα των λόγων A1/A0 και B1/A0 ως προς τον λόγο ταχυτήτων c1/c2: η θεωρία "
                        "και μετρήσεις της προσομοίωσης.")),
          nullptr, ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Ανοίγει το διάγραμμα θεωρίας και μέτρησης (F7)."))},
         {"Text1", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Ένδειξη πλατών")),
          ui::greek(
              KYMATA_TR("twomedia::TwoMediaScreen",
                        "A1/A0 και B1/A0: ο λόγος του ανακλώμενου και του διαδιδόμενου πλάτους προς το προσπίπτον· "
                        "A0, A1, B1: τα πλάτη. Μόνο για ανάγνωση.")),
          nullptr,
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Ένδειξη μόνο για ανάγνωση. F6: περιγραφή της εικόνας."))},
         {"Command4",
          {},
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Κρύβει την οθόνη και ανοίγει την εισαγωγή."))}});

    // The bars' descriptions hold their ranges: they are worded anew in each
    // language chosen.
    ui::followLanguage(*this, [this] {
        // describedRange words each range in the spoken language. Setting it again on every
        // language change keeps the slider's description current.
        for (const std::string_view setting : barSettings) {
            findChild<QWidget*>(barName(setting))
                ->setProperty(ui::sliderDescriptionProperty, ui::describedRange(factsOf(setting)));
        }
        // The pace bar is not in barSettings and its text comes from paceDescription, so it is
        // refreshed on its own.
        findChild<QWidget*>(QStringLiteral("rythmisidt"))
            ->setProperty(ui::sliderDescriptionProperty, paceDescription());
    });

    // The picture gets a callback rather than a snapshot, so each telling reads the row on screen
    // at that moment.
    auto* picture = new ui::DescribedPicture(*this, [this] { return pictureState(); });
    // Each moment the time bar reports makes the picture speak its description again.
    connect(pulseTimeBar_, &ui::TimeBar::moment, picture, &ui::DescribedPicture::tell);
}

ui::PictureState TwoMediaScreen::pictureState() const
{
    // Before any row has been shown, row 0 is described: the string at rest.
    const int row = pulsePlayback().shownRow().value_or(0);
    // The spans below read each row as `nodes` contiguous values starting at bead 0, so the table
    // must keep a row's beads together.
    const auto beads = static_cast<std::size_t>(state_.pulseTable.nodes());
    // The earlier row is clamped at 0. Row 10 is compared with row 6, and row 2 with row 0.
    const kymata::twomedia::TwoMediaFrame frame{
        fixedEnd_->isChecked() ? kymata::EndRule::Fixed : kymata::EndRule::Free, kymata::twomedia::interfaceBead,
        std::span<const double>(&state_.pulseTable(0, row), beads),
        std::span<const double>(&state_.pulseTable(0, std::max(row - rowsBack, 0)), beads)};
    // Returns the frame's description in the spoken words with the screen's decimal separator,
    // then the read-out's name and its current text.
    return {QString::fromStdString(kymata::twomedia::describeTwoMediaFrame(frame, ui::decimalSeparator().toStdString(),
                                                                           ui::spokenWords())),
            ui::text(KYMATA_TR("twomedia::TwoMediaScreen", "Ένδειξη πλατών")), readoutLine_->text()};
}

} // namespace twomedia
