// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kymata::twomedia {

// The string of beads that both two-media runs compute: beads 0..60, driven
// at bead 60, with bead 0 the far end. Beads 0..29 lie in one medium and
// beads 30..59 in the other, the medium the pulse starts in; bead 30 is the
// first bead beyond the boundary on the source's side.
constexpr int lastBead = 60;
constexpr int beadCount = lastBead + 1;
constexpr int interfaceBead = 30;

// Both runs step one bead apart in space and 0.6 apart in time.
constexpr int beadSpacing = 1;
constexpr double timeStep = 0.6;

} // namespace kymata::twomedia
