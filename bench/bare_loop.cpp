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
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kPassNs = 10'000'000;

std::int64_t Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The third field of schedstat: how many times the thread was put on a core.
long Runs(const std::string& path) {
    std::ifstream in(path);
    long cpu = 0, wait = 0, runs = -1;
    in >> cpu >> wait >> runs;
    return runs;
}

// Where in the pass the thread wakes: the median offset of its runs seen over 15 passes,
// each against the first. -1: it could not be watched.
std::int64_t PhaseOf(const std::string& tid) {
    std::string path = "/proc/" + tid + "/task/" + tid + "/schedstat";
    long last = Runs(path);
    if (last < 0) return -1;
    std::vector<std::int64_t> seen;
    for (std::int64_t end = Now() + 15 * kPassNs; Now() < end;) {
        long runs = Runs(path);
        if (runs != last) seen.push_back(Now());
        last = runs;
    }
    if (seen.empty()) return -1;
    std::vector<std::int64_t> offsets;
    for (std::int64_t t : seen) {
        std::int64_t d = (t - seen[0]) % kPassNs;
        offsets.push_back(d > kPassNs / 2 ? d - kPassNs : d);
    }
    std::nth_element(offsets.begin(), offsets.begin() + offsets.size() / 2, offsets.end());
    return seen[0] + offsets[offsets.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t next = Now();
    if (argc == 3) {
        std::int64_t phase = PhaseOf(argv[1]);
        if (phase < 0) {
            std::fprintf(stderr, "bench_bare_loop: thread %s was not seen to wake\n", argv[1]);
            return 1;
        }
        next = phase + std::int64_t(std::atof(argv[2]) * kPassNs);
    }
    for (;;) {
        next += kPassNs;
        timespec t{time_t(next / 1'000'000'000), long(next % 1'000'000'000)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
    }
}
