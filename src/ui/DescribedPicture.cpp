// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DescribedPicture.h"

#include "ui/Announcer.h"
#include "ui/Wording.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>

namespace ui {
namespace {

constexpr kymata::SourceText holderName{KYMATA_TR("ui::DescribedPicture", "Περιγραφή της εικόνας")};

constexpr kymata::SourceText holderToolTip{KYMATA_TR(
    "ui::DescribedPicture", "Περιγραφή της εικόνας για αναγνώστη οθόνης. F6: εστίαση στην περιγραφή και πίσω.")};

// Whether Tab could move the focus to the widget now.
bool takesFocus(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isVisible() && widget.isEnabled();
}

} // namespace

DescribedPicture::DescribedPicture(QWidget& screen, Sample sample)
    : QObject(&screen), screen_(screen), sample_(std::move(sample)), holder_(new QLabel(&screen)),
      announcer_(new Announcer(screen))
{
    // A label with a picture is an image to the accessibility tools; a
    // transparent pixel draws nothing.
    QPixmap pixel(1, 1);
    pixel.fill(Qt::transparent);
    holder_->setObjectName(QStringLiteral("pictureDescription"));
    holder_->setPixmap(pixel);
    holder_->setGeometry(0, 0, 1, 1);
    holder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    holder_->setFocusPolicy(Qt::ClickFocus);
    word(*holder_, "accessibleName", holderName);
    word(*holder_, "toolTip", holderToolTip);

    auto* shortcut = new QShortcut(key(), &screen);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &DescribedPicture::toggleFocus);

    sampler_.setInterval(samplePeriodMs);
    connect(&sampler_, &QTimer::timeout, this, &DescribedPicture::refresh);
    screen.installEventFilter(this);
    QAccessible::installActivationObserver(this);
    followListener();
    refresh();
}

DescribedPicture::~DescribedPicture()
{
    QAccessible::removeActivationObserver(this);
}

QWidget& DescribedPicture::holder()
{
    return *holder_;
}

void DescribedPicture::refresh()
{
    sampleNow();
}

PictureState DescribedPicture::sampleNow()
{
    PictureState now = sample_();
    if (now.description != description_) {
        description_ = now.description;
        holder_->setAccessibleDescription(description_);
    }
    return now;
}

void DescribedPicture::tell(const QString& moment, bool withPicture)
{
    QString text = moment;
    if (withPicture) {
        const PictureState now = sampleNow();
        if (!now.readout.isEmpty()) {
            text += QStringLiteral(" ") + now.readoutName + QStringLiteral(": ") + now.readout + QStringLiteral(".");
        }
        text += QStringLiteral(" ") + now.description;
    }
    announcer_->announce(text);
}

void DescribedPicture::toggleFocus()
{
    if (holder_->hasFocus()) {
        // The control that had the focus can have it again, whatever its
        // policy, while it is still there to see and use.
        QWidget* back = focusBefore_;
        if (back == nullptr || !back->isVisible() || !back->isEnabled()) {
            back = holder_->nextInFocusChain();
            while (back != holder_ && !takesFocus(*back)) {
                back = back->nextInFocusChain();
            }
        }
        back->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    focusBefore_ = screen_.focusWidget();
    refresh();
    holder_->setFocus(Qt::ShortcutFocusReason);
}

void DescribedPicture::followListener()
{
    if (screen_.isVisible() && QAccessible::isActive()) {
        if (!sampler_.isActive()) {
            sampler_.start();
        }
    } else {
        sampler_.stop();
    }
}

void DescribedPicture::accessibilityActiveChanged(bool active)
{
    followListener();
    if (active) {
        // A screen reader that starts listening reads the picture as it is.
        refresh();
    }
}

bool DescribedPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &screen_) {
        if (event->type() == QEvent::Show) {
            followListener();
            refresh();
        } else if (event->type() == QEvent::LanguageChange) {
            // Worded anew at once, not at the next sample.
            refresh();
        } else if (event->type() == QEvent::Hide) {
            sampler_.stop();
        }
    }
    return false;
}

} // namespace ui
