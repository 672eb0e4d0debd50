// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ScreenSaving.h"

#include "core/FrameRows.h"
#include "elliptic/EllipticScreen.h"
#include "elliptic/LaplaceSolver.h"
#include "elliptic/PotentialCsv.h"
#include "shell/IntroScreen.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseCsv.h"
#include "twomedia/TwoMediaScreen.h"
#include "wave/WaveCsv.h"
#include "wave/WaveScreen.h"

#include <QAbstractButton>
#include <QPainter>
#include <QScrollBar>

#include <memory>
#include <optional>

namespace shell {

namespace {

QByteArray bytesOf(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

bool isChecked(const QWidget& screen, const char* optionName)
{
    return screen.findChild<QAbstractButton*>(QString::fromLatin1(optionName))->isChecked();
}

int valueOf(const QWidget& screen, const char* scrollBarName)
{
    return screen.findChild<QScrollBar*>(QString::fromLatin1(scrollBarName))->value();
}

// Calls `record` whenever the named button is clicked, by the user or by
// QAbstractButton::click(); the screen's own handler reads its controls in
// that same click, so `record` sees the settings of the run it starts.
template <typename Record>
void onClicked(QWidget& screen, const char* buttonName, Record record)
{
    QObject::connect(screen.findChild<QAbstractButton*>(QString::fromLatin1(buttonName)), &QAbstractButton::clicked,
                     &screen, record);
}

ui::SaveOffer pictureOffer(QWidget& screen, const char* fileStem)
{
    ui::SaveOffer offer;
    offer.fileStem = QString::fromLatin1(fileStem);
    offer.picture = [&screen] { return screen.grab().toImage(); };
    return offer;
}

// A form's picture as a drawing: the same paint code as on the screen, with
// the form's dots and lines as shapes.
ui::SaveOffer drawingOffer(QWidget& screen, const char* fileStem)
{
    ui::SaveOffer offer = pictureOffer(screen, fileStem);
    offer.drawing = [&screen](QPainter& painter) { screen.render(&painter); };
    return offer;
}

} // namespace

ui::SaveOffer waveSaveOffer(wave::WaveScreen& screen, const kymata::ProgramState& state)
{
    ui::SaveOffer offer = drawingOffer(screen, "kymata-wave");
    auto fixedEnd = std::make_shared<std::optional<bool>>();
    onClicked(screen, "Command1", [&screen, fixedEnd] { *fixedEnd = isChecked(screen, "stathero"); });
    offer.data = [&screen, &state, fixedEnd] {
        if (!fixedEnd->has_value() || !screen.runPlayback().hasRun()) {
            return QByteArray();
        }
        return bytesOf(kymata::wave::waveCsv(state.waveTable, state.nodeCount, state.dt, **fixedEnd,
                                             kymata::FrameRows::of(screen.runPlayback())));
    };
    return offer;
}

ui::SaveOffer twoMediaSaveOffer(twomedia::TwoMediaScreen& screen, const kymata::ProgramState& state)
{
    namespace tm = kymata::twomedia;
    ui::SaveOffer offer = drawingOffer(screen, "kymata-two-media");
    auto settings = std::make_shared<std::optional<tm::PulseSettings>>();
    onClicked(screen, "Command2", [&screen, settings] {
        *settings = tm::PulseSettings{tm::speedFromScroll(valueOf(screen, "cmeso1")),
                                      tm::speedFromScroll(valueOf(screen, "cmesso2")), valueOf(screen, "platos"),
                                      valueOf(screen, "evros"), isChecked(screen, "stathero1")};
    });
    offer.data = [&screen, &state, settings] {
        if (!settings->has_value() || !screen.pulsePlayback().hasRun()) {
            return QByteArray();
        }
        return bytesOf(tm::pulseCsv(state.pulseTable, state.nodeCount2, state.dt, **settings,
                                    kymata::FrameRows::of(screen.pulsePlayback())));
    };
    return offer;
}

ui::SaveOffer ellipticSaveOffer(elliptic::EllipticScreen& screen)
{
    ui::SaveOffer offer = drawingOffer(screen, "kymata-elliptic");
    auto solvedOmega = std::make_shared<std::optional<double>>();
    onClicked(screen, "Command1", [&screen, solvedOmega] { *solvedOmega = screen.omega(); });
    // Every solve starts from a zeroed grid, so solving again at the ω of the
    // last press gives exactly the potential that press plotted.
    offer.data = [solvedOmega] {
        if (!solvedOmega->has_value()) {
            return QByteArray();
        }
        kymata::elliptic::SorSettings settings;
        settings.omega = **solvedOmega;
        return bytesOf(kymata::elliptic::potentialCsv(kymata::elliptic::solveLaplace(settings), settings.omega));
    };
    return offer;
}

ui::SaveOffer introSaveOffer(IntroScreen& screen)
{
    return pictureOffer(screen, "kymata-introduction");
}

void ScreenSaveCommands::install(QWidget& screen, ui::SaveOffer offer)
{
    ui::installSaveCommands(screen, offer, services_);
    offers_.insert_or_assign(&screen, std::move(offer));
}

} // namespace shell
