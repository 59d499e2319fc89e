// SPDX-License-Identifier: GPL-3.0-or-later
// The monotonic clock in nanoseconds, for the ticker of the pauses.
#pragma once

#include <time.h>

#include <cerrno>
#include <cstdint>

using Nanoseconds = std::int64_t;

inline Nanoseconds MonotonicNow() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// An instant already past returns at once. The clock is not read first: at 100 passes a
// second a read on every pass costs more than the rare sleep that needs none.
inline void SleepUntil(Nanoseconds instant) {
    timespec t{time_t(instant / 1000000000), long(instant % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}
