// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the game's pauses, shared by both hosts. The pauses go on a grid of 10-ms
// ticks that starts at the first pause after the program stopped on purpose; each pause
// ends a whole number of ticks after the planned end of the one before, so a pass that woke
// late is made up by the passes after it. The schedule reads no clock: the host's ticker
// tells which tick has been reached.
#pragma once

#include <cstdint>
#include <limits>

// The host's side of the schedule: ticks of 10 ms counted from start().
class Ticker {
public:
    static constexpr std::int64_t kTickNs = 10'000'000;
    // No window message came.
    static constexpr std::int64_t kNoMessage = std::numeric_limits<std::int64_t>::max();

    struct Wake {
        std::int64_t reached;  // the latest tick reached
        // The tick at whose end a pass that pauses a tick and then looks for messages first
        // finds the one that came; kNoMessage: none came.
        std::int64_t message;
    };

    virtual ~Ticker() = default;
    // A new grid: tick k comes k * 10 ms from now.
    virtual void start() = 0;
    // The next wait lasts until tick `k` at least; the ticks before it are not counted.
    virtual void skipTo(std::int64_t k) = 0;
    // Blocks until the next tick (or the one given to skipTo) and returns the latest tick
    // reached, which is later when the program woke late.
    virtual std::int64_t wait() = 0;
    // As wait, but a window message that comes first ends the wait (one already there ends
    // it at once).
    virtual Wake waitForMessage() = 0;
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
    //
    // `quiet`: this pause, of one tick, begins a pass of a loop in which each pass pauses a
    // tick and then looks for window messages, and this pass and the `quiet - 1` after it
    // show nothing unless a message comes. Then the program sleeps through them: until the
    // end of the pass after them, or until a message comes, whichever is first. On waking,
    // the pauses of the passes that went by end at once and their looks find nothing
    // (asleep()), up to the pass at whose end the message is found, which the pass-by-pass
    // loop would take it in; that pass and the ones after it pause as any.
    void pause(std::int64_t ticks, Ticker& ticker, std::int64_t quiet = 0);
    // The pass of the last pause went by while the program slept: its look for messages
    // finds none, as the pass-by-pass loop's found none then.
    bool asleep() const { return slept; }
    // The next pause is one of those: it ends at once, whatever it is asked.
    bool owes() const { return owed > 0; }
    // The program stopped on purpose (a wait for messages, a sound, a box): the next pause
    // starts the schedule anew.
    void restart() {
        reached = -1;
        owed = 0;
        slept = false;
    }

private:
    std::int64_t planned = 0;   // the tick at which the last pause ends
    std::int64_t reached = -1;  // the latest tick the ticker told; -1: no schedule
    std::int64_t owed = 0;      // pauses to come whose passes went by while the program slept
    bool slept = false;         // the last pause was one of those, or began the sleep

    bool sleptThrough(std::int64_t quiet, Ticker& ticker);
};
