// SPDX-License-Identifier: GPL-3.0-or-later
// A flag that one thread rings and another sleeps on, until it rings or until an instant of
// the monotonic clock: one system call to sleep, one to wake, and none to look.
#pragma once

#include <atomic>
#include <cstdint>

#include "monotonic_clock.h"

class Doorbell {
public:
    // Any thread. The first ring since the last take keeps its instant.
    void ring();
    bool rung() const { return state.load(std::memory_order_acquire) != kQuiet; }
    // Whether it rang since the last take; taking it quietens it.
    bool take() { return state.exchange(kQuiet, std::memory_order_acq_rel) != kQuiet; }
    // When it first rang since the last take; only while rung().
    Nanoseconds rangAt() const { return at.load(std::memory_order_relaxed); }
    // Blocks until it rings (returns at once if it has) or until `instant`, or until a
    // signal after which `stop()` is true; true: it rang.
    bool sleepUntil(Nanoseconds instant, bool (*stop)());

private:
    static constexpr std::uint32_t kQuiet = 0, kRung = 1;
    std::atomic<std::uint32_t> state{kQuiet};
    std::atomic<bool> sleeping{false};
    std::atomic<Nanoseconds> at{0};
};
