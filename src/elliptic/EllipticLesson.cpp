// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/EllipticLesson.h"

#include "elliptic/EllipticScreen.h"
#include "elliptic/EllipticSettings.h"
#include "elliptic/OmegaSweep.h"
#include "elliptic/PotentialCsv.h"
#include "services/SettingTable.h"

namespace elliptic {
namespace {

namespace el = kymata::elliptic;

// The window takes two thirds of its display's width and height.
constexpr double displayPerWindow = 1.5;

// The same table that settings() and applySettings() read and write, so the specs offered and the
// values used always match.
std::vector<services::SettingSpec> specs()
{
    return services::settingSpecs(el::ellipticSettingTable());
}

} // namespace

// The lesson owns its one screen for its whole life; every other method reaches the screen through
// screen_.
EllipticLesson::EllipticLesson(const services::LessonContext& context)
    : screen_(std::make_unique<EllipticScreen>(context.messageBox, context.saveServices))
{
}

// Defined here, where EllipticScreen is a complete type, as the deleter of unique_ptr requires.
EllipticLesson::~EllipticLesson() = default;

services::LessonEntry EllipticLesson::entry()
{
    // A scale of 1.5 matches a window of two thirds of the display, because 1 / 1.5 = 2/3.
    return {.id = QStringLiteral("elliptic"),
            .type = services::lessonType<EllipticLesson>(),
            .settingSpecs = specs(),
            .exportDisplayScale = displayPerWindow,
            .helpExamples = {QStringLiteral("elliptic --omega 1.7 --png bands.png --width 1200")}};
}

QWidget& EllipticLesson::window()
{
    return *screen_;
}

void EllipticLesson::open()
{
    screen_->showInFront();
}

services::SaveOffer EllipticLesson::saveOffer()
{
    services::SaveOffer offer = services::drawingOffer(*screen_, QStringLiteral("kymata-elliptic"));
    // Runs when the data is asked for, not now, so it reads the latest solve at that moment;
    // before any solve it gives an empty byte array.
    offer.data = [this] {
        const auto& solve = screen_->lastSolve();
        if (!solve) {
            return QByteArray();
        }
        return QByteArray::fromStdString(el::potentialCsv(solve->solution, solve->omega));
    };
    return offer;
}

services::Settings EllipticLesson::settings() const
{
    // ω is the only setting this lesson has.
    return services::valuesOf(el::ellipticSettingTable(), el::EllipticSettings{screen_->omega()});
}

void EllipticLesson::applySettings(const services::Settings& settings)
{
    // The settings are merged over the screen's current ω, and only the resulting ω is applied to
    // the screen.
    screen_->setOmega(
        services::withValues(el::ellipticSettingTable(), el::EllipticSettings{screen_->omega()}, settings).omega);
}

void EllipticLesson::startRun()
{
    // Starting a run solves and plots at once with the screen's current ω.
    screen_->solveAndPlot();
}

} // namespace elliptic
