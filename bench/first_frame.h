// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up benchmarks print at their first painted frame: the milliseconds since the
// exec of the process (LAUNCH, the wall time of the exec in seconds since the epoch), and the
// CPU milliseconds of all its threads until then.
#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>

inline void ReportFirstFrame(double launchSeconds) {
    double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    timespec cpu;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("%.1f %.1f\n", (now - launchSeconds) * 1000, cpu.tv_sec * 1e3 + cpu.tv_nsec * 1e-6);
    std::fflush(stdout);
}
