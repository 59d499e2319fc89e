// SPDX-License-Identifier: GPL-3.0-or-later
// The loop watch: an epoll set of what wakes Qt's loop, looked at and slept on by the
// program's own thread.
#include "loop_watch.h"

#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <span>

LoopWatch::~LoopWatch() {
    for (int fd : {epollFd, timerFd, dueFd})
        if (fd >= 0) close(fd);
}

bool LoopWatch::available() {
    if (!checked) {
        checked = true;
        auto* dispatcher = QCoreApplication::eventDispatcher();
        usable = dispatcher && dispatcher->inherits("QEventDispatcherGlib") && start();
    }
    return usable;
}

bool LoopWatch::look() {
    bool came = gather(0) || seen;
    seen = false;
    if (!listed && !list()) return true;
    return came;
}

bool LoopWatch::quiet() {
    if (!listed && !list()) return false;
    gather(0);
    return !seen;
}

// The doze's end is a timer descriptor set to the instant itself, which the kernel keeps to
// the nanosecond; a wait's own timeout counts whole milliseconds.
bool LoopWatch::sleepUntil(Nanoseconds instant, bool (*stop)()) {
    if (seen) return true;
    itimerspec due{};
    due.it_value = {time_t(instant / 1000000000), long(instant % 1000000000)};
    if (timerfd_settime(dueFd, TFD_TIMER_ABSTIME, &due, nullptr) != 0) {
        // No end to wait for: a plain sleep, after which what came is found by the look.
        SleepUntil(instant, stop);
        return false;
    }
    while (!gather(-1)) {
        if (MonotonicNow() >= instant || stop()) return false;
    }
    return true;
}

bool LoopWatch::start() {
    epollFd = epoll_create1(EPOLL_CLOEXEC);
    timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    dueFd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (epollFd < 0 || timerFd < 0 || dueFd < 0) return false;
    for (int fd : {timerFd, dueFd}) {
        epoll_event e{};
        e.events = EPOLLIN | EPOLLET;
        e.data.fd = fd;
        if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &e) != 0) return false;
    }
    return true;
}

// Edge-triggered: each write, and each expiry of the timers, is reported once, however
// long the descriptor then stays readable; setting a timer anew clears what it told. A
// doze's end that comes after the doze was ended by a message is no message.
bool LoopWatch::gather(int milliseconds) {
    epoll_event events[8];
    bool came = false;
    int n;
    while ((n = epoll_wait(epollFd, events, 8, milliseconds)) > 0) {
        for (int i = 0; i < n; ++i)
            if (events[i].data.fd != dueFd) came = true;
        if (came || n < 8) break;
        milliseconds = 0;
    }
    if (came) note();
    return came;
}

// false: the context has something ready already, or cannot be asked.
bool LoopWatch::list() {
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return false;
    gint priority = 0;
    bool ready = g_main_context_prepare(context, &priority);
    gint timeout = -1;  // milliseconds to the next timer; -1 none
    int n;
    while ((n = g_main_context_query(context, priority, &timeout, fds.data(), gint(fds.size()))) >
           gint(fds.size()))
        fds.resize(std::size_t(n));
    g_main_context_release(context);
    if (ready || timeout == 0 || !watch(n)) return false;
    itimerspec due{};  // no timer (-1): all zero, which disarms it
    if (timeout > 0) due.it_value = {time_t(timeout / 1000), long(timeout % 1000) * 1000000};
    if (timerfd_settime(timerFd, 0, &due, nullptr) != 0) return false;
    listed = true;
    return true;
}

// Gives the set the descriptors the context listed, anew whenever the list changed.
// A descriptor that cannot be watched ends the watch: the loop then runs on every pass.
bool LoopWatch::watch(int n) {
    std::map<int, std::uint32_t> wanted;
    for (const GPollFD& fd : std::span(fds.data(), std::size_t(n)))
        wanted[fd.fd] |= (fd.events & (G_IO_IN | G_IO_OUT | G_IO_PRI)) | EPOLLET;
    if (wanted == watched) return true;
    for (const auto& [fd, events] : watched) epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
    watched.clear();
    for (const auto& [fd, events] : wanted) {
        epoll_event e{};
        e.events = events;
        e.data.fd = fd;
        if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &e) != 0) {
            usable = false;
            return false;
        }
        watched[fd] = events;
    }
    return true;
}
