// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace services {

// Writes bytes to a file without ever leaving a partial or empty one: the
// bytes go to a temporary file in the target's folder, which is renamed over
// the target only once everything is written (QSaveFile). Returns nothing when
// the file was saved, or a Greek message saying why it was not; then the
// folder is as it was.
[[nodiscard]] std::optional<QString> writeFileSafely(const QString& path, const QByteArray& bytes);

// Takes the pieces of a file in order; false once a piece could not be
// written, and then the writer stops.
using ByteSink = std::function<bool(QByteArrayView)>;
// Hands a file's bytes to the sink piece by piece as it computes them; false
// when it stopped because the sink refused a piece.
using ByteWriter = std::function<bool(const ByteSink&)>;

// The same save, for a file written as it is computed: each piece goes to
// the temporary file at once, so only a piece is ever held in memory, and the
// target is replaced only when the writer has handed over its last piece.
[[nodiscard]] std::optional<QString> writeFileSafely(const QString& path, const ByteWriter& write);

// A picture encoded as PNG; empty for a null image.
QByteArray pngBytes(const QImage& image);

// Paints a picture of the given size in pixels into an SVG document, so that
// what the painter draws stays vector shapes and text.
QByteArray svgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

} // namespace services
