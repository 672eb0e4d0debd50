// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LessonAnimation.h"

#include "ui/GifColours.h"

#include <QPainter>
#include <QWidget>

namespace ui {

QImage lessonPicture(Lesson& lesson, AnimationView view, int width)
{
    // WholeScreen takes the picture from the lesson's save offer. Otherwise only the lesson window
    // is rendered, into an image first filled with the window colour so that no undrawn pixel is
    // left.
    if (view == AnimationView::WholeScreen) {
        return animationPicture(lesson.saveOffer().picture(), width);
    }
    QWidget& window = lesson.window();
    QImage drawing(window.size(), QImage::Format_RGB32);
    drawing.fill(window.palette().window().color());
    QPainter painter(&drawing);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    painter.end();
    return animationPicture(drawing, width);
}

AnimationJob::PictureAt lessonFrames(Lesson& lesson, AnimationView view, int width)
{
    // The lesson is captured by reference, so it must outlive the returned function. Each call
    // holds the frame at `row` first, then takes its picture.
    return [&lesson, view, width](int row) {
        lesson.holdFrame(row);
        return lessonPicture(lesson, view, width);
    };
}

kymata::AnimationPlan runAnimationPlan(const RunFrames& run, int fromRow, int toRow, double periodMs)
{
    return kymata::planAnimation({fromRow, toRow, run.rows.step}, periodMs);
}

bool showsRow(const kymata::FrameRows& rows, int row)
{
    // Shown rows lie within the range, counted in steps from the first. With first 2, last 10 and
    // step 3, rows 2, 5 and 8 are shown, and rows 3 and 11 are not.
    return row >= rows.first && row <= rows.last && (row - rows.first) % rows.step == 0;
}

} // namespace ui
