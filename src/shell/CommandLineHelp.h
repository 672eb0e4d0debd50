// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"
#include "services/Lesson.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

// `kymata --help` in the language of `words`: the usage, then each lesson
// the command line offers with its settings (a setting without a summary on
// the line of the one before it), its --row when it plays a run and how the
// picture's size is given, the outputs, and the lessons' examples. Option
// names, their values' names and the examples are the same in every
// language.
QString helpText(const std::vector<services::LessonEntry>& lessons, const kymata::Translate& words);

// `kymata export SCREEN --help`: the usage of that screen's export, its
// settings as helpText gives them, its outputs, its examples and the exit
// statuses.
QString screenHelpText(const services::LessonEntry& lesson, const kymata::Translate& words);

// A lesson's settings on the command line: the screen's, then its export's.
std::vector<services::SettingSpec> allSettingSpecs(const services::LessonEntry& lesson);

// --width and --height are the picture's, unless the lesson has settings of
// those names (the two-media pulse's), when only --size gives the picture.
bool takesPictureSides(const services::LessonEntry& lesson);

// "a", "a or b", "a, b or c", in the language of `words`.
QString oneOf(const QStringList& names, const kymata::Translate& words);

} // namespace shell
