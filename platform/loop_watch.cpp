// SPDX-License-Identifier: GPL-3.0-or-later
// The loop watch: a thread that notes each write to what wakes Qt's loop.
#include "loop_watch.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <cerrno>
#include <span>
#include <system_error>

LoopWatch::~LoopWatch() {
    if (waiter.joinable()) {
        std::uint64_t one = 1;
        while (write(stopFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
        waiter.join();
    }
    for (int fd : {epollFd, stopFd, timerFd})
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
    bool written = woken.exchange(false);
    if (!listed && !list()) return true;
    return written;
}

bool LoopWatch::start() {
    epollFd = epoll_create1(EPOLL_CLOEXEC);
    stopFd = eventfd(0, EFD_CLOEXEC);
    timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (epollFd < 0 || stopFd < 0 || timerFd < 0) return false;
    for (int fd : {stopFd, timerFd}) {
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = fd;
        if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &e) != 0) return false;
    }
    try {
        waiter = std::thread([this] { waitForWrites(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// Edge-triggered: each write wakes the waiter once, however long the descriptor then
// stays readable until the loop takes what is there. The timer is read, which ends its
// readiness.
void LoopWatch::waitForWrites() {
    epoll_event events[8];
    for (;;) {
        int n = epoll_wait(epollFd, events, 8, -1);
        for (int i = 0; i < n; ++i) {
            if (events[i].data.fd == stopFd) return;
            std::uint64_t expired;
            if (events[i].data.fd == timerFd) (void)!read(timerFd, &expired, sizeof expired);
        }
        if (n > 0) woken = true;
    }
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

// Gives the waiter the descriptors the context listed, anew whenever the list changed.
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
