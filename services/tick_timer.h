// SPDX-License-Identifier: GPL-3.0-or-later
// The real host's ticker: a grid of 10-ms ticks on the monotonic clock. A wait is one sleep
// to the next tick's absolute time and one clock read after it, which tells how many ticks
// went by. A timer descriptor of the kernel's would tell that without the read, but reading
// and re-arming it costs the kernel more on every pass than the read does.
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
};
