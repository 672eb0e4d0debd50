// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Playback.h"

namespace kymata {

// The rows a playback run shows, one per frame: first, first + step, ...,
// last.
struct FrameRows {
    int first = 0;
    int last = 0;
    int step = 1;

    static FrameRows of(const Playback& playback)
    {
        return {playback.run().firstRow, playback.lastFrame(), playback.run().rowsPerTick};
    }
};

} // namespace kymata
