// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the game's pauses.
#include "pause_schedule.h"

void PauseSchedule::pause(std::int64_t ticks, Ticker& ticker) {
    if (reached < 0) {
        ticker.start();
        planned = reached = 0;
    }
    planned += ticks;
    if (reached >= planned) return;
    // A long pause is one wait for its last tick, not one for each.
    if (planned > reached + 1) ticker.skipTo(planned);
    reached = ticker.wait();
    if (reached - planned <= kMostLateTicks) return;
    // Woken far too late: this pause takes its whole length from now.
    restart();
    pause(ticks, ticker);
}
