// SPDX-License-Identifier: GPL-3.0-or-later
// The real host's ticker: a grid of 10-ms ticks on the monotonic clock. A wait is one sleep
// to the next tick's absolute time. A clock read after it tells how many ticks went by; where
// the processor's cycle counter keeps time, only a sleep that returned at once needs it. A
// timer descriptor of the kernel's would tell the ticks without the read, but reading and
// re-arming it costs the kernel more on every pass than the read does.
#pragma once

#include "monotonic_clock.h"
#include "pause_schedule.h"

class TickTimer : public Ticker {
public:
    void start() override;
    void skipTo(std::int64_t k) override;
    std::int64_t wait() override;

private:
    Nanoseconds origin = 0;    // tick 0
    std::int64_t reached = 0;  // the latest tick told
    bool counted = false;      // sleeps are told apart by the cycle counter
};
