// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's parts, made in the order the keyboard knows them, and
// where each stands on the screen.

#include "lab/LabScreen.h"

#include "lab/DrivePanel.h"
#include "lab/EndPanel.h"
#include "lab/HeightNotice.h"
#include "lab/LabSession.h"
#include "lab/ProbeChart.h"
#include "lab/RunPanel.h"
#include "lab/SchemePanel.h"
#include "lab/StringPanel.h"
#include "lab/StringView.h"
#include "lab/ToolsPanel.h"
#include "services/Navigator.h"
#include "ui/TimeBar.h"
#include "ui/WindowFit.h"
#include "ui/Zoom.h"

#include <QChartView>
#include <QGridLayout>
#include <QLegend>

namespace lab {

void LabScreen::buildParts()
{
    view_ = new StringView(this);
    notice_ = std::make_unique<HeightNotice>(*view_);

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(8, 6, 8, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    const SettingChanges changes{[this] { liveSettingChanged(); }, [this] { gridSettingChanged(); }};
    string_ = new StringPanel(*session_, changes);
    grid_->addWidget(string_, 0, 0);
    drive_ = new DrivePanel(
        *session_, changes, [this] { pluckChosen(); }, [this] { newPulse(); });
    grid_->addWidget(drive_, 0, 1);
    end_ = new EndPanel(changes.live);
    grid_->addWidget(end_, 0, 2);
    runPanel_ = new RunPanel([this] { startRun(); }, [this] { navigator_.openLesson(QStringLiteral("intro")); });
    grid_->addWidget(runPanel_, 0, 3);
    scheme_ = new SchemePanel(*session_, changes);
    grid_->addWidget(scheme_, 2, 0, 1, 2);
    tools_ = new ToolsPanel(*session_, *view_, [this] { probesChanged(); });
    chart_ = std::make_unique<ProbeChart>(*session_, *this);
    arrange(false);
    for (int column = 0; column < 4; ++column) {
        grid_->setColumnStretch(column, 1);
    }
    grid_->setRowStretch(1, 1);

    // The time bar lies over the bottom strip; this empty row keeps that
    // strip free, so that the bar covers no control.
    timeBar_ = new ui::TimeBar(*this, session_->playback(), kymata::lab::LabRun::secondsPerRow);
    auto* timeBarRoom = new QWidget(this);
    timeBarRoom->setFixedHeight(timeBar_->sizeHint().height());
    grid_->addWidget(timeBarRoom, 3, 0, 1, 4);
}

// The chart's smallest size below the string, and its smallest width
// beside it, where it shares the string's row.
constexpr QSize chartBelowMinimum{300, 250};
constexpr int chartBesideMinimumWidth = 200;

void LabScreen::arrange(bool beside)
{
    QChartView& chart = chart_->view();
    for (QWidget* moved :
         {static_cast<QWidget*>(view_), static_cast<QWidget*>(tools_), static_cast<QWidget*>(&chart)}) {
        grid_->removeWidget(moved);
    }
    if (beside && ui::zoomOf(*this) > 1.0) {
        // Zoomed: the string beside the chart, the scheme below the one and
        // the tools below the other; the chart adds no height to the
        // string's row, as the larger text needs all the height there is.
        grid_->addWidget(view_, 1, 0, 1, 2);
        grid_->addWidget(&chart, 1, 2, 1, 2);
        grid_->addWidget(tools_, 2, 2, 1, 2);
        chart.setMinimumSize(chartBesideMinimumWidth, view_->minimumSizeHint().height());
        // Its legend beside the plot, which is wider than it is high.
        chart.chart()->legend()->setAlignment(Qt::AlignRight);
        return;
    }
    chart.chart()->legend()->setAlignment(Qt::AlignBottom);
    if (beside) {
        grid_->addWidget(view_, 1, 0, 1, 3);
        grid_->addWidget(&chart, 1, 3);
        grid_->addWidget(tools_, 2, 2, 1, 2);
        chart.setMinimumSize(chartBesideMinimumWidth, chartBelowMinimum.height());
    } else {
        grid_->addWidget(view_, 1, 0, 1, 4);
        grid_->addWidget(tools_, 2, 2);
        grid_->addWidget(&chart, 2, 3);
        chart.setMinimumSize(chartBelowMinimum);
    }
}

void LabScreen::arrangeFor(int width)
{
    arrange(false);
    if (ui::zoomOf(*this) > 1.0 || grid_->minimumSize().width() > width) {
        arrange(true);
    }
}

void LabScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && grid_ != nullptr) {
        arrangeFor(ui::availableClientSize(*this).width());
        // The chart's view asks for the size it was last given: it asks
        // for its smallest again, so that the rows share the window as at
        // first and not as at the zoom before.
        QChartView& chart = chart_->view();
        chart.setSceneRect(QRectF(QPointF(), chart.minimumSize()));
        chart.updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace lab
