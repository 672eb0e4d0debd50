// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/History.h"

class QLabel;

namespace lab {

class StringView;

// The read-out "heightNotice" along the top of the string: shown while the
// string has outgrown its +-25 cm, it gives the view's scale and why it
// grew (the oscillator at a mode's frequency without damping, or with too
// little, or else, as for a tall pulse doubled at a free end or the hand,
// only that it did).
class HeightNotice {
public:
    explicit HeightNotice(StringView& view);

    QLabel& label() const { return *label_; }
    // The view's heights for a frame of a run with those settings. True
    // when the scale grew as the run plays: a screen reader is then told
    // the notice.
    bool follow(const kymata::lab::Frame& frame, const kymata::lab::LabSettings& settings, bool playing);

private:
    StringView& view_;
    QLabel* label_;
};

} // namespace lab
