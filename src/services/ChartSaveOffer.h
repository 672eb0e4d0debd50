// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/SaveCommands.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QChartView;

namespace services {

// What the save commands offer for a chart: the view as PNG, the chart
// redrawn as SVG vector shapes, and the chart's data as CSV.
SaveOffer chartSaveOffer(const QString& fileStem, QChartView& view, std::function<QByteArray()> data);

} // namespace services
