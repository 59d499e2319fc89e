// SPDX-License-Identifier: GPL-3.0-or-later
// The loop watch of the real host: it tells, without running Qt's loop, when the loop has
// work, here a posted event and a timer come due, and nothing before them; and a doze on it
// ends at its instant or when work comes, whichever is first.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/monotonic_clock.h"

#include "platform/loop_watch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The loop's work from earlier is done and the watch has listed the loop anew.
bool Settled(LoopWatch& watch) {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        watch.forget();
        if (!watch.look()) return true;
    }
    return false;
}

// Whether the watch sees work within 5 s, looking once a millisecond as a waiting game does.
bool SeenSoon(LoopWatch& watch) {
    auto until = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < until) {
        if (watch.look()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST(LoopWatchTest, SeesATimerComeDueAndAPostedEventWithoutRunningTheLoop) {
    LoopWatch watch;
    if (!watch.available()) GTEST_SKIP() << "Qt's loop does not run on glib's context here";
    ASSERT_TRUE(Settled(watch));

    bool fired = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&fired] { fired = true; });
    timer.start(50);
    watch.forget();
    EXPECT_FALSE(watch.look()) << "a timer 50 ms away is not work yet";
    EXPECT_TRUE(SeenSoon(watch));
    EXPECT_FALSE(fired);
    for (int i = 0; i < 100 && !fired; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(fired);

    ASSERT_TRUE(Settled(watch));
    QObject receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    EXPECT_TRUE(SeenSoon(watch));
}

bool NeverStop() { return false; }

TEST(LoopWatchTest, ADozeEndsAtItsInstantOrWhenWorkComesFromAnotherThread) {
    LoopWatch watch;
    if (!watch.available()) GTEST_SKIP() << "Qt's loop does not run on glib's context here";
    ASSERT_TRUE(Settled(watch));

    Nanoseconds due = MonotonicNow() + 20'000'000;
    EXPECT_FALSE(watch.sleepUntil(due, NeverStop));
    EXPECT_GE(MonotonicNow(), due);
    EXPECT_FALSE(watch.look());

    QObject receiver;
    Nanoseconds posted = 0;
    std::thread poster([&] {
        posted = MonotonicNow();
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    });
    due = MonotonicNow() + 500'000'000;
    bool came = watch.sleepUntil(due, NeverStop);
    poster.join();
    EXPECT_TRUE(came);
    EXPECT_GE(watch.cameAt(), posted);
    EXPECT_TRUE(watch.look()) << "what ended the doze is the next look's";

    // The doze's end, due after the doze was over, is no work for the loop.
    ASSERT_TRUE(Settled(watch));
    std::this_thread::sleep_for(std::chrono::nanoseconds(due - MonotonicNow()) + 20ms);
    EXPECT_FALSE(watch.look());
}

}  // namespace
