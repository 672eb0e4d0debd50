// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DescribedPicture.h"

#include "ui/Wording.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>

namespace ui {
namespace {

const char* const holderName = QT_TRANSLATE_NOOP("ui::DescribedPicture", "Περιγραφή της εικόνας");

const char* const holderToolTip = QT_TRANSLATE_NOOP(
    "ui::DescribedPicture", "Περιγραφή της εικόνας για αναγνώστη οθόνης. F6: εστίαση στην περιγραφή και πίσω.");

// Whether Tab could move the focus to the widget now.
bool takesFocus(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isVisible() && widget.isEnabled();
}

} // namespace

DescribedPicture::DescribedPicture(QWidget& screen, Sample sample)
    : QObject(&screen), screen_(screen), sample_(std::move(sample)), holder_(new QLabel(&screen))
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
    word(*holder_, "accessibleName", "ui::DescribedPicture", holderName);
    word(*holder_, "toolTip", "ui::DescribedPicture", holderToolTip);

    auto* shortcut = new QShortcut(key(), &screen);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &DescribedPicture::toggleFocus);

    sampler_.setInterval(samplePeriodMs);
    connect(&sampler_, &QTimer::timeout, this, &DescribedPicture::refresh);
    screen.installEventFilter(this);
    if (screen.isVisible()) {
        sampler_.start();
    }
    refresh();
}

QWidget& DescribedPicture::holder()
{
    return *holder_;
}

void DescribedPicture::refresh()
{
    const PictureState now = sample_();
    if (now.description != description_) {
        description_ = now.description;
        if (announcedOn_ != holder_) {
            holder_->setAccessibleDescription(description_);
        }
    }
    const bool stopped = wasRunning_ && !now.running;
    wasRunning_ = now.running;
    if (stopped) {
        QString text = now.description;
        if (!now.readout.isEmpty()) {
            text = now.readoutName + QStringLiteral(": ") + now.readout + QStringLiteral(". ") + text;
        }
        announce(text);
    }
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

void DescribedPicture::announce(const QString& text)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != &screen_) {
        return;
    }
    if (announcedOn_ != focused) {
        endAnnouncement();
        announcedOn_ = focused;
        descriptionBeforeAnnouncement_ = focused->accessibleDescription();
        focused->installEventFilter(this);
    }
    focused->setAccessibleDescription(text);
}

void DescribedPicture::endAnnouncement()
{
    if (announcedOn_ == nullptr) {
        return;
    }
    announcedOn_->removeEventFilter(this);
    announcedOn_->setAccessibleDescription(announcedOn_ == holder_ ? description_ : descriptionBeforeAnnouncement_);
    announcedOn_ = nullptr;
}

bool DescribedPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &screen_) {
        if (event->type() == QEvent::Show) {
            sampler_.start();
            refresh();
        } else if (event->type() == QEvent::Hide) {
            sampler_.stop();
        }
    } else if (watched == announcedOn_ && event->type() == QEvent::FocusOut) {
        endAnnouncement();
    }
    return false;
}

} // namespace ui
