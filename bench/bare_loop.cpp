// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for anything that wakes every 10 ms: a loop that only sleeps, until it is killed.
// It sleeps to deadlines on a fixed grid, as the game's pauses do. A loop of relative sleeps
// takes its run time into its period, so two of them on one core that come close wake
// together from then on and share each wake's cost.
//
// bench_bare_loop [TID FRACTION]: the grid lies FRACTION of a pass after the wakes of the
// thread TID, found by watching its count of runs. On one core a wake that follows another
// closely costs less than one after a long idle, so loops measured beside the game keep
// well away from its wakes and from each other's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/monotonic_clock.h"
#include "platform/pause_schedule.h"

namespace {

constexpr Nanoseconds kPassNs = Ticker::kTickNs;

// The third field of schedstat: how many times the thread was put on a core.
long Runs(const std::string& path) {
    std::ifstream in(path);
    long cpu = 0, wait = 0, runs = -1;
    in >> cpu >> wait >> runs;
    return runs;
}

// Where in the pass the thread wakes: the median offset of its runs seen over 15 passes,
// each against the first. -1: it could not be watched.
Nanoseconds PhaseOf(const std::string& tid) {
    std::string path = "/proc/" + tid + "/task/" + tid + "/schedstat";
    long last = Runs(path);
    if (last < 0) return -1;
    std::vector<Nanoseconds> seen;
    for (Nanoseconds end = MonotonicNow() + 15 * kPassNs; MonotonicNow() < end;) {
        long runs = Runs(path);
        if (runs != last) seen.push_back(MonotonicNow());
        last = runs;
    }
    if (seen.empty()) return -1;
    std::vector<Nanoseconds> offsets;
    for (Nanoseconds t : seen) {
        Nanoseconds d = (t - seen[0]) % kPassNs;
        offsets.push_back(d > kPassNs / 2 ? d - kPassNs : d);
    }
    std::nth_element(offsets.begin(), offsets.begin() + offsets.size() / 2, offsets.end());
    return seen[0] + offsets[offsets.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Nanoseconds next = MonotonicNow();
    if (argc == 3) {
        Nanoseconds phase = PhaseOf(argv[1]);
        if (phase < 0) {
            std::fprintf(stderr, "bench_bare_loop: thread %s was not seen to wake\n", argv[1]);
            return 1;
        }
        next = phase + Nanoseconds(std::atof(argv[2]) * kPassNs);
    }
    for (;;) SleepUntil(next += kPassNs);
}
