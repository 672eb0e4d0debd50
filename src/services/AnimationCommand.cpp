// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/AnimationCommand.h"

#include "services/AnimationSaving.h"
#include "ui/Language.h"
#include "ui/NumberBox.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace services {

namespace {

// The widest picture offered; the narrowest is a thumbnail's.
constexpr int narrowestWidth = 16;
// Limits for the width box.
constexpr int widestWidth = 8192;

// Arrows move by rows.step within first..last, but a typed value between two steps is still
// accepted; nearestShownRow rounds it after the dialog is accepted.
QSpinBox* rowBox(QDialog& dialog, const char* name, const kymata::FrameRows& rows, int value,
                 const QString& accessibleName)
{
    auto* box = new ui::WholeBox(&dialog);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(rows.first, rows.last);
    box->setSingleStep(rows.step);
    box->setValue(value);
    box->setAccessibleName(accessibleName);
    box->setToolTip(accessibleName);
    return box;
}

// A row typed between two the run shows becomes the nearest one.
int nearestShownRow(const kymata::FrameRows& rows, int row)
{
    // Counts steps from the first row and rounds to the nearest whole step. Example: first 0, step
    // 5, row 13 gives 2.6 steps, which rounds to 3, so row 15. Row 12 gives 2.4, so row 10. An
    // exact half rounds away from zero: with step 4, row 2 becomes 4.
    const double frames = static_cast<double>(row - rows.first) / rows.step;
    return rows.first + static_cast<int>(std::lround(frames)) * rows.step;
}

// %1 is the run's frame period in milliseconds.
QString paceText(int periodMs)
{
    return ui::text(KYMATA_TR("services::AnimationCommand",
                              "Ρυθμός: ένα καρέ κάθε %1 ms, όπως στη μπάρα χρόνου· η εικόνα επαναλαμβάνεται."))
        .arg(periodMs);
}

} // namespace

// Runs a modal dialog on the stack and returns nullopt on Cancel or Escape. "From" starts at the
// run's first row, "to" at its last row, and the width at 800 pixels.
std::optional<AnimationChoice> askAnimationChoice(QWidget* owner, const RunFrames& run)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("animationChoice"));
    dialog.setWindowTitle(ui::text(KYMATA_TR("services::AnimationCommand", "Αποθήκευση κίνησης")));
    auto* layout = new QFormLayout(&dialog);
    QSpinBox* from =
        rowBox(dialog, "animationFrom", run.rows, run.rows.first,
               ui::text(KYMATA_TR("services::AnimationCommand", "Από τη γραμμή: το πρώτο καρέ της εικόνας")));
    QSpinBox* to =
        rowBox(dialog, "animationTo", run.rows, run.rows.last,
               ui::text(KYMATA_TR("services::AnimationCommand", "Έως τη γραμμή: το τελευταίο καρέ της εικόνας")));
    auto* width = new ui::WholeBox(&dialog);
    width->setObjectName(QStringLiteral("animationWidth"));
    width->setRange(narrowestWidth, widestWidth);
    width->setValue(800);
    width->setSuffix(QStringLiteral(" pixel"));
    width->setAccessibleName(ui::text(KYMATA_TR("services::AnimationCommand", "Πλάτος της εικόνας σε pixel")));
    width->setToolTip(width->accessibleName());
    auto* view = new QComboBox(&dialog);
    view->setObjectName(QStringLiteral("animationView"));
    // The order of these two items must match the index test at the return: index 0 means the
    // whole screen.
    view->addItem(ui::text(KYMATA_TR("services::AnimationCommand", "Όλη η οθόνη")));
    view->addItem(ui::text(KYMATA_TR("services::AnimationCommand", "Μόνο το σχέδιο")));
    view->setAccessibleName(
        ui::text(KYMATA_TR("services::AnimationCommand", "Τι δείχνει η εικόνα: όλη η οθόνη ή μόνο το σχέδιο")));
    view->setToolTip(view->accessibleName());
    layout->addRow(ui::text(KYMATA_TR("services::AnimationCommand", "&Από τη γραμμή:")), from);
    layout->addRow(ui::text(KYMATA_TR("services::AnimationCommand", "Έ&ως τη γραμμή:")), to);
    layout->addRow(ui::text(KYMATA_TR("services::AnimationCommand", "&Πλάτος:")), width);
    layout->addRow(ui::text(KYMATA_TR("services::AnimationCommand", "&Περιεχόμενο:")), view);
    auto* pace = new QLabel(paceText(run.periodMs), &dialog);
    pace->setWordWrap(true);
    layout->addRow(pace);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ui::text(KYMATA_TR("services::AnimationCommand", "Αποθήκευση…")));
    buttons->button(QDialogButtonBox::Cancel)->setText(ui::text(KYMATA_TR("services::AnimationCommand", "Άκυρο")));
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // "From" never after "to".
    const auto orderRange = [from, to, buttons] {
        // The dialog opens with the OK button enabled, because the first row is never after the
        // last. Editing either box rechecks the order.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(from->value() <= to->value());
    };
    QObject::connect(from, &QSpinBox::valueChanged, &dialog, orderRange);
    QObject::connect(to, &QSpinBox::valueChanged, &dialog, orderRange);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Rounding each row to the nearest step keeps their order, because rounding never swaps two
    // values. So a from ≤ to pair stays ordered.
    return AnimationChoice{nearestShownRow(run.rows, from->value()), nearestShownRow(run.rows, to->value()),
                           width->value(),
                           view->currentIndex() == 0 ? AnimationView::WholeScreen : AnimationView::DrawingAlone};
}

// Reports a missing run and stops there. Otherwise it asks for the choice, then the path, and
// builds a plan from the chosen rows at the run's period. The default file name is the lesson's
// stem plus ".gif".
void saveLessonAnimation(QWidget* owner, LessonWithRun& lesson, const AnimationServices& services)
{
    const std::optional<RunFrames> run = lesson.runFrames();
    if (!run) {
        services.report(owner, ui::text(KYMATA_TR("services::AnimationCommand",
                                                  "Δεν υπάρχει κίνηση για αποθήκευση: η οθόνη δεν έχει δείξει ακόμη "
                                                  "κίνηση. Ξεκινήστε πρώτα την κίνηση.")));
        return;
    }
    const std::optional<AnimationChoice> choice = services.chooseAnimation(owner, *run);
    // A cancelled choice ends the command silently. The order check also covers choosers other
    // than the dialog, whose OK button already enforces the order.
    if (!choice || choice->fromRow > choice->toRow) {
        return;
    }
    const QString path =
        services.choosePath(owner, ui::text(saveAnimationCaption), lesson.saveOffer().fileStem + QStringLiteral(".gif"),
                            ui::text(KYMATA_TR("services::AnimationCommand", "Κινούμενη εικόνα GIF (*.gif)")));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    saveAnimationWithProgress(owner, path, runAnimationPlan(*run, choice->fromRow, choice->toRow, run->periodMs),
                              choice->width, lessonFrames(lesson, choice->view), services.report);
}

// The lambda keeps lesson by reference, so lesson must outlive the window's action. The services
// are copied into the lambda.
void installAnimationCommand(QWidget& window, LessonWithRun& lesson, AnimationServices services)
{
    QAction* save = ui::addWindowCommand(window, QStringLiteral("saveAnimationAction"), {},
                                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), {});
    // The text and tooltip are set in the callback given to ui::followLanguage rather than once
    // here.
    ui::followLanguage(window, [save] {
        save->setText(ui::text(saveAnimationCaption));
        save->setToolTip(ui::text(KYMATA_TR("services::AnimationCommand", "Αποθήκευση κίνησης ως GIF (Ctrl+Alt+S)")));
    });
    QWidget* owner = &window;
    QObject::connect(save, &QAction::triggered, owner,
                     [owner, &lesson, services] { saveLessonAnimation(owner, lesson, services); });
}

} // namespace services
