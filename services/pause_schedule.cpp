// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the game's pauses.
#include "pause_schedule.h"

std::int64_t PauseSchedule::end(std::int64_t nowNs, std::int64_t lengthNs) {
    if (plannedEnd < 0 || nowNs - plannedEnd > kCatchUpNs) plannedEnd = nowNs;
    plannedEnd += lengthNs;
    return plannedEnd;
}
