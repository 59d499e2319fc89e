// SPDX-License-Identifier: GPL-3.0-or-later
// The real host's ticker: a grid of 10-ms ticks on the monotonic clock. A wait is one sleep
// to the next tick's absolute time. A clock read after it tells how many ticks went by; where
// the processor's cycle counter keeps time, only a sleep that returned at once needs it. A
// timer descriptor of the kernel's would tell the ticks without the read, but reading and
// re-arming it costs the kernel more on every pass than the read does.
#pragma once

#include "monotonic_clock.h"
#include "pause_schedule.h"

// What a doze sleeps on beside the clock: the coming of a window message.
class MessageWatch {
public:
    virtual ~MessageWatch() = default;
    // Blocks until a message comes (returns at once if one has) or until `instant`, or until
    // a signal after which `stop()` is true; true: one came.
    virtual bool sleepUntil(Nanoseconds instant, bool (*stop)()) = 0;
    // When it came; only after sleepUntil returned true.
    virtual Nanoseconds cameAt() const = 0;
};

class TickTimer : public Ticker {
public:
    void start() override;
    void skipTo(std::int64_t k) override;
    std::int64_t wait() override;
    // Without a watch, a message does not end a wait.
    Wake waitForMessage() override;
    // What tells when a window message comes.
    void listenTo(MessageWatch& messages) { watch = &messages; }

private:
    Nanoseconds origin = 0;    // tick 0
    std::int64_t reached = 0;  // the latest tick told
    bool counted = false;      // sleeps are told apart by the cycle counter
    MessageWatch* watch = nullptr;
};
