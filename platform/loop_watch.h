// SPDX-License-Identifier: GPL-3.0-or-later
// What can give Qt's loop work: it is glib's main context, which lists the file descriptors
// that wake it and the time its next timer is due. Its own wake-up descriptor is written for
// every event posted to the loop, also by the threads that read the window system's
// connection; socket notifiers add their sockets. The watch keeps them in an epoll set of
// its own, edge-triggered, so that a look takes what was written since the last one in a
// call that never blocks, and a doze sleeps on them and on the clock in one wait, with no
// thread of its own to wake and wake the program in turn. The loop's next timer is a timer
// descriptor in the same set, so a look reads no clock. The Qt host asks it whenever it
// handles messages; without glib, the loop runs every time.
#pragma once

#include <glib.h>

#include <cstdint>
#include <map>
#include <vector>

#include "tick_timer.h"

class LoopWatch : public MessageWatch {
public:
    ~LoopWatch();

    // Whether the watch can be used: Qt's loop runs on glib's context and the set was made.
    bool available();

    // Whether something is there for the loop now: a descriptor written since the last look,
    // a timer come due, or work the context reports ready (also true when it cannot be asked).
    // What the context lists holds until Qt's code runs again.
    bool look();
    // Whether nothing is there for the loop now; unlike look, it leaves what it finds for
    // the next look.
    bool quiet();
    // Sleeps until something is there for the loop, or until `instant`, or until a signal
    // after which `stop()` is true; true: something came, and stays for the next look.
    bool sleepUntil(Nanoseconds instant, bool (*stop)()) override;
    // When what is there was first seen; only after sleepUntil returned true.
    Nanoseconds cameAt() const override { return seenAt; }

    // Qt's code has run: it may have added descriptors, timers or posted events.
    void forget() { listed = false; }
    // Qt's code has run and left work for its loop that nothing may wake it for: the next
    // look finds it.
    void expect() {
        forget();
        note();
    }

private:
    bool checked = false, usable = false;
    int epollFd = -1, timerFd = -1, dueFd = -1;
    std::vector<GPollFD> fds = std::vector<GPollFD>(16);
    std::map<int, std::uint32_t> watched;  // descriptor: the events the set waits for
    bool listed = false;
    bool seen = false;     // something came that no look has taken yet
    Nanoseconds seenAt = 0;

    bool start();
    // Something came: seen, at this instant if nothing was before it.
    void note() {
        if (seen) return;
        seen = true;
        seenAt = MonotonicNow();
    }
    // Takes what the set reports, waiting up to `milliseconds` (-1: without end) for some;
    // false when the wait ended by the doze's end or a signal, or nothing came.
    bool gather(int milliseconds);
    bool list();
    bool watch(int n);
};
