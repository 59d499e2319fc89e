// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of the game's pauses, shared by both hosts: each pause ends a fixed length
// after the planned end of the one before, so a pass that woke late is made up by the
// passes after it.
#pragma once

#include <cstdint>

class PauseSchedule {
public:
    // Lateness up to this is made up; a longer stop (a suspended machine, a stopped process)
    // starts the schedule anew, so the game never races through a burst of passes.
    static constexpr std::int64_t kCatchUpNs = 100'000'000;

    // The instant, in nanoseconds on the host's clock, at which a pause of `lengthNs` that
    // starts at `nowNs` ends; it may have passed already.
    std::int64_t end(std::int64_t nowNs, std::int64_t lengthNs);
    // The program stopped on purpose (a wait for messages, a sound, a box): the next pause
    // starts the schedule anew.
    void restart() { plannedEnd = -1; }

private:
    std::int64_t plannedEnd = -1;  // of the last pause; -1: none on the schedule
};
