// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace services {

// A lesson file (.kymata) keeps a screen's set-up for a class: a JSON object
//   {"version": 1, "screen": "twomedia", "settings": {"c1": 100, "end": "free", ...}}
// whose settings are named and bounded by its lesson entry's settingSpecs.
inline constexpr int lessonFormatVersion = 1;
// Larger files are refused unread: a lesson is a few hundred bytes.
inline constexpr qint64 lessonFileByteLimit = 1024 * 1024;
inline const QString lessonFileSuffix = QStringLiteral("kymata");

// The contents of a lesson file that passed every check.
struct LessonFileContent {
    QString screen;
    Settings settings;
};

// What reading a lesson file gave: its contents, or the problem in Greek.
struct LessonFileReading {
    std::optional<LessonFileContent> content;
    QString problem;
};

// The settings a screen offers, by its id; none for a screen the program
// does not have.
using SettingSpecsOf = std::function<std::optional<std::vector<SettingSpec>>(const QString& screen)>;

// The file's bytes for a screen's settings; every setting of the specs is
// written, values of a DecimalRange rounded to their decimals.
QByteArray lessonFileBytes(const QString& screen, const std::vector<SettingSpec>& specs, const Settings& settings);

// Checks a lesson file's bytes: JSON, a version this program reads, a screen
// it has, and every setting of that screen present, of its type and within
// its range. The problem names the key and the value at fault.
LessonFileReading readLessonBytes(const QByteArray& bytes, const SettingSpecsOf& specsOf);

// Reads a lesson file from disk, refusing one larger than
// lessonFileByteLimit without reading it; the problem names the file.
LessonFileReading readLessonFile(const QString& path, const SettingSpecsOf& specsOf);

} // namespace services
