// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the laboratory offers the keyboard and screen readers: the names,
// units, descriptions and Tab order of its controls, and its picture in
// words.

#include "lab/LabScreen.h"

#include "lab/DrivePanel.h"
#include "lab/HeightNotice.h"
#include "lab/LabScreenKit.h"
#include "lab/PictureDescription.h"
#include "lab/SchemePanel.h"
#include "lab/StringPanel.h"
#include "lab/ToolsPanel.h"
#include "ui/Controls.h"
#include "ui/DescribedPicture.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/SettingBox.h"
#include "ui/TimeBar.h"
#include "ui/Wording.h"

#include <QLabel>

#include <span>
#include <string_view>

namespace lab {
namespace {

// describeForAccess hands ui::describeControls one entry per control, keyed by the control's name.
// Each entry gives an accessible name, a description, a null pointer and key help. The setting
// boxes take their names from the lab setting table through boxNameOf, and share the spinKeys help
// below. It then gives describeRanges to ui::followLanguage and builds the DescribedPicture, which
// calls pictureState rather than holding a fixed text. pictureState puts into words either the
// string at rest before any run, or the run's shown frame, with the height notice in front.
const char* const spinKeys = ui::greek(
    KYMATA_TR("lab::LabScreen", "Πάνω και Κάτω: ένα βήμα· Page Up και Page Down: δέκα βήματα· ή γράψτε τιμή."));

// The accessible name of a setting's box, in Greek (the screen words it).
QString boxNameOf(std::string_view setting)
{
    // Looks the setting up by its key in labSettingTable and words its facts through
    // ui::screenNameOf. The key is the setting's own, so the pluck place is "pluck-at" here while
    // its entry below is "pluckAt".
    return ui::screenNameOf(kymata::settingNamed(kymata::lab::labSettingTable(), setting).facts);
}

} // namespace

void LabScreen::describeForAccess()
{
    // Read-outs and choices get only a description. The drive's boxes get none here, since
    // DrivePanel::describeRanges sets theirs with their ranges. "seconds" takes its description
    // from boxDescription in its own entry.
    ui::describeControls(
        *this,
        {{"tension", boxNameOf("tension"), {}, nullptr, spinKeys},
         {"density", boxNameOf("density"), {}, nullptr, spinKeys},
         {"dampingScale",
          ui::greek(KYMATA_TR("lab::LabScreen", "Απόσβεση γ, λογαριθμική κλίμακα, σε s⁻¹")),
          {},
          nullptr,
          ui::greek(KYMATA_TR("lab::LabScreen", "Βέλη: ένα βήμα της κλίμακας· Page Up και Page Down: δέκα."))},
         {"damping", boxNameOf("damping"), {}, nullptr, spinKeys},
         {"speedReadout",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "c = √(T/μ) για την τάση και την πυκνότητα που ορίστηκαν. Μόνο για ανάγνωση.")),
          nullptr,
          {}},
         {"drivePulse",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Το αριστερό άκρο στέλνει έναν παλμό με το ύψος και τη διάρκεια που ορίστηκαν.")),
          nullptr,
          {}},
         {"driveOscillator",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Το αριστερό άκρο ταλαντώνεται με το πλάτος και τη συχνότητα που ορίστηκαν.")),
          nullptr,
          {}},
         {"driveManual",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Το αριστερό άκρο το κινείτε εσείς: σύρετε την κόκκινη χάντρα, ή εστιάστε τη χορδή και "
                              "πατήστε Πάνω και Κάτω.")),
          nullptr,
          {}},
         {"amplitude", boxNameOf("amplitude"), {}, nullptr, spinKeys},
         {"duration", boxNameOf("duration"), {}, nullptr, spinKeys},
         {"pulseButton",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Στέλνει νέο παλμό από το καρέ που φαίνεται.")),
          nullptr,
          {}},
         {"frequency", boxNameOf("frequency"), {}, nullptr, spinKeys},
         {"frequencyMark",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Ο πλησιέστερος τρόπος του σχήματος και η απόσταση από αυτόν, σε εκατοστά της μονάδας.")),
          nullptr,
          {}},
         {"drivePluck",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Η χορδή τραβιέται στο σημείο νύξης σε τρίγωνο, ύψους όσο το ύψος / πλάτος, και αφήνεται "
                              "από την ηρεμία. Η επιλογή ξεκινά νέα εκτέλεση.")),
          nullptr,
          {}},
         {"pluckAt", boxNameOf("pluck-at"), {}, nullptr, spinKeys},
         {"endFixed",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Η δεξιά άκρη μένει ακίνητη· ο παλμός επιστρέφει ανεστραμμένος.")),
          nullptr,
          {}},
         {"endFree",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Η δεξιά άκρη κινείται ελεύθερα· ο παλμός επιστρέφει όρθιος.")),
          nullptr,
          {}},
         {"endAbsorbing",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Η δεξιά άκρη απορροφά: το κύμα φεύγει σαν να συνεχιζόταν η χορδή.")),
          nullptr,
          {}},
         {"seconds", boxNameOf("seconds"), boxDescription("seconds"), nullptr, spinKeys},
         {"startButton",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Νέα εκτέλεση από την ηρεμία με τις τιμές που ορίστηκαν.")),
          nullptr,
          {}},
         {"introButton",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Κρύβει το εργαστήριο και ανοίγει την εισαγωγή.")),
          nullptr,
          {}},
         {"stringView",
          ui::greek(KYMATA_TR("lab::LabScreen", "Χορδή και άκρο διέγερσης, ύψος σε cm")),
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Η χορδή μήκους 1 m. Κλικ σε χάντρα: αισθητήρας 1· Shift και κλικ: αισθητήρας 2. Με τη "
                              "διέγερση με το χέρι, Πάνω και Κάτω κινούν το αριστερό άκρο κατά 1 cm, Page Up και Page "
                              "Down κατά 5 cm, Home το φέρνει στη γραμμή ηρεμίας. F6: περιγραφή της εικόνας.")),
          nullptr,
          {}},
         {"heightNotice",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Μόνο για ανάγνωση. Φαίνεται όταν η χορδή ξεπερνά τα ±25 cm: η κλίμακα του ύψους "
                              "μεγαλώνει και η ένδειξη λέει γιατί.")),
          nullptr,
          {}},
         {"ruler", {}, ui::greek(KYMATA_TR("lab::LabScreen", "Βέλη: 1 cm· με Shift: 1 mm.")), nullptr, {}},
         {"referenceLine",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Πάνω και Κάτω: 1 cm· με Shift: 1 mm.")),
          nullptr,
          {}},
         {"formula",
          ui::greek(KYMATA_TR("lab::LabScreen", "Τύπος του άμεσου σχήματος")),
          ui::greek(KYMATA_TR("lab::LabScreen",
                              "Η νέα θέση κάθε χάντρας από τις δύο προηγούμενες θέσεις της και των γειτόνων της.")),
          nullptr,
          {}},
         {"courant", boxNameOf("courant"), {}, nullptr, spinKeys},
         {"segments", boxNameOf("segments"), {}, nullptr, spinKeys},
         {"gridReadout", {}, ui::greek(KYMATA_TR("lab::LabScreen", "Μόνο για ανάγνωση.")), nullptr, {}},
         {"stabilityWarning", {}, ui::greek(KYMATA_TR("lab::LabScreen", "Μόνο για ανάγνωση.")), nullptr, {}},
         {"modeTable",
          ui::greek(KYMATA_TR("lab::LabScreen", "Συχνότητες των πέντε πρώτων στάσιμων κυμάτων, σε Hz")),
          ui::greek(
              KYMATA_TR("lab::LabScreen",
                        "Πρώτη γραμμή η θεωρία, δεύτερη το σχήμα. Σταθερό άκρο: n·c/(2L)· ελεύθερο: (2n−1)·c/(4L). "
                        "Η στήλη της συχνότητας του ταλαντωτή χρωματίζεται.")),
          nullptr,
          {}},
         {"rulerShown",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Δείχνει ή κρύβει τον χάρακα των 50 cm πάνω στη χορδή.")),
          nullptr,
          {}},
         {"referenceShown",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Δείχνει ή κρύβει την οριζόντια γραμμή αναφοράς.")),
          nullptr,
          {}},
         {"stopwatchReadout", {}, ui::greek(KYMATA_TR("lab::LabScreen", "Μόνο για ανάγνωση.")), nullptr, {}},
         {"stopwatchStart", ui::greek(KYMATA_TR("lab::LabScreen", "Έναρξη χρονομέτρου")), {}, nullptr, {}},
         {"stopwatchStop", ui::greek(KYMATA_TR("lab::LabScreen", "Διακοπή χρονομέτρου")), {}, nullptr, {}},
         {"stopwatchReset", ui::greek(KYMATA_TR("lab::LabScreen", "Μηδενισμός χρονομέτρου")), {}, nullptr, {}},
         {"probe1", ui::greek(KYMATA_TR("lab::LabScreen", "Αισθητήρας 1, αριθμός χάντρας")),
          ui::greek(KYMATA_TR("lab::LabScreen", "Η χάντρα του πρώτου αισθητήρα, από 0 έως N· η παύλα: κανένας.")),
          nullptr, spinKeys},
         {"probe2", ui::greek(KYMATA_TR("lab::LabScreen", "Αισθητήρας 2, αριθμός χάντρας")),
          ui::greek(KYMATA_TR("lab::LabScreen", "Η χάντρα του δεύτερου αισθητήρα, από 0 έως N· η παύλα: κανένας.")),
          nullptr, spinKeys},
         {"measuredSpeed",
          {},
          ui::greek(
              KYMATA_TR("lab::LabScreen",
                        "Απόσταση των αισθητήρων προς τη διαφορά των χρόνων που τους έφτασε το μέτωπο (μισό ύψος), "
                        "δίπλα στο √(T/μ).")),
          nullptr,
          {}},
         {"probeChart",
          {},
          ui::greek(KYMATA_TR("lab::LabScreen", "Η μετατόπιση των αισθητήρων στα τελευταία 5 s, σε cm.")),
          nullptr,
          {}}});

    // Given to ui::followLanguage as a callable, so the range descriptions that describeRanges
    // sets can be rebuilt when the language changes.
    ui::followLanguage(*this, [this] { describeRanges(); });

    // picture_ holds a callback rather than a state, so each description is built from
    // pictureState when it is asked for. Each moment the time bar emits is passed to tell.
    picture_ = new ui::DescribedPicture(*this, [this] { return pictureState(); });
    connect(timeBar_, &ui::TimeBar::moment, picture_, &ui::DescribedPicture::tell);
}

// The descriptions that give a range, with its numbers written as the
// desktop writes them, in the language spoken.
void LabScreen::describeRanges()
{
    // Each panel sets the descriptions of its own boxes; the drive panel covers amplitude,
    // duration, frequency and the pluck place.
    string_->describeRanges();
    drive_->describeRanges();
    scheme_->describeRanges();
}

ui::PictureState LabScreen::pictureState() const
{
    const QString readoutName = ui::text(KYMATA_TR("lab::LabScreen", "Μετρημένη ταχύτητα"));
    // Before any run, the picture is the string at rest: N + 1 zeros for N segments, 401 at N =
    // 400. These zeros stand for both the present and the previous frame, at time 0 with no recent
    // frames, under the settings the panels hold now.
    if (run() == nullptr) {
        const kymata::lab::LabSettings s = settings();
        const std::vector<double> rest(static_cast<std::size_t>(s.segments + 1), 0.0);
        return {QString::fromStdString(kymata::lab::describeLabPicture(
                    {s, 0.0, rest, rest, {}}, ui::decimalSeparator().toStdString(), ui::spokenWords())),
                readoutName, tools_->measuredSpeed()};
    }
    const int row = shownRow();
    const kymata::lab::History& history = run()->history();
    const kymata::lab::Frame& now = history.at(row);
    // This is one frame back. at clamps, so at the oldest frame, before and now are the same
    // frame.
    const kymata::lab::Frame& before = history.at(row - kymata::lab::LabRun::rowsPerFrame);
    std::vector<std::span<const double>> recent;
    for (const kymata::lab::Frame& frame : history.frames()) {
        // Takes the frames of the last 1000 rows, one simulated second, up to the shown one: at 16
        // rows a frame, that is at most 63 frames. The spans borrow the history's vectors and are
        // used only within this call.
        if (frame.row > now.row - 1000 && frame.row <= now.row) {
            recent.emplace_back(frame.state.now);
        }
    }
    // The time is the frame's step count times the run's dt. The settings are those the run's
    // scheme holds, not the panels' current ones that the no-run branch reads.
    const kymata::lab::LabPicture picture{run()->scheme().settings(), now.state.step * run()->grid().dt, now.state.now,
                                          before.state.now, recent};
    // The notice of the view's heights, when it stands, comes first.
    const QString words = QString::fromStdString(
        kymata::lab::describeLabPicture(picture, ui::decimalSeparator().toStdString(), ui::spokenWords()));
    const QString notice = notice_->label().text();
    // An empty label text leaves the description alone; otherwise the two are joined by one space.
    return {notice.isEmpty() ? words : notice + QLatin1Char(' ') + words, readoutName, tools_->measuredSpeed()};
}

} // namespace lab
