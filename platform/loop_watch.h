// SPDX-License-Identifier: GPL-3.0-or-later
// What can give Qt's loop work: it is glib's main context, which lists the file descriptors
// that wake it and the time its next timer is due. Its own wake-up descriptor is written for
// every event posted to the loop, also by the thread that reads the X connection; socket
// notifiers add their sockets. A thread of the watch's own sleeps on those descriptors and
// notes each write, so that a look at the loop costs no system call and the game's pauses
// stay plain sleeps. The loop's next timer is a timer descriptor of the watch's own, so a
// look reads no clock either. The Qt host asks it whenever it handles messages; without
// glib, or without that thread, the loop runs every time.
#pragma once

#include <glib.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <thread>
#include <vector>

class LoopWatch {
public:
    ~LoopWatch();

    // Whether the watch can be used: Qt's loop runs on glib's context and the thread started.
    bool available();

    // Whether something is there for the loop now: a descriptor written since the last look,
    // a timer come due, or work the context reports ready (also true when it cannot be asked).
    // What the context lists holds until Qt's code runs again.
    bool look();

    // Qt's code has run: it may have added descriptors, timers or posted events.
    void forget() { listed = false; }

private:
    bool checked = false, usable = false;
    int epollFd = -1, stopFd = -1, timerFd = -1;
    std::thread waiter;
    std::atomic<bool> woken{false};
    std::vector<GPollFD> fds = std::vector<GPollFD>(16);
    std::map<int, std::uint32_t> watched;  // descriptor: the events the waiter sleeps on
    bool listed = false;

    bool start();
    void waitForWrites();
    bool list();
    bool watch(int n);
};
