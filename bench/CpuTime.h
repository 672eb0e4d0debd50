// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>

// CPU time in milliseconds on a clock such as CLOCK_PROCESS_CPUTIME_ID (the
// whole process, all its threads) or CLOCK_THREAD_CPUTIME_ID (the calling
// thread): on a loaded machine the wall time says more of the load than of
// the work.
inline double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
