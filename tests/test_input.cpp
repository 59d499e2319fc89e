// SPDX-License-Identifier: GPL-3.0-or-later
// Input on the headless host: quick clicks that fall between two polls, clicks inside the
// game's sequences, the release wait that blocks on messages, the pause of a game (by key or
// by minimising), the menu shortcuts, and a game played from the keyboard with the board
// cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/picks.h"
#include "presentation/regions.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "runtime/window.h"
#include "state/game_state.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"
#include "tests/services_fixture.h"

void PrintTo(const Rect& r, std::ostream* os) { *os << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")"; }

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

constexpr int kGiveUpX = 57, kGiveUpY = 518;  // the middle of the Give Up button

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

// The position is that of the last move inside the canvas, 667 × 544 pixels; moves outside
// it leave the position as it was.
TEST_F(ServicesTest, PositionIsTheLastInsideTheCanvas) {
    WindowSpec spec{"t", 0, 0, 667, 544, 667, 544, {}, {}};
    CreateMainForm(spec);
    struct Move {
        int x, y, expectedX, expectedY;
    };
    for (Move m : {Move{5, 6, 5, 6}, Move{-1, 300, 5, 6}, Move{300, -1, 5, 6}, Move{667, 300, 5, 6},
                   Move{300, 544, 5, 6}, Move{900, 900, 5, 6}, Move{666, 543, 666, 543}, Move{0, 0, 0, 0}}) {
        WindowMouseMoved(m.x, m.y);
        EXPECT_EQ(MouseX(), m.expectedX) << m.x << "," << m.y;
        EXPECT_EQ(MouseY(), m.expectedY) << m.x << "," << m.y;
    }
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

// A click quicker than a pass, or wholly inside a pick's sound, is seen at the first poll
// after it: the pass right after the block picks with it.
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
        h.click(kGiveUpX, kGiveUpY, 1000);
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
    if (c.picksBefore == 0) {
        EXPECT_EQ(PickCol1, 2);
    }
    EXPECT_EQ(host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Input, QuickClick,
                         ::testing::Values(QuickClickCase{"InsideOnePass", 0, 1005, "pause"},
                                           QuickClickCase{"DuringASound", 1, 30, "sound"}),
                         [](const auto& info) { return info.param.name; });

// A click pressed and released wholly inside a sequence (the pause after a miss, the
// round-clear pause) is not seen, on the board it fell on or on the next one; a press held
// past the end of the round-clear pause picks on the new board at its release.
struct SequenceClickCase {
    const char* name;
    bool roundClear;  // else a miss first
    int afterMs, holdMs;
    std::size_t sounds;
};
void PrintTo(const SequenceClickCase& c, std::ostream* os) { *os << c.name; }

class SequenceClick : public InputTest, public ::testing::WithParamInterface<SequenceClickCase> {};

TEST_P(SequenceClick, IsDroppedUnlessHeldPastIt) {
    SequenceClickCase c = GetParam();
    int lastRound = 0;
    host.onWait = nullptr;
    play([c, &lastRound](HeadlessHost& h) {
        if (c.roundClear) {
            PairsCleared = 85;  // the next pass clears the round
        } else {
            h.click(TileX(0), TileY(0), 1000, 20);  // row 0 of the columns 0, 1 and 2 holds
            h.click(TileX(1), TileY(0), 1000, 20);  // three different kinds
        }
        h.click(TileX(2), TileY(0), c.afterMs, c.holdMs);
        h.click(kGiveUpX, kGiveUpY, 5000);
    });
    host.onBlock = [&lastRound](const char*) { lastRound = std::max<int>(lastRound, Round); };
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(lastRound, c.roundClear ? 2 : 1);
    EXPECT_EQ(host.sounds.size(), c.sounds);
    EXPECT_EQ(host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Input, SequenceClick,
                         ::testing::Values(SequenceClickCase{"TapInThePauseOfAMiss", false, 150, 1, 2},
                                           SequenceClickCase{"TapInTheRoundClearPause", true, 1000, 1, 0},
                                           SequenceClickCase{"PressHeldPastTheRoundClearPause", true, 1000, 3000, 1}),
                         [](const auto& info) { return info.param.name; });

// A click on the canvas before a game, while idle or during the game-over band of the game
// before, is not carried into the game that Ctrl+N starts next: its first pass picks nothing.
class ClickBeforeAGame : public InputTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClickBeforeAGame, IsNotCarriedIntoIt) {
    bool duringTheBand = GetParam();
    bool scripted = false;
    std::size_t gameStart = duringTheBand ? 9 : 3;  // menu changes before the new game's first wait
    host.onWait = nullptr;
    if (duringTheBand) {
        host.choose("PLAY1");
        host.onBlock = [this, &scripted](const char* why) {
            if (scripted || GameOver != 1 || std::string(why) != "pause") return;
            scripted = true;
            host.click(TileX(4), TileY(4), 100, 1);
            host.pressShortcut("PLAY1", 5000);
        };
    } else {
        scripted = true;
        host.click(TileX(4), TileY(4), 100, 1);
        host.pressShortcut("PLAY1", 1000);
    }
    host.whenIdle = [&scripted, gameStart, done = false](HeadlessHost& h) mutable {
        if (done || !scripted || Round != 1 || h.menuLog.size() != gameStart) return;
        done = true;
        h.click(kGiveUpX, kGiveUpY, 2000);
    };
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(host.menuLog.size(), gameStart + 3);
    ASSERT_EQ(host.sounds.size(), duringTheBand ? 1u : 0u);  // the game over's, no pick
    EXPECT_EQ(host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Input, ClickBeforeAGame, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DuringTheGameOverBand" : "WhileIdle"; });

// A press on a tile released outside the window picks that tile: the position stays where
// the pointer last was inside the canvas.
TEST_F(InputTest, ReleaseOutsideTheWindowPicksWhereThePointerLeft) {
    play([](HeadlessHost& h) {
        std::int64_t t = h.now + 1000000;
        h.schedule({Input::Move, t, TileX(3), TileY(9), {}});
        h.schedule({Input::Press, t, TileX(3), TileY(9), {}});
        h.schedule({Input::Move, t + 20000, 700, 600, {}});
        h.schedule({Input::Release, t + 40000, 700, 600, {}});
        h.click(kGiveUpX, kGiveUpY, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(PickCol1, 3);
    EXPECT_EQ(PickRow1, 9);
}

// The paused felt shows "PAUSE" at scale 3 × 3 with its shadow at (272, 222) in colour 0 and
// its face at (270, 220) in colour 14, on bare felt, and nothing else.
TEST_F(InputTest, PauseTextSitsInItsPlace) {
    play([](HeadlessHost& h) {
        h.pressKey(Key::Hold, 1500);
        h.pressKey(Key::Hold, 3000);
        h.click(kGiveUpX, kGiveUpY, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_FALSE(pausedScreen.empty());
    std::copy(pausedScreen.begin(), pausedScreen.end(), CanvasPixels());
    FillBox(10, 10, 654, 486, 3);
    DrawText(272, 222, "PAUSE", 3, 3, 0);
    DrawText(270, 220, "PAUSE", 3, 3, 14);
    EXPECT_TRUE(SameInside(pausedScreen, CanvasNow(), {9, 9, 655, 487}, true));
}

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
        case Resume::GiveUp: h.click(kGiveUpX, kGiveUpY, 30000); break;
        case Resume::Close: h.closeWindow(30000); return;
        }
        h.click(kGiveUpX, kGiveUpY, 1000);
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
    play([](HeadlessHost& h) { h.click(kGiveUpX, kGiveUpY, 3000); });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(pausedWaits, 0);
    EXPECT_EQ(host.menuLog.size(), 6u);  // one game, given up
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
            h.click(kGiveUpX, kGiveUpY, 2000);
        });
    } else {
        host.pressShortcut(c.item, 100);
        host.whenIdle = [](HeadlessHost& h) {
            if (Round == 1 && h.menuLog.size() == 3) h.click(kGiveUpX, kGiveUpY, 2000);
        };
    }
    EXPECT_EQ(run(), c.status);
    if (std::string(c.item) == "CLOSE0") {
        EXPECT_EQ(host.menuLog.size(), c.inGame ? 3u : 0u);
        if (c.inGame) {
            EXPECT_LE(host.now - pressed, 10000 + host.passCost);
        }
    } else {
        EXPECT_EQ(host.menuLog.size(), 6u);  // one game, and only one
        EXPECT_EQ(host.sounds.size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Input, Shortcut,
                         ::testing::Values(ShortcutCase{"NewGameWhileIdle", false, "PLAY1", HeadlessHost::kScriptEnded},
                                           ShortcutCase{"NewGameDuringAGame", true, "PLAY1", HeadlessHost::kScriptEnded},
                                           ShortcutCase{"QuitWhileIdle", false, "CLOSE0", 0},
                                           ShortcutCase{"QuitDuringAGame", true, "CLOSE0", 0}),
                         [](const auto& info) { return info.param.name; });

// The keyboard: a table of key sequences and where they leave the board cursor. "LRUD" are
// the arrows, "m" a move of the mouse over the canvas, "c" a click below the felt, which
// picks nothing. The first arrow shows the cursor where it is, the next ones move it; the
// mouse hides it, and the next arrow shows it again where it was.
struct CursorCase {
    const char* name;
    const char* keys;
    int col, row;
    bool shown;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

// The outline the window draws for the cursor on cell (col, row): inside the pick mark.
Rect CursorRect(int col, int row) { return {12 + 38 * col, 12 + 47 * row, 44 + 38 * col, 53 + 47 * row}; }

// Scripts `keys` as above, 50 ms apart.
void Script(HeadlessHost& h, const std::string& keys) {
    for (char k : keys) {
        switch (k) {
        case 'L': h.pressKey(Key::Left, 50); break;
        case 'R': h.pressKey(Key::Right, 50); break;
        case 'U': h.pressKey(Key::Up, 50); break;
        case 'D': h.pressKey(Key::Down, 50); break;
        case 'P': h.pressKey(Key::Pick, 50); break;
        case 'm': h.moveTo(600, 200, 50); break;
        case 'c': h.click(300, 500, 50); break;
        }
    }
}

class CursorMoves : public InputTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoves, FollowTheArrowsUpToTheEdges) {
    CursorCase c = GetParam();
    int col = -1, row = -1;
    Rect shown = kNoRect;
    ProgramTest::play("PLAY1", [&](HeadlessHost& h, int calls) {
        if (calls == 0) {
            h.now += 1000000;
            Script(h, c.keys);
        } else if (calls == 1) {
            col = CursorCol, row = CursorRow, shown = h.cursor;
            h.click(kGiveUpX, kGiveUpY, 500);
        }
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(shown, c.shown ? CursorRect(c.col, c.row) : kNoRect);
    EXPECT_EQ(host.cursor, kNoRect);  // not once the game is over
    EXPECT_TRUE(host.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, CursorMoves,
    ::testing::Values(CursorCase{"NoKey", "", 0, 0, false}, CursorCase{"FirstArrowShows", "R", 0, 0, true},
                      CursorCase{"SecondArrowMoves", "RR", 1, 0, true}, CursorCase{"Down", "DDD", 0, 2, true},
                      CursorCase{"StopsAtTheTopLeft", "RLLUU", 0, 0, true},
                      CursorCase{"StopsAtTheRightEdge", "RRRRRRRRRRRRRRRRRRRR", 16, 0, true},
                      CursorCase{"StopsAtTheBottom", "DDDDDDDDDDDDD", 0, 9, true},
                      CursorCase{"BottomRightCorner", "RRRRRRRRRRRRRRRRRRDDDDDDDDDDDD", 16, 9, true},
                      CursorCase{"UpAndLeftBack", "RRRDDLU", 1, 1, true},
                      CursorCase{"MouseMoveHides", "RRRm", 2, 0, false},
                      CursorCase{"ArrowAfterTheMouseShowsItWhereItWas", "RRRmR", 2, 0, true},
                      CursorCase{"AndMovesItThen", "RRRmRR", 3, 0, true},
                      CursorCase{"ClickHides", "RRc", 1, 0, false}),
    [](const auto& info) { return info.param.name; });

// Every round starts with the cursor on the top-left cell, still shown if it was; it is not
// drawn during the round-clear pause, nor once the game is over, and a new game starts with
// it hidden.
TEST_F(InputTest, CursorStartsEveryRoundTopLeft) {
    std::vector<Rect> atClear;
    std::vector<std::pair<int, Rect>> seen;  // round, cursor
    host.onBlock = [this, &atClear](const char* why) {
        if (Round == 1 && PairsCleared == 85 && std::string(why) == "pause") atClear.push_back(host.cursor);
    };
    host.choose("PLAY1");
    host.whenIdle = [&seen, calls = 0](HeadlessHost& h) mutable {
        if (Round == 0 && calls == 3) {
            ++calls;
            h.pressShortcut("PLAY1", 500);
        }
        if (Round == 0) return;
        switch (calls++) {
        case 0: Script(h, "RRRDD"); break;
        case 1:
            seen.emplace_back(Round, h.cursor);
            PairsCleared = 85;
            h.now += 4000000;
            break;
        case 2:
            seen.emplace_back(Round, h.cursor);
            h.pressKey(Key::GiveUp, 500);
            break;
        case 4:
            seen.emplace_back(Round, h.cursor);
            Script(h, "D");
            break;
        case 5:
            seen.emplace_back(Round, h.cursor);
            h.pressKey(Key::GiveUp, 500);
            break;
        }
    };
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (std::pair{1, CursorRect(2, 2)}));
    EXPECT_EQ(seen[1], (std::pair{2, CursorRect(0, 0)}));
    EXPECT_EQ(seen[2], (std::pair{1, kNoRect}));
    EXPECT_EQ(seen[3], (std::pair{1, CursorRect(0, 0)}));
    ASSERT_FALSE(atClear.empty());
    for (Rect r : atClear) EXPECT_EQ(r, kNoRect);
    EXPECT_EQ(host.cursor, kNoRect);
    EXPECT_EQ(host.menuLog.size(), 15u);  // two games, each ended by Ctrl+G, the first in round 2
}

// A game played by the keyboard and the same game played by the mouse, in the easy mode so
// that no clock shows how long each took: a first pick, the same cell again (a beep), a miss,
// a match, the emptied cell (a beep), then Give Up. The sounds, the beeps and the whole
// canvas are the same: the cursor is never in the canvas's pixels.
struct Played {
    Canvas canvas;
    std::size_t sounds;
    int beeps;
    int pairs;
};

class KeyboardGame : public InputTest {
protected:
    Played playEasyGame(bool byKeyboard) {
        ProgramTest::play("PLAY2", [byKeyboard](HeadlessHost& h, int calls) {
            if (calls != 0) return;
            // (0, 0), again, a cell of another kind, then row 0's next tile and a tile of its
            // kind, then that emptied cell.
            int a = BoardKind[CellNumber(0, 0)];
            int missCol = 1;
            while (BoardKind[CellNumber(missCol, 0)] == a) ++missCol;
            int c = BoardKind[CellNumber(2, 0)], d = CellNumber(2, 0) + 1;
            while (BoardKind[d] != c) ++d;
            std::vector<std::pair<int, int>> picks = {{0, 0},      {0, 0}, {missCol, 0}, {2, 0},
                                                      {(d - 1) % 17, (d - 1) / 17}, {2, 0}};
            int col = 0, row = 0;
            if (byKeyboard) h.pressKey(Key::Down, 500);  // shows the cursor
            for (auto [toCol, toRow] : picks) {
                if (!byKeyboard) {
                    h.click(TileX(toCol), TileY(toRow), 1000, 20);
                    continue;
                }
                // Keys pressed during a pick's sound and pause would be dropped.
                int wait = 1000;
                for (; col < toCol; ++col, wait = 40) h.pressKey(Key::Right, wait);
                for (; col > toCol; --col, wait = 40) h.pressKey(Key::Left, wait);
                for (; row < toRow; ++row, wait = 40) h.pressKey(Key::Down, wait);
                for (; row > toRow; --row, wait = 40) h.pressKey(Key::Up, wait);
                h.pressKey(Key::Pick, wait == 1000 ? 1000 : 500);
            }
            if (byKeyboard)
                h.pressKey(Key::GiveUp, 1000);
            else
                h.click(kGiveUpX, kGiveUpY, 1000);
        });
        int pairs = -1;
        host.onBlock = [&pairs](const char*) { pairs = PairsCleared; };
        EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
        return {CanvasNow(), host.sounds.size(), host.beeps, pairs};
    }
};

TEST_F(KeyboardGame, LeavesTheCanvasOfTheSameGameByMouse) {
    Played mouse = playEasyGame(false);
    TearDown();
    host = HeadlessHost();
    SetUp();
    Played keys = playEasyGame(true);
    EXPECT_EQ(mouse.sounds, 4u);  // the first pick, the miss, the two of the match
    EXPECT_EQ(mouse.beeps, 2);
    EXPECT_EQ(mouse.pairs, 1);
    EXPECT_EQ(keys.sounds, mouse.sounds);
    EXPECT_EQ(keys.beeps, mouse.beeps);
    EXPECT_EQ(keys.pairs, mouse.pairs);
    EXPECT_TRUE(keys.canvas == mouse.canvas);
}

// Ctrl+G gives up like the button, in either wait and while paused: the points of a cleared
// round enter the table and the file.
enum class GiveUpAt { FirstWait, SecondWait, Paused };
class GiveUpKey : public InputTest, public ::testing::WithParamInterface<GiveUpAt> {};

TEST_P(GiveUpKey, EntersTheScore) {
    GiveUpAt at = GetParam();
    std::string file = fileBytes("qelvant_sc.dat");
    std::int32_t points = 0;
    ProgramTest::play("PLAY1", [at, &points](HeadlessHost& h, int calls) {
        if (calls == 0) {
            PairsCleared = 85;
            h.now += 4000000;
        } else if (calls == 1) {
            points = Points;
            if (at == GiveUpAt::SecondWait) h.pressKey(Key::Pick, 500);
            if (at == GiveUpAt::Paused) h.pressKey(Key::Hold, 500);
            h.pressKey(Key::GiveUp, 1000);
        }
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_GT(points, 200);
    EXPECT_EQ(HiScoreTable[0].ScoreText, NumberToText(points));
    EXPECT_NE(fileBytes("qelvant_sc.dat"), file);
    EXPECT_EQ(host.sounds.size(), at == GiveUpAt::SecondWait ? 1u : 0u);
    EXPECT_EQ(host.menuLog.size(), 9u);  // ended in round 2
}

std::string GiveUpAtName(const ::testing::TestParamInfo<GiveUpAt>& info) {
    const char* names[] = {"InTheFirstWait", "InTheSecondWait", "WhilePaused"};
    return names[int(info.param)];
}
INSTANTIATE_TEST_SUITE_P(Keyboard, GiveUpKey,
                         ::testing::Values(GiveUpAt::FirstWait, GiveUpAt::SecondWait, GiveUpAt::Paused), GiveUpAtName);

// Board keys pressed while the game is paused, also several seen at once with the resume,
// during the round-clear pause or during the pause after a miss are dropped: the cursor is where it was, and no pick is made. The
// cursor is not drawn while paused.
enum class Block { Paused, RoundClear, Miss };
class KeysInABlock : public InputTest, public ::testing::WithParamInterface<Block> {};

TEST_P(KeysInABlock, AreDropped) {
    Block block = GetParam();
    int col = -1, row = -1;
    std::vector<Rect> whilePaused;
    ProgramTest::play("PLAY1", [&, block](HeadlessHost& h, int calls) {
        if (calls == 0) {
            Script(h, "RR");  // on (1, 0)
            if (block == Block::Paused) {
                h.pressKey(Key::Hold, 500);
                Script(h, "RRDDP");
                // Two arrows and the resume that the game sees in one wake.
                h.pressKey(Key::Right, 500);
                h.pressKey(Key::Down, 0);
                h.pressKey(Key::Hold, 0);
            } else if (block == Block::Miss) {
                h.click(TileX(0), TileY(0), 500, 20);  // row 0 of the columns 0, 1 and 2 holds
                h.click(TileX(2), TileY(0), 500, 20);  // three different kinds
                h.schedule({Input::KeyPress, h.now + 520000 + 500000 + 20000 + 150000, 0, 0, {}, Key::Pick});
            }
        } else if (calls == 1 && block == Block::RoundClear) {
            PairsCleared = 85;
            std::int64_t t = h.now + 1000000;
            for (Key k : {Key::Right, Key::Down, Key::Pick}) h.schedule({Input::KeyPress, t += 10000, 0, 0, {}, k});
            h.now += 4000000;
        } else if (calls == (block == Block::RoundClear ? 2 : 1)) {
            col = CursorCol, row = CursorRow;
            h.click(kGiveUpX, kGiveUpY, 500);
        }
    });
    host.onWait = [this, &whilePaused](bool idle) {
        if (idle && Round != 0) whilePaused.push_back(host.cursor);
    };
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(col, block == Block::RoundClear ? 0 : 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(host.sounds.size(), block == Block::Miss ? 2u : 0u);
    EXPECT_EQ(host.beeps, 0);
    if (block == Block::Paused) {
        ASSERT_FALSE(whilePaused.empty());
        for (Rect r : whilePaused) EXPECT_EQ(r, kNoRect);
    }
}

std::string BlockName(const ::testing::TestParamInfo<Block>& info) {
    const char* names[] = {"WhilePaused", "DuringTheRoundClear", "DuringTheMissPause"};
    return names[int(info.param)];
}
INSTANTIATE_TEST_SUITE_P(Keyboard, KeysInABlock, ::testing::Values(Block::Paused, Block::RoundClear, Block::Miss),
                         BlockName);

// A held key's auto-repeats are ignored: a held arrow moves the cursor once, a held Space
// picks once (no second pick of the same cell, so no beep).
TEST_F(InputTest, HeldKeysDoNotRepeat) {
    int col = -1;
    ProgramTest::play("PLAY1", [&col](HeadlessHost& h, int calls) {
        if (calls == 0) {
            Script(h, "R");
            h.holdKey(Key::Right, 10, 500);
            h.holdKey(Key::Pick, 10, 500);
        } else if (calls == 1) {
            col = CursorCol;
            h.click(kGiveUpX, kGiveUpY, 500);
        }
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(PickCol1, 1);
}

// A click and a Space that arrive in the same pass: the click is the first pick, the Space
// the second at the next pass; neither is lost, neither is taken twice.
TEST_F(InputTest, KeyPickAfterAPendingClick) {
    ProgramTest::play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls != 0) return;
        Script(h, "RRR");  // on (2, 0); row 0 of the columns 0, 1 and 2 holds three kinds
        std::int64_t t = h.now + 500000;
        h.schedule({Input::Move, t, TileX(0), TileY(0), {}});
        h.schedule({Input::Press, t + 1000, TileX(0), TileY(0), {}});
        h.schedule({Input::KeyPress, t + 2000, 0, 0, {}, Key::Pick});
        h.schedule({Input::Release, t + 3000, TileX(0), TileY(0), {}});
        h.click(kGiveUpX, kGiveUpY, 2000);
    });
    host.passCost = 5000;  // all three arrive before one pass looks
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_EQ(PickCol1, 0);
    EXPECT_EQ(PickCol2, 2);
    EXPECT_EQ(host.beeps, 0);
}

}  // namespace
