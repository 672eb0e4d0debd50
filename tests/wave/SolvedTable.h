// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wave/SimpleSolution.h"

#include <memory>

// A wave table as the program holds it, nodes 0..100 by rows 0..5000, empty
// or filled by the simple solution with the given end.
inline std::unique_ptr<kymata::Table> emptyWaveTable()
{
    return std::make_unique<kymata::Table>(101, 5001);
}

inline std::unique_ptr<kymata::Table> solvedWaveTable(kymata::EndRule endRule)
{
    auto u = emptyWaveTable();
    kymata::wave::restString(*u, kymata::wave::lastNode);
    kymata::wave::fillSimpleSolution(*u, kymata::wave::lastNode, kymata::wave::courantNumber, endRule);
    return u;
}
