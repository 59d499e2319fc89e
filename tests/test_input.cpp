// Input on the headless host: quick clicks that fall between two polls, the release wait that
// blocks on messages, the pause of a game (by key or by minimising) and the menu shortcuts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board/picks.h"
#include "presentation/regions.h"
#include "presentation/tiles.h"
#include "services/canvas.h"
#include "services/window.h"
#include "shell/game_state.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"
#include "tests/services_fixture.h"

namespace {

using Input = HeadlessHost::Input;

bool SameInside(const Canvas& a, const Canvas& b, ScreenBox box, bool inside) {
    for (int y = 0; y < CanvasHeight(); ++y)
        for (int x = 0; x < CanvasWidth(); ++x) {
            bool in = box.x1 <= x && x <= box.x2 && box.y1 <= y && y <= box.y2;
            std::size_t i = std::size_t(y) * CanvasWidth() + x;
            if (in == inside && a[i] != b[i]) return false;
        }
    return true;
}

int TileX(int column) { return CellX(column) + 18; }
int TileY(int row) { return CellY(row) + 22; }

// The window service alone: what successive polls report for inputs that all arrive
// before the first of them.
struct PollCase {
    const char* name;
    std::vector<Input::Kind> inputs;
    std::vector<bool> polls;
};
void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

class ButtonPolls : public ServicesTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(ButtonPolls, ReportAQuickPressOnceThenItsRelease) {
    WindowSpec spec{"t", 0, 0, 100, 100, 100, 100, {}, {}};
    CreateMainForm(spec);
    for (Input::Kind kind : GetParam().inputs) host.schedule({kind, 1000, 5, 5, {}});
    host.now = 1000;
    std::vector<bool> seen;
    for (std::size_t i = 0; i < GetParam().polls.size(); ++i) seen.push_back(MouseButtonDown());
    EXPECT_EQ(seen, GetParam().polls);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ButtonPolls,
    ::testing::Values(PollCase{"PressAndRelease", {Input::Press, Input::Release}, {true, false, false}},
                      PollCase{"Held", {Input::Press}, {true, true, true}},
                      PollCase{"ReleasedAndPressedAgain", {Input::Press, Input::Release, Input::Press}, {true, true}},
                      PollCase{"TwoQuickClicksAsOne",
                               {Input::Press, Input::Release, Input::Press, Input::Release},
                               {true, false}}),
    [](const auto& info) { return info.param.name; });

// The wait for the release sleeps until the next message: the clock jumps to the release
// instead of running through passes of message handling.
TEST_F(ServicesTest, ReleaseIsAwaitedWithoutPolling) {
    WindowSpec spec{"t", 0, 0, 100, 100, 100, 100, {}, {}};
    CreateMainForm(spec);
    host.schedule({Input::Press, 1000, 5, 5, {}});
    host.schedule({Input::Release, 2000007, 7, 8, {}});
    host.now = 1000;
    ASSERT_TRUE(MouseButtonDown());
    WaitForButtonRelease();
    EXPECT_EQ(host.now, 2000007);
    EXPECT_FALSE(MouseButtonDown());
    EXPECT_EQ(host.now, 2000007 + host.passCost);
    EXPECT_EQ(MouseX(), 7);
}

// A game on the headless host with a record of its pauses and sounds and of the screens
// around a pause of the game.
class InputTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        watch = [this](const char* why) {
            if (Round == 0) return;
            std::string w = why;
            // The felt only changes with a deal or a pick, and a pick ends with its sound.
            bool afterChange = stops.size() < 2 || stops[stops.size() - 2].why == "sound" || paused;
            if (w == "pause" && afterChange) (paused ? resumed : before) = CanvasNow();
            if (w == "pause") paused = false;
        };
        host.onWait = [this](bool idle) {
            if (Round == 0 || !idle) return;
            ++pausedWaits;
            if (host.screen != CanvasNow()) ++stale;
            pausedScreen = CanvasNow();
            paused = true;
        };
    }

    // Scripts `moves` once a normal game has started.
    void play(std::function<void(HeadlessHost&)> moves) {
        ProgramTest::play("PLAY1", [moves](HeadlessHost& h, int calls) {
            if (calls == 0) moves(h);
        });
    }

    // The clock steps on either side of the longest gap between two clock pauses.
    int stepsAcrossLongestGap() const {
        std::size_t best = 0, last = 0;
        std::int64_t gap = -1;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (stops[i].why != "pause") continue;
            if (last && stops[i].at - stops[last].at > gap) {
                gap = stops[i].at - stops[last].at;
                best = i;
            }
            last = i;
        }
        for (std::size_t i = best; i-- > 0;)
            if (stops[i].why == "pause") return stops[i].clock() - stops[best].clock();
        return -1;
    }

    Canvas before, pausedScreen, resumed;
    bool paused = false;
    int pausedWaits = 0, stale = 0;
};

// A click quicker than a pass, or wholly inside a block (a pick's sound, the pause after a
// miss), is seen at the first poll after it: the pass right after the block picks with it.
struct QuickClickCase {
    const char* name;
    int picksBefore;    // of other tiles, before the quick click
    int afterMs;        // from the last release before it; the polls are 10 ms apart
    const char* block;  // what the quick click falls into
};
void PrintTo(const QuickClickCase& c, std::ostream* os) { *os << c.name; }

class QuickClick : public InputTest, public ::testing::WithParamInterface<QuickClickCase> {};

TEST_P(QuickClick, IsSeenAtTheNextPoll) {
    QuickClickCase c = GetParam();
    // Row 0 of the columns 0, 1 and 2 holds three different kinds.
    play([c](HeadlessHost& h) {
        for (int column = 0; column < c.picksBefore; ++column) h.click(TileX(column), TileY(0), 1000, 20);
        h.click(TileX(2), TileY(0), c.afterMs, 1);
        h.click(GiveUpButton.x1 + 30, GiveUpButton.y1 + 12, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_EQ(host.sounds.size(), std::size_t(c.picksBefore + 1));
    std::size_t s = stops.size();
    while (stops[--s].why != "sound") {
    }
    ASSERT_GE(s, 2u);
    // The pass that saw it: one clock pause, right after the block, and its poll.
    EXPECT_EQ(stops[s - 1].why, "pause");
    EXPECT_LE(stops[s].at - stops[s - 1].at, 10000 + host.passCost);
    EXPECT_EQ(stops[s - 2].why, c.block);
    if (c.picksBefore == 2) {  // the miss pause follows the second sound
        EXPECT_EQ(stops[s - 2].at, host.sounds[1].at + host.sounds[1].length);
    }
    if (c.picksBefore != 1) {
        EXPECT_EQ(PickCol1, 2);
    }
    EXPECT_EQ(host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Input, QuickClick,
                         ::testing::Values(QuickClickCase{"InsideOnePass", 0, 1005, "pause"},
                                           QuickClickCase{"DuringASound", 1, 30, "sound"},
                                           QuickClickCase{"InsideThePauseOfAMiss", 2, 150, "pause"}),
                         [](const auto& info) { return info.param.name; });

// A pause, asked for in either wait (by key, right after a pick or while the button was
// held; or by minimising the window), hides the board behind the felt with its message
// while the status panel stays, costs no clock step however long it lasts, and ends with
// exactly the screen there was. A resume by a click on the felt picks nothing; a click on
// the panel does not resume; the Give Up button gives up over the board put back; closing
// the window ends the program.
enum class Ask { Key, KeyWhileHeld, Minimize };
enum class Resume { Key, Click, GiveUp, Close };
struct HoldCase {
    const char* name;
    bool afterFirstPick;
    Ask ask;
    Resume resume;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class HoldTest : public InputTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, HidesTheBoardAndStopsTheClock) {
    HoldCase c = GetParam();
    play([c](HeadlessHost& h) {
        if (c.afterFirstPick && c.ask != Ask::KeyWhileHeld) h.click(TileX(4), TileY(9), 1000, 20);
        if (c.ask == Ask::KeyWhileHeld) {
            h.click(TileX(4), TileY(9), 1000, 2000);
            h.schedule({Input::KeyPress, h.now + 2000000, 0, 0, {}, Key::Hold});
        } else if (c.ask == Ask::Key) {
            h.pressKey(Key::Hold, 1500);
        } else {
            h.minimize(1500);
        }
        h.minimize(5000);  // while paused: nothing more
        switch (c.resume) {
        case Resume::Key: h.pressKey(Key::Hold, 30000); break;
        case Resume::Click:
            h.click(300, 518, 10000);  // the status panel
            h.click(TileX(8), TileY(9), 20000);
            break;
        case Resume::GiveUp: h.click(GiveUpButton.x1 + 30, GiveUpButton.y1 + 12, 30000); break;
        case Resume::Close: h.closeWindow(30000); return;
        }
        h.click(GiveUpButton.x1 + 30, GiveUpButton.y1 + 12, 1000);
    });
    int status = run();
    EXPECT_EQ(status, c.resume == Resume::Close ? 0 : HeadlessHost::kScriptEnded);
    EXPECT_GT(host.now, 36 * 1000000LL);

    ASSERT_GE(pausedWaits, c.resume == Resume::Click ? 3 : 2);
    EXPECT_EQ(stale, 0);
    ASSERT_FALSE(before.empty());
    // Paused: the felt and its message only.
    int felt = 0, message = 0;
    for (int y = Felt.y1 + 1; y < Felt.y2; ++y)
        for (int x = Felt.x1 + 1; x < Felt.x2; ++x) {
            std::uint32_t p = pausedScreen[std::size_t(y) * CanvasWidth() + x];
            (p == PaletteColor(3) ? felt : message) += 1;
        }
    EXPECT_GT(message, 500);
    EXPECT_LT(message, 120 * 48);
    std::size_t picks = c.afterFirstPick || c.ask == Ask::KeyWhileHeld ? 1 : 0;
    EXPECT_EQ(host.sounds.size(), picks);  // the resume picked nothing
    EXPECT_EQ(host.beeps, 0);
    if (c.resume == Resume::Close) return;

    if (c.resume == Resume::GiveUp) {
        // "GIVE  UP" in black over the board that was there.
        EXPECT_TRUE(SameInside(CanvasNow(), before, {0, 0, 221, 543}, true));
        EXPECT_EQ(Round, 0);
        return;
    }
    ASSERT_FALSE(resumed.empty());
    // The board comes back as it was; the panel, with the time, stayed as it was.
    EXPECT_TRUE(SameInside(resumed, before, Felt, true));
    EXPECT_TRUE(SameInside(resumed, pausedScreen, Felt, false));
    EXPECT_EQ(stepsAcrossLongestGap(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Input, HoldTest,
    ::testing::Values(HoldCase{"KeyInTheFirstWait", false, Ask::Key, Resume::Key},
                      HoldCase{"KeyRightAfterAPickResumedByAClick", true, Ask::Key, Resume::Click},
                      HoldCase{"KeyWhileTheButtonIsHeld", true, Ask::KeyWhileHeld, Resume::Key},
                      HoldCase{"MinimizedInTheSecondWait", true, Ask::Minimize, Resume::Key},
                      HoldCase{"GiveUpWhilePaused", true, Ask::Key, Resume::GiveUp},
                      HoldCase{"CloseWhilePaused", false, Ask::Minimize, Resume::Close}),
    [](const auto& info) { return info.param.name; });

// A pause asked for while idle, or together with the menu choice that starts the game,
// before its first board is drawn, does nothing and is not carried into the game.
TEST_F(InputTest, PauseWhileIdleIsForgotten) {
    host.pressKey(Key::Hold, 100);
    host.minimize(100);
    host.choose("PLAY1", 100);
    host.pressKey(Key::Hold, 0);
    play([](HeadlessHost& h) { h.click(GiveUpButton.x1 + 30, GiveUpButton.y1 + 12, 3000); });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(pausedWaits, 0);
    EXPECT_EQ(host.menuLog.size(), 4u);  // one game, given up
}

// Ctrl+N and Ctrl+Q act like their items while these may be chosen. During a game, Ctrl+N
// does nothing, and Ctrl+Q closes the window: the program ends at its next poll.
struct ShortcutCase {
    const char* name;
    bool inGame;
    const char* item;
    int status;
};
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class Shortcut : public InputTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcut, WorksWhereItsItemMayBeChosen) {
    ShortcutCase c = GetParam();
    std::int64_t pressed = 0;
    if (c.inGame) {
        play([c, &pressed](HeadlessHost& h) {
            h.pressShortcut(c.item, 2000);
            pressed = h.now + 2000000;
            h.click(GiveUpButton.x1 + 30, GiveUpButton.y1 + 12, 2000);
        });
    } else {
        host.pressShortcut(c.item, 100);
        host.whenIdle = [](HeadlessHost& h) {
            if (Round == 1 && h.menuLog.size() == 2) h.click(GiveUpButton.x1 + 30, GiveUpButton.y1 + 12, 2000);
        };
    }
    EXPECT_EQ(run(), c.status);
    if (std::string(c.item) == "CLOSE0") {
        EXPECT_EQ(host.menuLog.size(), c.inGame ? 2u : 0u);
        if (c.inGame) {
            EXPECT_LE(host.now - pressed, 10000 + host.passCost);
        }
    } else {
        EXPECT_EQ(host.menuLog.size(), 4u);  // one game, and only one
        EXPECT_EQ(host.sounds.size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Input, Shortcut,
                         ::testing::Values(ShortcutCase{"NewGameWhileIdle", false, "PLAY1", HeadlessHost::kScriptEnded},
                                           ShortcutCase{"NewGameDuringAGame", true, "PLAY1", HeadlessHost::kScriptEnded},
                                           ShortcutCase{"QuitWhileIdle", false, "CLOSE0", 0},
                                           ShortcutCase{"QuitDuringAGame", true, "CLOSE0", 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
