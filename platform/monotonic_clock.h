// SPDX-License-Identifier: GPL-3.0-or-later
// The monotonic clock in nanoseconds, for the ticker of the pauses.
#pragma once

#include <linux/time_types.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

using Nanoseconds = std::int64_t;

inline Nanoseconds MonotonicNow() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The kernel's sleep to an instant of the monotonic clock; 0, or the error as a negative
// number. It is the system call itself, not the C library's clock_nanosleep: in a program
// with threads that is a cancellation point, whose code and thread data each sleep touches,
// and each page a waiting pass touches is fetched anew after 10 ms asleep. No thread here is
// ever cancelled. On x86-64 the call is made inline, without the C library's syscall() and
// its page either.
inline long ClockSleep(const __kernel_timespec& t) {
#if defined(__x86_64__)
    long result = SYS_clock_nanosleep;
    asm volatile("xor %%r10d, %%r10d\n\tsyscall"
                 : "+a"(result)
                 : "D"(long(CLOCK_MONOTONIC)), "S"(long(TIMER_ABSTIME)), "d"(&t)
                 : "rcx", "r10", "r11", "memory");
    return result;
#else
#ifdef SYS_clock_nanosleep_time64
    long call = SYS_clock_nanosleep_time64;  // 64-bit seconds on a 32-bit system
#else
    long call = SYS_clock_nanosleep;
#endif
    return syscall(call, CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == 0 ? 0 : -errno;
#endif
}

// An instant already past returns at once. The clock is not read first: at 100 passes a
// second a read on every pass costs more than the rare sleep that needs none. A signal
// after which `stop()` is true ends the sleep early.
template <class Stop>
inline void SleepUntil(Nanoseconds instant, Stop stop) {
    __kernel_timespec t{instant / 1000000000, instant % 1000000000};
    while (ClockSleep(t) == -EINTR && !stop()) {
    }
}
inline void SleepUntil(Nanoseconds instant) {
    SleepUntil(instant, [] { return false; });
}
