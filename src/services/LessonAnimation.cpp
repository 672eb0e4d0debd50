// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/LessonAnimation.h"

#include "services/GifColours.h"

#include <QPainter>
#include <QWidget>

namespace services {

namespace {

// The lesson's screen in the view, at the screen's own size.
QImage screenPicture(Lesson& lesson, AnimationView view)
{
    if (view == AnimationView::WholeScreen) {
        return lesson.saveOffer().picture();
    }
    QWidget& window = lesson.window();
    QImage drawing(window.size(), QImage::Format_RGB32);
    drawing.fill(window.palette().window().color());
    QPainter painter(&drawing);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    painter.end();
    return drawing;
}

} // namespace

QImage lessonPicture(Lesson& lesson, AnimationView view, int width)
{
    return animationPicture(screenPicture(lesson, view), width);
}

AnimationJob::PictureAt lessonFrames(LessonWithRun& lesson, AnimationView view)
{
    // The job scales the pictures on its worker, off the GUI thread.
    return [&lesson, view](int row) {
        lesson.holdFrame(row);
        return screenPicture(lesson, view);
    };
}

kymata::AnimationPlan runAnimationPlan(const RunFrames& run, int fromRow, int toRow, double periodMs)
{
    return kymata::planAnimation({fromRow, toRow, run.rows.step}, periodMs);
}

bool showsRow(const kymata::FrameRows& rows, int row)
{
    return row >= rows.first && row <= rows.last && (row - rows.first) % rows.step == 0;
}

} // namespace services
