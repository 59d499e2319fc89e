// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the game's pauses.
#include "pause_schedule.h"

#include <algorithm>

void PauseSchedule::pause(std::int64_t ticks, Ticker& ticker, std::int64_t quiet) {
    if (owed > 0) {
        --owed;
        if (reached >= 0) planned += ticks;
        return;
    }
    slept = false;
    if (reached < 0) {
        ticker.start();
        planned = reached = 0;
    }
    planned += ticks;
    if (reached >= planned) return;
    if (quiet > 0 && ticks == 1 && sleptThrough(quiet, ticker)) return;
    if (reached < planned) {
        // A long pause is one wait for its last tick, not one for each.
        if (planned > reached + 1) ticker.skipTo(planned);
        reached = ticker.wait();
    }
    if (reached - planned <= kMostLateTicks) return;
    // Woken far too late: this pause takes its whole length from now.
    restart();
    pause(ticks, ticker);
}

// The pass after the quiet ones ends at tick planned + quiet. A message found by this
// pass's own look is this pass's to take: false, and the pause goes on to its end.
bool PauseSchedule::sleptThrough(std::int64_t quiet, Ticker& ticker) {
    std::int64_t after = planned + quiet;
    ticker.skipTo(after);
    Ticker::Wake wake = ticker.waitForMessage();
    reached = wake.reached;
    std::int64_t looking = std::max(planned, std::min(after, wake.message));  // the first pass that looks
    if (reached - looking > kMostLateTicks) {
        // Woken far too late: as a pause that was, this one takes its whole length from now,
        // and the quiet passes are all still to come.
        restart();
        pause(1, ticker, quiet);
        return true;
    }
    if (looking == planned) return false;
    slept = true;
    owed = looking - planned - 1;
    return true;
}
