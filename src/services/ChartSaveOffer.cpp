// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ChartSaveOffer.h"

#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace services {

SaveOffer chartSaveOffer(const QString& fileStem, QChartView& view, std::function<QByteArray()> data)
{
    SaveOffer offer;
    offer.fileStem = fileStem;
    // Both lambdas hold the view by reference, so the offer must not outlive it. Each grabs or
    // renders the view as it is when called, not as it was when the offer was made.
    offer.picture = [&view] { return view.grab().toImage(); };
    offer.drawing = [&view](QPainter& painter) { view.render(&painter); };
    // The CSV bytes are computed only when the data is asked for.
    offer.data = std::move(data);
    return offer;
}

} // namespace services
