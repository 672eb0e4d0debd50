// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/AnimationPlan.h"

#include <algorithm>
#include <cmath>

namespace kymata {

AnimationPlan planAnimation(const FrameRows& range, double periodMs)
{
    const int lastIndex = (range.last - range.first) / range.step;
    if (lastIndex < 0 || periodMs <= 0) {
        return {};
    }
    // Every n-th frame, n the fewest frames that last the shortest delay.
    const int n = std::max(1, static_cast<int>(std::ceil(shortestFrameDelayCs * 10.0 / periodMs - 1e-9)));
    std::vector<int> indices;
    for (int index = 0; index <= lastIndex; index += n) {
        indices.push_back(index);
    }
    // The run's last frame takes the place of the one before it, which
    // makes that gap longer rather than one shorter than the others.
    if (indices.back() != lastIndex) {
        indices.back() = indices.size() > 1 ? lastIndex : indices.back();
    }
    AnimationPlan plan;
    const auto startCs = [periodMs](int index) { return std::lround(index * periodMs / 10.0); };
    for (std::size_t j = 0; j < indices.size(); ++j) {
        plan.rows.push_back(range.first + indices[j] * range.step);
        plan.delaysCs.push_back(j + 1 < indices.size() ? static_cast<int>(startCs(indices[j + 1]) - startCs(indices[j]))
                                                       : std::max(shortestFrameDelayCs,
                                                                  static_cast<int>(std::lround(n * periodMs / 10.0))));
    }
    return plan;
}

} // namespace kymata
