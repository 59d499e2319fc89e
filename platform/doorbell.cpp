// SPDX-License-Identifier: GPL-3.0-or-later
// The doorbell on a futex of the kernel's.
#include "doorbell.h"

#include <linux/futex.h>

void Doorbell::ring() {
    if (rung()) return;
    at.store(MonotonicNow(), std::memory_order_relaxed);
    state.store(kRung, std::memory_order_seq_cst);
    // Only a sleeper needs the call that wakes it.
    if (sleeping.load(std::memory_order_seq_cst))
        syscall(SYS_futex, &state, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

// FUTEX_WAIT_BITSET takes an absolute instant of the monotonic clock, so no clock is read
// here; a ring between the look and the sleep changes the word, and the sleep then returns
// at once.
bool Doorbell::sleepUntil(Nanoseconds instant, bool (*stop)()) {
    timespec until{time_t(instant / 1000000000), long(instant % 1000000000)};
    sleeping.store(true, std::memory_order_seq_cst);
    while (state.load(std::memory_order_seq_cst) == kQuiet) {
        long r = syscall(SYS_futex, &state, FUTEX_WAIT_BITSET_PRIVATE, kQuiet, &until, nullptr, FUTEX_BITSET_MATCH_ANY);
        if (r != 0 && (errno == ETIMEDOUT || (errno == EINTR && stop()))) break;
    }
    sleeping.store(false, std::memory_order_relaxed);
    return rung();
}
