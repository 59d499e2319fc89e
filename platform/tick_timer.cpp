// SPDX-License-Identifier: GPL-3.0-or-later
// The 10-ms ticker on the monotonic clock.
#include "tick_timer.h"

#include <cstdio>
#include <cstring>

#include "end_signals.h"

namespace {

// More cycles than a sleep that returns at once takes, even preempted for a while, and fewer
// than 10 ms has at any rate of the counter (0.2 ms at 5 GHz, 1 ms at 1 GHz).
constexpr std::uint64_t kSleptCycles = 1'000'000;

// The counter tells a sleep from none only if it runs at one rate on every core, whatever
// the core's speed or sleep state. The kernel keeps its own time by it only when it found it
// so; elsewhere (many virtual machines, older processors) every wake reads the clock.
bool CounterKeepsTime() {
#if defined(__x86_64__)
    std::FILE* f = std::fopen("/sys/devices/system/clocksource/clocksource0/current_clocksource", "re");
    if (!f) return false;
    char name[16] = {};
    bool tsc = std::fgets(name, sizeof name, f) && std::strcmp(name, "tsc\n") == 0;
    std::fclose(f);
    return tsc;
#else
    return false;
#endif
}

std::uint64_t CycleCount() {
#if defined(__x86_64__)
    return __builtin_ia32_rdtsc();
#else
    return 0;
#endif
}

}  // namespace

void TickTimer::start() {
    static const bool counterKeepsTime = CounterKeepsTime();  // asked at the first game's first pause
    counted = counterKeepsTime;
    origin = MonotonicNow();
    reached = 0;
}

void TickTimer::skipTo(std::int64_t k) { reached = k - 1; }

// Hot, as is the rest of what a waiting pass runs: the linker puts all of it on a few pages,
// and a pass that wakes with a cold cache misses on fewer of them.
[[gnu::hot]] std::int64_t TickTimer::wait() {
    std::int64_t next = reached + 1;
    std::uint64_t before = CycleCount();
    SleepUntil(origin + next * kTickNs, EndSignalled);
    // A sleep that lasted woke at its tick, or late by a stall, which the next sleep, due at
    // once then, finds out. The clock read costs the first touches of four pages after a
    // wake, where the counter touches none.
    if (counted && CycleCount() - before > kSleptCycles) return reached = next;
    return reached = (MonotonicNow() - origin) / kTickNs;
}

// The message is found by the look of the first pass whose pause ends at or after it came.
// A signal to end is taken as a message now, so that no pass is counted as gone by early.
Ticker::Wake TickTimer::waitForMessage() {
    if (!watch) return {wait(), kNoMessage};
    bool came = watch->sleepUntil(origin + (reached + 1) * kTickNs, EndSignalled);
    reached = (MonotonicNow() - origin) / kTickNs;
    if (EndSignalled()) return {reached, reached};
    if (!came) return {reached, kNoMessage};
    Nanoseconds at = watch->cameAt() - origin;
    return {reached, at <= 0 ? 0 : (at + kTickNs - 1) / kTickNs};
}
