// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/EllipticLesson.h"

#include "elliptic/EllipticScreen.h"
#include "elliptic/EllipticSettings.h"
#include "elliptic/OmegaSweep.h"
#include "elliptic/PotentialCsv.h"
#include "ui/SettingTable.h"

namespace elliptic {
namespace {

namespace el = kymata::elliptic;

// The window takes two thirds of its display's width and height.
constexpr double displayPerWindow = 1.5;

std::vector<ui::SettingSpec> specs()
{
    return ui::settingSpecs(el::ellipticSettingTable());
}

} // namespace

EllipticLesson::EllipticLesson(const ui::LessonContext& context)
    : screen_(std::make_unique<EllipticScreen>(context.messageBox, context.saveServices))
{
}

EllipticLesson::~EllipticLesson() = default;

ui::LessonEntry EllipticLesson::entry()
{
    return {QStringLiteral("elliptic"),
            specs(),
            true,
            false,
            displayPerWindow,
            {QStringLiteral("elliptic --omega 1.7 --png bands.png --width 1200")},
            [](const ui::LessonContext& context) { return std::make_unique<EllipticLesson>(context); }};
}

QString EllipticLesson::id() const
{
    return QStringLiteral("elliptic");
}

QWidget& EllipticLesson::window()
{
    return *screen_;
}

void EllipticLesson::open()
{
    screen_->showInFront();
}

ui::SaveOffer EllipticLesson::saveOffer()
{
    ui::SaveOffer offer = ui::drawingOffer(*screen_, QStringLiteral("kymata-elliptic"));
    offer.data = [this] {
        const auto& solve = screen_->lastSolve();
        if (!solve) {
            return QByteArray();
        }
        return QByteArray::fromStdString(el::potentialCsv(solve->solution, solve->omega));
    };
    return offer;
}

std::vector<ui::SettingSpec> EllipticLesson::settingSpecs() const
{
    return specs();
}

ui::Settings EllipticLesson::settings() const
{
    return ui::valuesOf(el::ellipticSettingTable(), el::EllipticSettings{screen_->omega()});
}

void EllipticLesson::applySettings(const ui::Settings& settings)
{
    screen_->setOmega(ui::withValues(el::ellipticSettingTable(), el::EllipticSettings{screen_->omega()}, settings).omega);
}

void EllipticLesson::startRun()
{
    screen_->solveAndPlot();
}

std::optional<ui::RunFrames> EllipticLesson::runFrames() const
{
    return std::nullopt;
}

void EllipticLesson::holdFrame(int /*row*/) {}

void EllipticLesson::playToEnd() {}

} // namespace elliptic
