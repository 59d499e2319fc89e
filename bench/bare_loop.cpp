// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a program that wakes once a clock step: a loop that only sleeps, until it is
// killed, to deadlines PERIOD_MS apart on a fixed grid, as the game's sleeps are.
// Usage: bench_bare_loop PERIOD_MS
#include <cstdlib>

#include "platform/monotonic_clock.h"

int main(int argc, char** argv) {
    Nanoseconds period = Nanoseconds(argc > 1 ? std::atoi(argv[1]) : 1000) * 1000000;
    for (Nanoseconds next = MonotonicNow();;) SleepUntil(next += period);
}
