// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace kymata {

// How the far end of a string (node 0) behaves: held at rest, or free, with
// zero slope there so that it swings with its neighbour.
enum class EndRule { Fixed, Free };

// Their names in scripts, lesson files and CSV headings.
inline constexpr std::array<std::string_view, 2> endRuleNames{"fixed", "free"};

} // namespace kymata
