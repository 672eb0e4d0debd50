// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace ui {

// Writes bytes to a file without ever leaving a partial or empty one: the
// bytes go to a temporary file in the target's folder, which is renamed over
// the target only once everything is written (QSaveFile). Returns nothing when
// the file was saved, or a Greek message saying why it was not; then the
// folder is as it was.
[[nodiscard]] std::optional<QString> writeFileSafely(const QString& path, const QByteArray& bytes);

// A picture encoded as PNG; empty for a null image.
QByteArray pngBytes(const QImage& image);

// Paints a picture of the given size in pixels into an SVG document, so that
// what the painter draws stays vector shapes and text.
QByteArray svgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

} // namespace ui
