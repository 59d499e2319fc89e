// SPDX-License-Identifier: GPL-3.0-or-later
// The real host's ticker: a timer descriptor of the kernel's that ticks every 10 ms on the
// monotonic clock. A wait is one read, which also tells how many ticks went by, so that a
// pass of the game reads no clock: after each sleep every page a pass touches is fetched
// anew, and a clock read touches three of its own.
#pragma once

#include "monotonic_clock.h"
#include "pause_schedule.h"

class TickTimer : public Ticker {
public:
    TickTimer();
    ~TickTimer() override;
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

    void start() override;
    void skipTo(std::int64_t k) override;
    std::int64_t wait() override;

private:
    int fd;                      // -1: none could be had, and the waits sleep on the clock
    Nanoseconds origin = 0;      // tick 0
    std::int64_t reached = 0;    // the latest tick told
};
