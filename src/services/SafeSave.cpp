// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SafeSave.h"

#include "ui/Wording.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

namespace services {

namespace {

// The reason a save failed, in the words a user can act on.
QString failureReason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return ui::text(KYMATA_TR("services::SafeSave", "Ο φάκελος δεν υπάρχει ή δεν επιτρέπει εγγραφή."));
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return ui::text(KYMATA_TR("services::SafeSave", "Η εγγραφή απέτυχε· ίσως ο δίσκος είναι γεμάτος."));
    case QFileDevice::RenameError:
        return ui::text(KYMATA_TR("services::SafeSave", "Το αρχείο δεν μπόρεσε να πάρει τη θέση του παλιού."));
    default:
        return ui::text(KYMATA_TR("services::SafeSave", "Η εγγραφή απέτυχε."));
    }
}

QString failureMessage(const QString& path, QFileDevice::FileError error)
{
    // A folder in the target's place fails as a write error, which would
    // wrongly blame the disk.
    const QString reason = QFileInfo(path).isDir()
                               ? ui::text(KYMATA_TR("services::SafeSave", "Με αυτό το όνομα υπάρχει ήδη φάκελος."))
                               : failureReason(error);
    return ui::text(KYMATA_TR("services::SafeSave", "Το αρχείο «%1» δεν αποθηκεύτηκε. %2 Δεν γράφτηκε τίποτα."))
        .arg(path, reason);
}

// Writes the pieces into an open file; false when one could not be.
bool writeInto(QFileDevice& file, const ByteWriter& write)
{
    return write([&file](QByteArrayView piece) { return file.write(piece.data(), piece.size()) == piece.size(); });
}

QFileDevice::FileError errorOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
}

// A target that exists but is not a regular file (a device such as
// /dev/stdout, a pipe, a socket) is written straight into: a temporary file
// renamed over it would replace the device itself, and such a target has
// no earlier contents for a failed write to spoil.
std::optional<QString> writeSpecialFile(const QString& path, const ByteWriter& write)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeInto(file, write) || !file.flush()) {
        return failureMessage(path, errorOf(file));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> writeFileSafely(const QString& path, const QByteArray& bytes)
{
    return writeFileSafely(path, [&bytes](const ByteSink& sink) { return sink(bytes); });
}

std::optional<QString> writeFileSafely(const QString& path, const ByteWriter& write)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return writeSpecialFile(path, write);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return failureMessage(path, file.error());
    }
    if (!writeInto(file, write)) {
        const QFileDevice::FileError error = errorOf(file);
        file.cancelWriting();
        return failureMessage(path, error);
    }
    // A full disk often shows only when the written data is flushed, which
    // commit() does before it renames; its failure removes the temporary file.
    if (!file.commit()) {
        return failureMessage(path, errorOf(file));
    }
    return std::nullopt;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull()) {
        return bytes;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        paint(painter);
    }
    // The windows name their layouts' faces, which the toolkit maps to faces
    // this system has; a viewer of the file knows only the names written, so
    // each face is followed by its substitutes.
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(bytes);
    QString named;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : familyAttribute.globalMatch(text)) {
        const QStringList faces = QStringList{match.captured(1)} + QFont::substitutes(match.captured(1));
        named += QStringView(text).mid(copied, match.capturedStart() - copied);
        named += QStringLiteral("font-family=\"%1\"").arg(faces.join(QStringLiteral(", ")));
        copied = match.capturedEnd();
    }
    named += QStringView(text).mid(copied);
    return named.toUtf8();
}

} // namespace services
