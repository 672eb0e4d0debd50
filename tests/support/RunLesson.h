// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeLesson.h"

#include <QPainter>
#include <QPushButton>

#include <optional>
#include <vector>

// A window that draws a bead where the held row puts it, over a row of
// buttons that the drawing alone leaves out.
class RunWindow : public QWidget {
public:
    RunWindow()
    {
        resize(400, 250);
        auto* button = new QPushButton(QStringLiteral("Ξεκίνα"), this);
        button->setGeometry(10, 10, 120, 40);
    }
    int row = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(240, 240, 240));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(20 + row, 150), 10, 10);
    }
};

// A lesson whose run shows the rows 0, 2, ..., 300, one every 40 ms.
class RunLesson : public FakeLesson {
public:
    RunLesson() : FakeLesson(QStringLiteral("wave")) {}
    QWidget& window() override { return window_; }
    services::SaveOffer saveOffer() override
    {
        services::SaveOffer offer;
        offer.fileStem = QStringLiteral("kymata-wave");
        offer.picture = [this] { return window_.grab().toImage(); };
        return offer;
    }
    std::optional<services::RunFrames> runFrames() const override
    {
        return hasRun ? std::optional(services::RunFrames{{0, 300, 2}, 40}) : std::nullopt;
    }
    void holdFrame(int row) override
    {
        window_.row = row;
        held.push_back(row);
    }

    bool hasRun = true;
    std::vector<int> held;
    RunWindow window_;
};
