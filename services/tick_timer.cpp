// SPDX-License-Identifier: GPL-3.0-or-later
// The 10-ms ticker on the monotonic clock.
#include "tick_timer.h"

void TickTimer::start() {
    origin = MonotonicNow();
    reached = 0;
}

void TickTimer::skipTo(std::int64_t k) { reached = k - 1; }

// Hot, as is the rest of what a waiting pass runs: the linker puts all of it on a few pages,
// and a pass that wakes with a cold cache misses on fewer of them.
[[gnu::hot]] std::int64_t TickTimer::wait() {
    SleepUntil(origin + (reached + 1) * kTickNs);
    return reached = (MonotonicNow() - origin) / kTickNs;
}
