// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse polling, menu greying and the queue of menu selections.
#include <string>
#include <vector>

#include "runtime/window.h"
#include "tests/services_fixture.h"

namespace {

// Checks mouse, menu and close input on a form whose host runs on a virtual clock. Each test
// schedules input first, then polls until the clock has passed it. Menu choices wait until
// RunPendingEvent, and the handlers append their letters to one shared list that the assertions
// read.
std::vector<std::string> ran;

class WindowTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The list is a global that outlives each fixture, so letters from an earlier test would
        // otherwise remain.
        ran.clear();
        WindowSpec spec{"t", 0, 0, 100, 100, 100, 100, {{"P", "p", 0}, {"H", "h", 0}},
                        {{"P", "A", "a", "", [] { ran.push_back("A"); }},
                         {"P", "B", "b", "", [] { ran.push_back("B"); }},
                         {"H", "C", "c", "", [] { ran.push_back("C"); }},
                         {"H", "NOHANDLER", "n"}}};
        CreateMainForm(spec);
    }
    // Lets the virtual clock run to `ms` while the program polls.
    void pollUntil(int ms) {
        while (host.now < ms * 1000LL) HandleWindowMessages();
    }
};

TEST_F(WindowTest, ButtonIsDownOnEveryPollUntilTheReleaseAndThePositionIsTheLastMove) {
    // Times here are in microseconds, so pollUntil(1) stops at 1000 or later, when the press is
    // due.
    host.schedule({HeadlessHost::Input::Press, 1000, 30, 40, {}});
    host.schedule({HeadlessHost::Input::Move, 2000, 50, 60, {}});
    host.schedule({HeadlessHost::Input::Release, 5000, 50, 60, {}});
    pollUntil(1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(MouseButtonDown());
        // Twenty steps of 100 carry the clock from at least 1000 to at least 3000, past the move
        // at 2000; the loop must end before the release at 5000.
        host.now += 100;
    }
    EXPECT_EQ(MouseX(), 50);
    EXPECT_EQ(MouseY(), 60);
    pollUntil(5);
    EXPECT_FALSE(MouseButtonDown());
}

TEST_F(WindowTest, SelectionsRunOnceEachInOrderAndOnlyWhenAsked) {
    host.choose("B", 1);
    host.choose("A", 1);
    host.choose("NOHANDLER", 1);
    host.click(10, 10, 1);  // a click on the canvas is no event
    pollUntil(100);
    EXPECT_TRUE(ran.empty());
    while (EventPending()) RunPendingEvent();
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "A"}));
    std::int64_t before = host.now;
    RunPendingEvent();  // nothing waiting: handles messages and returns
    EXPECT_EQ(host.now, before + host.passCost);
}

TEST_F(WindowTest, GreyedPopupQueuesNothing) {
    SetMenuItemEnabled("P", false);
    host.choose("A", 1);
    host.choose("C", 1);
    pollUntil(10);
    while (EventPending()) RunPendingEvent();
    // A belongs to the greyed popup P and is dropped, while C under H still runs.
    EXPECT_EQ(ran, (std::vector<std::string>{"C"}));
    EXPECT_EQ(ErrorOf([] { SetMenuItemEnabled("NOSUCH", true); }), 5);
    SetMenuItemEnabled("P", true);
    host.choose("A", 1);
    pollUntil(20);
    RunPendingEvent();
    EXPECT_EQ(ran.back(), "A");
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramAtTheNextPoll) {
    host.closeWindow(1);
    try {
        pollUntil(10);
        // Reached only if polling gets to 10 ms without throwing ProgramEnd.
        FAIL() << "the program went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
    }
}

}  // namespace
