// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/PresentationCommands.h"

#include "services/UserSettings.h"
#include "ui/Language.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"
#include "ui/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QWidget>

namespace services {

namespace {

// Marks a window that has the commands.
constexpr const char* commandsProperty = "kymataPresentationCommands";

// Each label is built on every call, so the language callback in addTo picks up the wording of the
// moment.
class Text {
public:
    static QString zoomIn() { return ui::text(KYMATA_TR("services::PresentationCommands", "Μεγέθυνση")); }
    static QString zoomInTip()
    {
        return ui::text(KYMATA_TR("services::PresentationCommands",
                                  "Μεγαλύτερα γράμματα, χάντρες και γραμμές σε κάθε παράθυρο (Ctrl++)"));
    }
    static QString zoomOut() { return ui::text(KYMATA_TR("services::PresentationCommands", "Σμίκρυνση")); }
    static QString zoomOutTip()
    {
        return ui::text(
            KYMATA_TR("services::PresentationCommands", "Μικρότερα γράμματα, χάντρες και γραμμές (Ctrl+−)"));
    }
    static QString zoomReset()
    {
        return ui::text(KYMATA_TR("services::PresentationCommands", "Κανονικό μέγεθος (100 %)"));
    }
    static QString zoomResetTip()
    {
        return ui::text(KYMATA_TR("services::PresentationCommands", "Κάθε παράθυρο όπως σχεδιάστηκε (Ctrl+0)"));
    }
    static QString fullScreen() { return ui::text(KYMATA_TR("services::PresentationCommands", "Πλήρης οθόνη")); }
    static QString fullScreenTip()
    {
        return ui::text(
            KYMATA_TR("services::PresentationCommands", "Το παράθυρο σε όλη την οθόνη (F11· έξοδος με Esc)"));
    }
    static QString projector() { return ui::text(KYMATA_TR("services::PresentationCommands", "Προβολή για προβολέα")); }
    static QString projectorTip()
    {
        return ui::text(KYMATA_TR("services::PresentationCommands",
                                  "Έντονα χρώματα και παχιές γραμμές, για εικόνα από προβολέα (Ctrl+Shift+P)"));
    }
};

// QSettings keys, read by remembered and written by remember.
const QString zoomKey = QStringLiteral("presentation/zoom");
const QString projectorKey = QStringLiteral("presentation/projector");

} // namespace

void toggleFullScreen(QWidget& window)
{
    if (window.isFullScreen()) {
        window.showNormal();
    } else {
        window.showFullScreen();
    }
}

// The filter goes on the application, so eventFilter sees the events of every object, including
// windows created later.
PresentationCommands::PresentationCommands(kymata::Presentation& presentation) : presentation_(presentation)
{
    QApplication::instance()->installEventFilter(this);
}

PresentationCommands::~PresentationCommands() = default;

// Starts from a default Presentation. The stored zoom is passed through offeredZoom before use,
// and the projector view is off unless stored.
kymata::Presentation PresentationCommands::remembered(QSettings& settings)
{
    kymata::Presentation presentation;
    presentation.zoomPercent =
        kymata::Presentation::offeredZoom(settings.value(zoomKey, presentation.zoomPercent).toInt());
    presentation.projector = settings.value(projectorKey, false).toBool();
    return presentation;
}

void PresentationCommands::remember(QSettings& settings, const kymata::Presentation& presentation)
{
    settings.setValue(zoomKey, presentation.zoomPercent);
    settings.setValue(projectorKey, presentation.projector);
}

// Zoom is applied only when it differs from the window's requested zoom, so a repeated Polish does
// not zoom again. The projector view and the action's check mark are set every time.
void PresentationCommands::apply(QWidget& window) const
{
    // A window that takes its fonts from the one it belongs to (a list's
    // popup) grows with that one.
    if (window.testAttribute(Qt::WA_WindowPropagation)) {
        return;
    }
    if (ui::requestedZoomOf(window) != presentation_.zoom()) {
        ui::zoomWindow(window, presentation_.zoom());
    }
    ui::showInProjectorView(window, presentation_.projector);
    if (auto* projector = window.findChild<QAction*>(QStringLiteral("projectorAction"), Qt::FindDirectChildrenOnly)) {
        projector->setChecked(presentation_.projector);
    }
}

// Applies to every top-level window, then stores the presentation in the user settings.
void PresentationCommands::present(const kymata::Presentation& presentation)
{
    presentation_ = presentation;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        apply(*window);
    }
    remember(*openUserSettings(), presentation_);
}

void PresentationCommands::changeZoom(int percent)
{
    kymata::Presentation changed = presentation_;
    changed.zoomPercent = percent;
    present(changed);
}

// The property is set first, so the Polish that eventFilter sees for this window does not add the
// commands a second time. The separator parts these actions from any the window already had.
void PresentationCommands::addTo(QWidget& window)
{
    window.setProperty(commandsProperty, true);
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addAction(separator);

    QAction* larger = ui::addWindowCommand(window, QStringLiteral("zoomInAction"), {}, QKeySequence::ZoomIn, {});
    // setShortcuts replaces the action's shortcut list, giving Ctrl++, Ctrl+= and keypad plus.
    // Ctrl+= lets the plus key work without Shift.
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    QAction* smaller = ui::addWindowCommand(window, QStringLiteral("zoomOutAction"), {}, QKeySequence::ZoomOut, {});
    smaller->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus),
                           QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    QAction* designed =
        ui::addWindowCommand(window, QStringLiteral("zoomResetAction"), {}, QKeySequence(Qt::CTRL | Qt::Key_0), {});
    QAction* full = ui::addWindowCommand(window, QStringLiteral("fullScreenAction"), {}, QKeySequence(Qt::Key_F11), {});
    full->setCheckable(true);
    QAction* projector = ui::addWindowCommand(window, QStringLiteral("projectorAction"), {},
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), {});
    projector->setCheckable(true);

    ui::followLanguage(window, [larger, smaller, designed, full, projector] {
        larger->setText(Text::zoomIn());
        larger->setToolTip(Text::zoomInTip());
        smaller->setText(Text::zoomOut());
        smaller->setToolTip(Text::zoomOutTip());
        designed->setText(Text::zoomReset());
        designed->setToolTip(Text::zoomResetTip());
        full->setText(Text::fullScreen());
        full->setToolTip(Text::fullScreenTip());
        projector->setText(Text::projector());
        projector->setToolTip(Text::projectorTip());
    });

    connect(larger, &QAction::triggered, this,
            [this] { changeZoom(kymata::Presentation::largerZoom(presentation_.zoomPercent)); });
    connect(smaller, &QAction::triggered, this,
            [this] { changeZoom(kymata::Presentation::smallerZoom(presentation_.zoomPercent)); });
    // Goes back to the first of kymata::Presentation::zoomSteps.
    connect(designed, &QAction::triggered, this, [this] { changeZoom(kymata::Presentation::zoomSteps.front()); });
    QWidget* shown = &window;
    // The window is the context, so the toggle ends with the window. The check mark follows
    // WindowStateChange rather than the click.
    connect(full, &QAction::triggered, shown, [shown] { toggleFullScreen(*shown); });
    // The lambda takes the action's new checked state and presents it to every window.
    connect(projector, &QAction::triggered, this, [this](bool on) {
        kymata::Presentation changed = presentation_;
        changed.projector = on;
        present(changed);
    });
    // A window gets the current presentation as soon as it has the commands.
    apply(window);
}

// Only Polish, key presses and window state changes are looked at, and only Esc is ever consumed.
// A key press counts from any widget inside a window; the other two count only for the top-level
// window itself.
bool PresentationCommands::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::KeyPress && type != QEvent::WindowStateChange) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    QWidget& window = *widget->window();
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc without modifiers leaves full screen and stops there. Any other key goes on to its
        // widget.
        if (window.isFullScreen() && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            window.showNormal();
            return true;
        }
        return false;
    }
    // Polish and state changes of child widgets are ignored; only the top-level window's own
    // events go on.
    if (widget != &window) {
        return false;
    }
    if (type == QEvent::WindowStateChange) {
        if (auto* full = window.findChild<QAction*>(QStringLiteral("fullScreenAction"), Qt::FindDirectChildrenOnly)) {
            full->setChecked(window.isFullScreen());
        }
    } else if (window.windowType() == Qt::Window && !window.property(commandsProperty).isValid()) {
        // A window opened since: with the commands, in the presentation.
        addTo(window);
    } else {
        // Dialogs, popups and windows that already have the commands only get the current
        // presentation.
        apply(window);
    }
    return false;
}

} // namespace services
