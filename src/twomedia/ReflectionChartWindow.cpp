// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/ReflectionChartWindow.h"

#include "services/ChartSaveOffer.h"
#include "services/SaveCommands.h"
#include "twomedia/Amplitudes.h"
#include "ui/Charts.h"
#include "ui/Controls.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>
#include <optional>
#include <utility>

namespace twomedia {
namespace {

namespace tm = kymata::twomedia;

// The exponent in theoryCurve runs from -1 at sample 0 to 1 at sample 199. The curves therefore
// span 1/range to range, the same span as the x axis.
constexpr int theorySamples = 200;
// Both ratios lie between -1 and 2 whatever the speeds.
constexpr double lowestRatio = -1.0;
// The reflected ratio (sqrt q - 1) / (sqrt q + 1) stays inside (-1, 1), and the transmitted one is
// 1 plus it, inside (0, 2), so this fixed y range holds both curves at every speed.
constexpr double highestRatio = 2.0;

// Points whose measurement is empty are skipped, so the markers leave gaps where the pulses do not
// separate. x is the speed ratio, to match the log axis.
QList<QPointF> measuredPoints(const std::vector<tm::ChartPoint>& points, bool reflected)
{
    QList<QPointF> plotted;
    for (const tm::ChartPoint& point : points) {
        const std::optional<double>& value = reflected ? point.measured.reflected : point.measured.transmitted;
        if (value) {
            plotted.append({point.speedRatio, *value});
        }
    }
    return plotted;
}

// The measured point of one ratio farthest from the theory, in words:
// "A1/A0: 0,031 στο c1/c2 = 0,5".
QString largestGapText(const std::vector<tm::ChartPoint>& points, bool reflected)
{
    const QString name = reflected ? QStringLiteral("A1/A0") : QStringLiteral("B1/A0");
    // Stays empty when no point has a clean measurement of this ratio.
    std::optional<std::pair<double, double>> largest; // gap, speed ratio
    for (const tm::ChartPoint& point : points) {
        const std::optional<double>& value = reflected ? point.measured.reflected : point.measured.transmitted;
        if (value) {
            const double gap = std::abs(*value - (reflected ? point.theory.reflected : point.theory.transmitted));
            // The strict comparison keeps the first of equal gaps. The points come in rising c1 at
            // one c2, so a tie keeps the smallest c1/c2.
            if (!largest || gap > largest->first) {
                largest = std::pair{gap, point.speedRatio};
            }
        }
    }
    if (!largest) {
        return ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "%1: καμία μέτρηση")).arg(name);
    }
    // The default locale supplies the decimal separator. The gap gets two significant digits
    // (0.0314 prints as 0.031) and the speed ratio three.
    const QLocale locale;
    return ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "%1: %2 στο c1/c2 = %3"))
        .arg(name, locale.toString(largest->first, 'g', 2), locale.toString(largest->second, 'g', 3));
}

} // namespace

// Qt::Window gives the widget a window of its own even though it has a parent.
ReflectionChartWindow::ReflectionChartWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("reflectionChart"));
    ui::word(*this, "windowTitle",
             KYMATA_TR("twomedia::ReflectionChartWindow", "Ανάκλαση και διάδοση: θεωρία και μέτρηση"));
    resize(760, 620);

    QChart* chart = ui::charts::newChart({});
    const double range = static_cast<double>(tm::speedSettingRange.maximum) / tm::speedSettingRange.minimum;
    // The log axis runs from 1/range to range, the c1/c2 values reached at the extremes of the two
    // speed bars.
    QLogValueAxis* x = ui::charts::addLogAxis(*chart, Qt::AlignBottom, {}, 1.0 / range, range);
    QValueAxis* y =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, {}, lowestRatio, highestRatio, QStringLiteral("%.1f"));
    QList<QPointF> theoryReflected;
    QList<QPointF> theoryTransmitted;
    // The theory curves are computed once here, because they depend only on c1/c2 and not on the
    // pulse, the end or the current speeds.
    for (const tm::TheoryPoint& point : tm::theoryCurve(theorySamples)) {
        theoryReflected.append({point.speedRatio, point.theory.reflected});
        theoryTransmitted.append({point.speedRatio, point.theory.transmitted});
    }
    QLineSeries* reflected = ui::charts::addLine(*chart, {}, theoryReflected, *x, *y, ui::charts::seriesPen(0));
    QLineSeries* transmitted = ui::charts::addLine(*chart, {}, theoryTransmitted, *x, *y, ui::charts::seriesPen(1));
    // The measured series start empty and are filled by plotPoints. The current setting gets
    // larger rectangular markers so it stands apart from the 8-pixel dots.
    measuredReflected_ = ui::charts::addMarkers(*chart, {}, {}, *x, *y, ui::charts::seriesColour(0), 8);
    measuredTransmitted_ = ui::charts::addMarkers(*chart, {}, {}, *x, *y, ui::charts::seriesColour(1), 8);
    current_ = ui::charts::addMarkers(*chart, {}, {}, *x, *y, ui::charts::seriesColour(2), 16);
    current_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    view_ = ui::charts::newChartView(chart, {}, this);
    ui::word(*view_, "accessibleName",
             KYMATA_TR("twomedia::ReflectionChartWindow", "Διάγραμμα ανάκλασης και διάδοσης"));

    auto* caption = new QLabel(this);
    ui::word(*caption, "text",
             KYMATA_TR("twomedia::ReflectionChartWindow",
                       "Οι κουκκίδες είναι μετρήσεις της προσομοίωσης, οι γραμμές η θεωρία. Η απόστασή τους είναι "
                       "αριθμητικό σφάλμα: το σχήμα απλώνει τον παλμό και στρογγυλεύει την κορυφή του, τόσο "
                       "περισσότερο όσο λιγότερες χάντρες πιάνει ο παλμός (στενός παλμός σε αργό μέσο). Με μεγαλύτερο "
                       "ΕΥΡΟΣ ΠΑΛΜΟΥ το σφάλμα του A1/A0 μικραίνει· του B1/A0 μένει γύρω στα 2 εκατοστά του A0, "
                       "εκτός αν ο παλμός είναι πολύ στενός. Όπου λείπουν κουκκίδες, οι παλμοί δεν χωρίζουν καθαρά."));
    caption->setObjectName(QStringLiteral("chartCaption"));
    caption->setWordWrap(true);

    // The CSV callback reads points_ when a save is asked for, so it saves whatever was measured
    // last. The loop below looks the save actions up by object name, so it has to run after this
    // call.
    services::installSaveCommands(
        *this, services::chartSaveOffer(QStringLiteral("kymata-reflection"), *view_, [this] { return csv(); }));
    auto* buttons = new QHBoxLayout;
    QList<std::pair<QPushButton*, QAction*>> saveButtons;
    for (const auto& [actionName, buttonName] :
         {std::pair{"saveImageAction", "saveChartImage"}, std::pair{"saveDataAction", "saveChartData"}}) {
        auto* action = findChild<QAction*>(QString::fromLatin1(actionName));
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(buttonName));
        // Clicking a button triggers its action, so the button, the shortcut and the menu all save
        // through one path.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
        // The pairs are kept so the language callback can caption each button with its own
        // action's shortcut.
        saveButtons.append({button, action});
    }
    buttons->addStretch();

    // The chart's texts, its description and the buttons' captions, in the
    // language spoken.
    ui::followLanguage(*this, [=, this] {
        chart->setTitle(
            ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "A1/A0 και B1/A0 ως προς τον λόγο ταχυτήτων c1/c2")));
        x->setTitleText(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "λόγος ταχυτήτων c1/c2")));
        y->setTitleText(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "λόγος πλατών")));
        reflected->setName(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "A1/A0, θεωρία")));
        transmitted->setName(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "B1/A0, θεωρία")));
        measuredReflected_->setName(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "A1/A0, μέτρηση")));
        measuredTransmitted_->setName(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "B1/A0, μέτρηση")));
        current_->setName(ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "τρέχουσα ρύθμιση")));
        const QString texts[] = {ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "Αποθήκευση εικόνας…")),
                                 ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "Αποθήκευση σημείων…"))};
        // texts[i] matches the loop's order: the image button first, the data button second.
        for (qsizetype i = 0; i < saveButtons.size(); ++i) {
            const auto& [button, action] = saveButtons.at(i);
            button->setText(texts[i]);
            button->setToolTip(texts[i] + QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText)
                               + QStringLiteral(")"));
            button->setAccessibleName(texts[i]);
        }
        // The accessible description holds translated words as well, so it is rebuilt with the
        // rest.
        describeChart();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(caption);
    layout->addLayout(buttons);

    // A single-shot, zero-interval timer fires once, after the events already queued have been
    // handled.
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &ReflectionChartWindow::measureNow);
}

void ReflectionChartWindow::showSetting(const tm::PulseInputs& setting, int endSideValue, int sourceSideValue)
{
    setting_ = setting;
    endSideValue_ = endSideValue;
    sourceSideValue_ = sourceSideValue;
    // Starting an active timer restarts it, so a burst of calls before control returns to the
    // event loop ends in one measurement with the last stored setting.
    pending_.start();
}

void ReflectionChartWindow::measureNow()
{
    // Stopping the timer cancels a queued measurement, so a direct call followed by a pending
    // timeout does not measure twice.
    pending_.stop();
    // Runs one headless pulse run for each far-medium value. Only sourceSideValue_ and setting_
    // feed the points; endSideValue_ is used only for the current marker.
    points_ = tm::measureChartPoints(setting_, sourceSideValue_, meter_);
    plotPoints();
}

void ReflectionChartWindow::plotPoints()
{
    measuredReflected_->replace(measuredPoints(points_, true));
    measuredTransmitted_->replace(measuredPoints(points_, false));
    // The current marker sits on the theory's values, not on a measurement. Its two points share
    // one x: the reflected ratio and the transmitted one.
    const auto theory = tm::theoryRatios(tm::speedFromScroll(endSideValue_), tm::speedFromScroll(sourceSideValue_));
    // For example, an end-side value of 50 against a source-side value of 100 gives c1/c2 = 0.5.
    const double ratio = static_cast<double>(endSideValue_) / sourceSideValue_;
    current_->replace({{ratio, theory.reflected}, {ratio, theory.transmitted}});
    describeChart();
}

void ReflectionChartWindow::describeChart()
{
    // The generic description of the chart is followed by the largest gap of A1/A0, then that of
    // B1/A0.
    view_->setAccessibleDescription(
        ui::charts::describeChart(*view_->chart()) + QLatin1Char(' ')
        + ui::text(KYMATA_TR("twomedia::ReflectionChartWindow", "Μεγαλύτερη απόσταση μέτρησης από τη θεωρία: %1· %2."))
              .arg(largestGapText(points_, true), largestGapText(points_, false)));
}

QByteArray ReflectionChartWindow::csv() const
{
    // chartCsv always writes the header, so before any measurement the data is the header row
    // alone.
    return QByteArray::fromStdString(tm::chartCsv(points_));
}

} // namespace twomedia
