// SPDX-License-Identifier: GPL-3.0-or-later
// The 10-ms ticker on a timer descriptor.
#include "tick_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

TickTimer::TickTimer() : fd(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC)) {}

TickTimer::~TickTimer() {
    if (fd >= 0) close(fd);
}

void TickTimer::start() {
    origin = MonotonicNow();
    skipTo(1);
}

// On an absolute time, so that the grid stays where start() put it; a time already past
// counts its ticks at once.
void TickTimer::skipTo(std::int64_t k) {
    reached = k - 1;
    if (fd < 0) return;
    Nanoseconds at = origin + k * kTickNs;
    itimerspec every{{0, long(kTickNs)}, {time_t(at / 1000000000), long(at % 1000000000)}};
    if (timerfd_settime(fd, TFD_TIMER_ABSTIME, &every, nullptr) != 0) {
        close(fd);
        fd = -1;
    }
}

// Hot, as is the rest of what a waiting pass runs: the linker puts all of it on a few pages,
// and a pass that wakes with a cold cache misses on fewer of them.
[[gnu::hot]] std::int64_t TickTimer::wait() {
    if (fd >= 0) {
        std::uint64_t ticks = 0;
        ssize_t n;
        while ((n = read(fd, &ticks, sizeof ticks)) < 0 && errno == EINTR) {
        }
        if (n == sizeof ticks) return reached += std::int64_t(ticks);
        close(fd);
        fd = -1;
    }
    SleepUntil(origin + (reached + 1) * kTickNs);
    return reached = (MonotonicNow() - origin) / kTickNs;
}
