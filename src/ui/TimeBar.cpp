// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TimeBar.h"

#include "core/PlaybackSpeed.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/PlaybackDriver.h"
#include "ui/Wording.h"
#include "ui/Zoom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QChildEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <utility>

namespace ui {
namespace {

// How often the slider and read-out follow a playing run, and how much
// longer a row waits for a tick to refresh it before it is shown on its own:
// a tick's period at the normal speed, 16 ms, and a little more.
constexpr int refreshPeriodMs = 100;
constexpr int lateRefreshMs = refreshPeriodMs + 20;

// How long the row must stay put after a step or a move of the slider
// before it is told: a held key or a drag is told once, where it stops.
constexpr int settlePeriodMs = 400;

// The speed list's keys, in the language spoken.
QString speedKeys()
{
    return ui::text(KYMATA_TR("ui::TimeBar", "Ταχύτητα κίνησης (+ πιο γρήγορα, − πιο αργά)"));
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Whether a focused control uses the key itself, so that the bar's shortcut
// must leave it alone.
bool controlKeepsKey(const QObject& control, int key)
{
    if (qobject_cast<const QAbstractSlider*>(&control) != nullptr) {
        return isArrow(key) || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp
               || key == Qt::Key_PageDown;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return key == Qt::Key_Space || (button->autoExclusive() && isArrow(key));
    }
    if (qobject_cast<const QComboBox*>(&control) != nullptr) {
        return key == Qt::Key_Space || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home
               || key == Qt::Key_End;
    }
    return false;
}

// The bar's read-out of the row on screen. Its width is fixed, and the text
// of every row is one line of the same height: its size hints are measured
// once for its font, not for each row's text, so that a new row does not
// measure the text again when the bar is laid out.
class FrameReadout : public QLabel {
public:
    explicit FrameReadout(QWidget* parent) : QLabel(parent) {}

    QSize sizeHint() const override { return measured().hint; }
    QSize minimumSizeHint() const override { return measured().minimum; }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            hints_.reset();
        }
        QLabel::changeEvent(event);
    }

private:
    struct Hints {
        QSize hint;
        QSize minimum;
        bool ofEmptyText;
    };

    const Hints& measured() const
    {
        if (!hints_ || hints_->ofEmptyText != text().isEmpty()) {
            hints_ = Hints{QLabel::sizeHint(), QLabel::minimumSizeHint(), text().isEmpty()};
        }
        return *hints_;
    }

    mutable std::optional<Hints> hints_;
};

} // namespace

TimeBar::TimeBar(QWidget& form, PlaybackDriver& driver, double timeStep)
    : QWidget(&form), form_(form), driver_(driver), timeStep_(timeStep)
{
    setObjectName(QStringLiteral("timeBar"));
    word(*this, "accessibleName", KYMATA_TR("ui::TimeBar", "Έλεγχος χρόνου"));
    setAutoFillBackground(true);

    startButton_ = addButton("timeBarStart", {KYMATA_TR("ui::TimeBar", "Στην αρχή")},
                             {KYMATA_TR("ui::TimeBar", "Στην αρχή της κίνησης (Home)")});
    startButton_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    backButton_ = addButton("timeBarBack", {KYMATA_TR("ui::TimeBar", "Ένα βήμα πίσω")},
                            {KYMATA_TR("ui::TimeBar", "Ένα βήμα πίσω (Αριστερό βέλος)")});
    backButton_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    playButton_ = addButton("timeBarPlay", {KYMATA_TR("ui::TimeBar", "Αναπαραγωγή")},
                            {KYMATA_TR("ui::TimeBar", "Αναπαραγωγή ή παύση (Διάστημα)")});
    forwardButton_ = addButton("timeBarForward", {KYMATA_TR("ui::TimeBar", "Ένα βήμα μπροστά")},
                               {KYMATA_TR("ui::TimeBar", "Ένα βήμα μπροστά (Δεξί βέλος)")});
    forwardButton_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));

    scrubber_ = new QSlider(Qt::Horizontal, this);
    scrubber_->setObjectName(QStringLiteral("timeBarScrub"));
    word(*scrubber_, "accessibleName", KYMATA_TR("ui::TimeBar", "Θέση στην κίνηση"));
    word(*scrubber_, "toolTip",
         KYMATA_TR("ui::TimeBar", "Σύρετε για να δείξετε οποιαδήποτε γραμμή της κίνησης (βέλη: ένα βήμα)"));
    scrubber_->setFocusPolicy(Qt::StrongFocus);

    speedList_ = new QComboBox(this);
    speedList_->setObjectName(QStringLiteral("timeBarSpeed"));
    word(*speedList_, "accessibleName", KYMATA_TR("ui::TimeBar", "Ταχύτητα"));
    word(*speedList_, "toolTip", KYMATA_TR("ui::TimeBar", "Ταχύτητα κίνησης (+ πιο γρήγορα, − πιο αργά)"));
    for (const kymata::PlaybackSpeed::Choice& choice : kymata::PlaybackSpeed::choices) {
        speedList_->addItem(QString::fromUtf8(choice.label.data(), static_cast<qsizetype>(choice.label.size())));
    }
    speedList_->setCurrentIndex(driver_.speed().index());
    // A list's name on the desktop's bus is its current choice, which
    // screen readers do not read once a label names the list: the
    // description begins with it, and each change of speed is told.
    auto* speedLabel = new QLabel(this);
    word(*speedLabel, "text", KYMATA_TR("ui::TimeBar", "Ταχύτητα"));
    speedLabel->setObjectName(QStringLiteral("timeBarSpeedLabel"));
    speedLabel->setBuddy(speedList_);

    // No name of its own: screen readers read its text, the row and time.
    frameReadout_ = new FrameReadout(this);
    frameReadout_->setObjectName(QStringLiteral("timeBarFrame"));
    word(*frameReadout_, "accessibleDescription",
         KYMATA_TR("ui::TimeBar", "Η γραμμή του πίνακα που δείχνει η εικόνα, και ο χρόνος της"));
    // Wide enough for any row of a run, so that a new text never lays the
    // bar out again: a tick then repaints the read-out and the slider only.
    // A change of language words the read-out anew and measures it again.
    followLanguage(*this, [this] {
        frameReadout_->setFixedWidth(frameReadout_->fontMetrics().horizontalAdvance(frameText(8888)) + 8);
        if (!frameReadout_->text().isEmpty()) {
            showShownRow();
        }
        describeSpeed();
    });

    auto* controls = new QHBoxLayout(this);
    controls->setContentsMargins(4, 1, 4, 1);
    controls->setSpacing(4);
    for (QWidget* control : std::initializer_list<QWidget*>{startButton_, backButton_, playButton_, forwardButton_}) {
        controls->addWidget(control);
    }
    controls->addWidget(scrubber_, 1);
    controls->addWidget(speedLabel);
    controls->addWidget(speedList_);
    controls->addWidget(frameReadout_);

    connect(startButton_, &QToolButton::clicked, this, &TimeBar::goToStart);
    connect(backButton_, &QToolButton::clicked, this, &TimeBar::stepBack);
    connect(playButton_, &QToolButton::clicked, this, &TimeBar::togglePlaying);
    connect(forwardButton_, &QToolButton::clicked, this, &TimeBar::stepForward);
    // Every position of the slider is a frame of the run: a drag between two
    // frames lands on the nearer one, and the slider shows it.
    connect(scrubber_, &QSlider::valueChanged, this, [this](int row) {
        settle_.start();
        driver_.seek(driver_.playback().nearestFrame(row));
        showShownRow();
    });
    connect(speedList_, &QComboBox::currentIndexChanged, &driver_, &PlaybackDriver::chooseSpeed);

    connect(&driver_, &PlaybackDriver::rowShown, this, &TimeBar::followTicks);
    refresh_.setSingleShot(true);
    refresh_.setInterval(lateRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, [this] {
        if (refreshDue_) {
            showShownRow();
        }
    });
    settle_.setSingleShot(true);
    settle_.setInterval(settlePeriodMs);
    connect(&settle_, &QTimer::timeout, this, &TimeBar::tellSettledRow);
    connect(&driver_, &PlaybackDriver::playingChanged, this, &TimeBar::showPlaying);
    connect(&driver_, &PlaybackDriver::runLoaded, this, [this] {
        runStarting_ = true;
        enableForRun();
    });
    connect(&driver_, &PlaybackDriver::runShortened, this, [this] {
        const QSignalBlocker quiet(scrubber_);
        scrubber_->setMinimum(driver_.playback().run().firstRow);
    });
    connect(&driver_, &PlaybackDriver::speedChanged, this, [this](int index) {
        {
            const QSignalBlocker quiet(speedList_);
            speedList_->setCurrentIndex(index);
        }
        describeSpeed();
        emit moment(ui::text(KYMATA_TR("ui::TimeBar", "Ταχύτητα %1.")).arg(speedList_->currentText()), false);
    });
    describeSpeed();

    addShortcut(QKeySequence(Qt::Key_Space), &TimeBar::togglePlaying);
    addShortcut(QKeySequence(Qt::Key_Right), &TimeBar::stepForward);
    addShortcut(QKeySequence(Qt::Key_Left), &TimeBar::stepBack);
    addShortcut(QKeySequence(Qt::Key_Home), &TimeBar::goToStart);
    addShortcut(QKeySequence(Qt::Key_Plus), &TimeBar::faster);
    addShortcut(QKeySequence(Qt::Key_Minus), &TimeBar::slower);

    showPlaying(driver_.playback().isPlaying());
    enableForRun();
    watchKeysOf(form_);
    form_.installEventFilter(this);
    placeAlongBottom();
    raise();
}

QToolButton* TimeBar::addButton(const char* name, kymata::SourceText accessibleName, kymata::SourceText toolTip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    word(*button, "accessibleName", accessibleName);
    word(*button, "toolTip", toolTip);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(true);
    return button;
}

void TimeBar::addShortcut(QKeySequence key, void (TimeBar::*action)())
{
    auto* shortcut = new QShortcut(key, &form_, this, action, Qt::WindowShortcut);
    shortcuts_.push_back(shortcut);
}

void TimeBar::watchKeysOf(QWidget& widget)
{
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool TimeBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (controlKeepsKey(*watched, static_cast<QKeyEvent*>(event)->key())) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Resize:
        if (watched == &form_) {
            placeAlongBottom();
        }
        break;
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            watchKeysOf(*child);
            if (watched == &form_) {
                raise();
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TimeBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    const double zoom = zoomOf(*this);
    if (event->type() != QEvent::FontChange || (zoom == 1.0 && designedIconSize_.isEmpty())) {
        return;
    }
    if (designedIconSize_.isEmpty()) {
        designedIconSize_ = startButton_->iconSize();
    }
    for (QToolButton* button : {startButton_, backButton_, playButton_, forwardButton_}) {
        button->setIconSize(designedIconSize_ * zoom);
    }
    // The controls take their new fonts after the bar: it is placed once
    // they have.
    QTimer::singleShot(0, this, &TimeBar::placeAlongBottom);
}

void TimeBar::placeAlongBottom()
{
    const int height = sizeHint().height();
    setGeometry(0, form_.height() - height, form_.width(), height);
}

QString TimeBar::frameText(int row) const
{
    return ui::text(KYMATA_TR("ui::TimeBar", "Γραμμή %1, χρόνος %2")).arg(row).arg(formatTwoDecimals(row * timeStep_));
}

void TimeBar::followTicks()
{
    if (driver_.playback().isPlaying() && refresh_.isActive() && sinceRefresh_.elapsed() < refreshPeriodMs) {
        refreshDue_ = true;
    } else {
        showShownRow();
    }
}

void TimeBar::showShownRow()
{
    const kymata::Playback& playback = driver_.playback();
    const int row = shownRow();
    {
        const QSignalBlocker quiet(scrubber_);
        scrubber_->setValue(row);
    }
    frameReadout_->setText(frameText(row));
    refreshDue_ = false;
    if (playback.isPlaying()) {
        sinceRefresh_.start();
        refresh_.start();
    }
}

void TimeBar::showPlaying(bool playing)
{
    if (!playing) {
        showShownRow();
    }
    tellPlaying(playing);
    playButton_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    if (playing) {
        word(*playButton_, "accessibleName", KYMATA_TR("ui::TimeBar", "Παύση"));
    } else {
        word(*playButton_, "accessibleName", KYMATA_TR("ui::TimeBar", "Αναπαραγωγή"));
    }
}

void TimeBar::enableForRun()
{
    const kymata::Playback& playback = driver_.playback();
    const bool hasRun = playback.hasRun();
    setEnabled(hasRun);
    for (QShortcut* shortcut : shortcuts_) {
        shortcut->setEnabled(hasRun);
    }
    if (hasRun) {
        // Wide enough for the run's last row too (a live run's rows reach
        // 600000): set once per run, never by a tick.
        frameReadout_->setFixedWidth(
            std::max(frameReadout_->minimumWidth(),
                     frameReadout_->fontMetrics().horizontalAdvance(frameText(playback.lastFrame())) + 8));
        const QSignalBlocker quiet(scrubber_);
        scrubber_->setRange(playback.run().firstRow, playback.lastFrame());
        scrubber_->setSingleStep(playback.rowsPerTick());
        scrubber_->setPageStep(10 * playback.rowsPerTick());
    }
    showShownRow();
}

void TimeBar::tellPlaying(bool playing)
{
    const bool wasPlaying = std::exchange(playing_, playing);
    const bool starting = std::exchange(runStarting_, false);
    const kymata::Playback& playback = driver_.playback();
    if (playing && (starting || !wasPlaying)) {
        emit moment(ui::text(KYMATA_TR("ui::TimeBar", "Αναπαραγωγή. %1.")).arg(frameText(playback.nextRow())), false);
    } else if (!playing && wasPlaying) {
        if (settle_.isActive()) {
            // A step paused the run: the row it settles on is told with it.
            pausedBySettle_ = true;
            return;
        }
        // Told once the tick that stopped the run has shown its row.
        const QString what = playback.isAtEnd() ? ui::text(KYMATA_TR("ui::TimeBar", "Τέλος της κίνησης. "))
                                                : ui::text(KYMATA_TR("ui::TimeBar", "Παύση. "));
        QTimer::singleShot(0, this,
                           [this, what] { emit moment(what + frameText(shownRow()) + QStringLiteral("."), true); });
    }
}

void TimeBar::tellSettledRow()
{
    const bool paused = std::exchange(pausedBySettle_, false);
    if (playing_) {
        return;
    }
    emit moment((paused ? ui::text(KYMATA_TR("ui::TimeBar", "Παύση. ")) : QString()) + frameText(shownRow())
                    + QStringLiteral("."),
                true);
}

int TimeBar::shownRow() const
{
    const kymata::Playback& playback = driver_.playback();
    return playback.shownRow().value_or(playback.run().firstRow);
}

void TimeBar::describeSpeed()
{
    speedList_->setAccessibleDescription(speedList_->currentText() + QStringLiteral(". ") + speedKeys());
}

void TimeBar::togglePlaying()
{
    driver_.togglePlaying();
}

void TimeBar::stepForward()
{
    settle_.start();
    driver_.step(1);
    showShownRow();
}

void TimeBar::stepBack()
{
    settle_.start();
    driver_.step(-1);
    showShownRow();
}

void TimeBar::goToStart()
{
    settle_.start();
    driver_.goToStart();
    showShownRow();
}

void TimeBar::faster()
{
    driver_.faster();
}

void TimeBar::slower()
{
    driver_.slower();
}

} // namespace ui
