// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/AnimationSaving.h"

#include "services/SafeSave.h"
#include "ui/Wording.h"

#include <QProgressDialog>
#include <QPushButton>

#include <utility>

namespace services {

namespace {

QString progressText(int framesDone, int framesTotal)
{
    return ui::text(KYMATA_TR("services::AnimationSaving", "Γράφεται η κίνηση: καρέ %1 από %2."))
        .arg(framesDone)
        .arg(framesTotal);
}

} // namespace

void saveAnimationWithProgress(QWidget* owner, const QString& path, const kymata::AnimationPlan& plan, int width,
                               AnimationJob::PictureAt pictureAt, ui::MessageBox report,
                               std::function<void(bool saved)> done)
{
    const int total = static_cast<int>(plan.rows.size());
    // The range runs from 0 to the frame count, so `setValue(framesDone)` fills the bar one step
    // per frame taken. The empty cancel text is replaced by the custom button set below.
    auto* dialog = new QProgressDialog(progressText(0, total), QString(), 0, total, owner);
    auto* cancel = new QPushButton(ui::text(KYMATA_TR("services::AnimationSaving", "Άκυρο")), dialog);
    cancel->setAccessibleName(
        ui::text(KYMATA_TR("services::AnimationSaving", "Άκυρο: σταματά την αποθήκευση της κίνησης")));
    cancel->setToolTip(
        ui::text(KYMATA_TR("services::AnimationSaving", "Σταματά την αποθήκευση· δεν γράφεται αρχείο (Escape)")));
    // The dialog takes this button as its cancel button. Clicking it or pressing Escape emits
    // `canceled`, which is wired to the job below.
    dialog->setCancelButton(cancel);
    dialog->setObjectName(QStringLiteral("animationProgress"));
    dialog->setWindowTitle(animationProgressTitle);
    dialog->setAccessibleName(animationProgressTitle);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    // With auto-close and auto-reset off, reaching the maximum value does not hide or reset the
    // dialog. It stays up while the encoder finishes and the file is written, until `end` removes
    // it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // The job is a child of the dialog, so deleting the dialog destroys the job. The job's
    // destructor cancels and waits for any worker still running.
    auto* job = new AnimationJob(dialog);
    // Used on every ending, saved or not. `deleteLater` defers the deletion because `end` runs
    // inside a signal of the job, which the dialog owns. `done` is moved into the lambda and is
    // called at most once per ending.
    const auto end = [dialog, done = std::move(done)](bool saved) {
        dialog->hide();
        dialog->deleteLater();
        if (done) {
            done(saved);
        }
    };
    QObject::connect(dialog, &QProgressDialog::canceled, job, &AnimationJob::cancel);
    // With the dialog as context object, these connections drop when the dialog is deleted, so a
    // late signal reaches nothing.
    QObject::connect(job, &AnimationJob::progressed, dialog, [dialog](int framesDone, int framesTotal) {
        dialog->setValue(framesDone);
        dialog->setLabelText(progressText(framesDone, framesTotal));
    });
    QObject::connect(job, &AnimationJob::cancelled, dialog, [end] { end(false); });
    QObject::connect(job, &AnimationJob::finished, dialog, [owner, path, report, end](const QByteArray& gif) {
        // An empty `gif` means the encoder failed, so nothing is written and the message names the
        // path. Otherwise `writeFileSafely` gives an error text or nothing.
        const std::optional<QString> error =
            gif.isEmpty()
                ? std::optional(ui::text(KYMATA_TR("services::AnimationSaving",
                                                   "Η κίνηση «%1» δεν αποθηκεύτηκε: η κωδικοποίηση GIF απέτυχε. Δεν "
                                                   "γράφτηκε τίποτα."))
                                    .arg(path))
                : writeFileSafely(path, gif);
        if (error) {
            report(owner, *error);
        }
        end(!error);
    });
    dialog->show();
    // The function returns right after this call. Everything after it happens in the slots above
    // as the job signals.
    job->start(plan, width, std::move(pictureAt));
}

} // namespace services
