// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the game's pauses, shared by both hosts. The pauses go on a grid of 10-ms
// ticks that starts at the first pause after the program stopped on purpose; each pause
// ends a whole number of ticks after the planned end of the one before, so a pass that woke
// late is made up by the passes after it. The schedule reads no clock: the host's ticker
// tells which tick has been reached.
#pragma once

#include <cstdint>

// The host's side of the schedule: ticks of 10 ms counted from start().
class Ticker {
public:
    static constexpr std::int64_t kTickNs = 10'000'000;

    virtual ~Ticker() = default;
    // A new grid: tick k comes k * 10 ms from now.
    virtual void start() = 0;
    // The next wait lasts until tick `k` at least; the ticks before it are not counted.
    virtual void skipTo(std::int64_t k) = 0;
    // Blocks until the next tick (or the one given to skipTo) and returns the latest tick
    // reached, which is later when the program woke late.
    virtual std::int64_t wait() = 0;
};

// A pause of `milliseconds` lasts whole ticks; the program's are multiples of 10 ms.
constexpr std::int64_t TicksOf(int milliseconds) { return (milliseconds + 9) / 10; }

class PauseSchedule {
public:
    // Lateness up to about this many ticks is made up; a longer stop (a stopped process, a
    // stalled machine) starts the schedule anew, so the game never races through a burst of
    // passes.
    static constexpr std::int64_t kMostLateTicks = 10;

    // A pause of `ticks`: it ends at its tick on the schedule, and costs no wait at all when
    // that tick has passed.
    void pause(std::int64_t ticks, Ticker& ticker);
    // The program stopped on purpose (a wait for messages, a sound, a box): the next pause
    // starts the schedule anew.
    void restart() { reached = -1; }

private:
    std::int64_t planned = 0;   // the tick at which the last pause ends
    std::int64_t reached = -1;  // the latest tick the ticker told; -1: no schedule
};
