// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game on the headless host: rounds cleared by a scripted player, the
// clock running out, Give Up in both waits, the easy mode, what the waits see of the mouse,
// and a game ended by closing the window or by an error.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/picks.h"
#include "hiscores/hifile.h"
#include "presentation/regions.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "state/game_state.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"

namespace {

std::uint32_t At(const Canvas& canvas, int x, int y) { return canvas[y * CanvasWidth() + x]; }

constexpr ScreenBox kBoard{10, 10, 654, 486};      // the felt inside its outline
constexpr ScreenBox kBand{10, 195, 654, 295};       // the game-over band
constexpr ScreenBox kHiScorePanel{50, 50, 618, 430};

// Every pixel of `area` has `color`.
bool Fills(const Canvas& canvas, ScreenBox area, std::uint32_t color) {
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x)
            if (At(canvas, x, y) != color) return false;
    return true;
}

// `base` with `draw` done over it by the canvas operations: what a screen should show.
Canvas Redrawn(const Canvas& base, const std::function<void()>& draw) {
    std::copy(base.begin(), base.end(), CanvasPixels());
    draw();
    return CanvasNow();
}

// Whether two screens agree in every pixel of `box`; a failure names the first differences.
::testing::AssertionResult SameIn(const Canvas& shown, const Canvas& expected, ScreenBox box) {
    int differences = 0;
    ::testing::Message first;
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x)
            if (At(shown, x, y) != At(expected, x, y) && ++differences <= 3)
                first << " (" << x << ", " << y << ") " << std::hex << At(shown, x, y) << " for "
                      << At(expected, x, y) << std::dec;
    if (differences == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences << " pixels differ:" << first;
}

// A large message of the game flow: its shadow at (x, y), its face 2 pixels up and left.
struct Message {
    const char* text;
    int x, y, shadow, face;
};
constexpr Message kRoundClear{"ROUND CLEAR", 206, 222, 0, 12};
constexpr Message kGameOver{"GAME OVER", 224, 222, 14, 10};
constexpr Message kGiveUp{"GIVE  UP", 224, 222, 0, 0};

void Write(const Message& m) {
    DrawText(m.x, m.y, m.text, 3, 3, m.shadow);
    DrawText(m.x - 2, m.y - 2, m.text, 3, 3, m.face);
}

// A value field showing `value`: its digits start after the sign cell.
constexpr int kRoundDigits = 226, kPointsDigits = 538;
void Print(ScreenBox field, int firstDigit, long value) {
    FillBox(field, 0);
    DrawText(firstDigit, field.y1 + 1, std::to_string(value), 2, 1, 14);
}

// A freshly drawn felt under a new deal: the outline black all round, and felt green in the
// one-pixel gaps between the columns of tiles, whatever was drawn over the felt before.
::testing::AssertionResult FreshFelt(const Canvas& shown) {
    std::vector<std::pair<int, int>> wrong;
    auto check = [&](int x, int y, int color) {
        if (At(shown, x, y) != PaletteColor(color)) wrong.emplace_back(x, y);
    };
    for (int x = 9; x <= 655; ++x) check(x, 9, 0), check(x, 487, 0);
    for (int y = 9; y <= 487; ++y) check(9, y, 0), check(655, y, 0);
    for (int column = 0; column + 1 < kColumns; ++column)
        for (int y = kBoard.y1; y <= kBoard.y2; ++y) check(CellX(column) + 37, y, 3);
    if (wrong.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong.size() << " pixels wrong, the first at (" << wrong[0].first
                                         << ", " << wrong[0].second << ")";
}

constexpr int kGiveUpX = 57, kGiveUpY = 518;  // the middle of the Give Up button

std::pair<int, int> Middle(int cell) {
    return {CellX((cell - 1) % kColumns) + 18, CellY((cell - 1) / kColumns) + 22};
}

// Scripts clicks on the first tile left on the board and the next one of its kind; nothing
// once the board is empty. Each press comes after the sound and the pause of the release
// before it.
void ClickNextPair(HeadlessHost& h) {
    int first = 1;
    while (first <= kCells && BoardKind[first] == 0) ++first;
    int second = first + 1;
    while (second <= kCells && BoardKind[second] != BoardKind[first]) ++second;
    if (second > kCells) return;
    h.click(Middle(first).first, Middle(first).second, 200, 1);
    h.click(Middle(second).first, Middle(second).second, 200, 1);
}

const std::vector<std::pair<std::string, bool>> kOneGameOfMenus = {
    {"PLAY0", false}, {"HI0", false}, {"OPT0", false}, {"PLAY0", true}, {"HI0", true}, {"OPT0", true}};

class GameFlowTest : public ProgramTest {
protected:
    // Plays pairs read from the board until round `rounds` is cleared, then waits `waitMs`
    // and gives up.
    void clearRounds(const char* item, int rounds, int waitMs) {
        play(item, [rounds, waitMs, gaveUp = false](HeadlessHost& h, int) mutable {
            if (gaveUp) return;
            if (Round > rounds) {
                gaveUp = true;
                h.click(kGiveUpX, kGiveUpY, waitMs);
                return;
            }
            ClickNextPair(h);
        });
        EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    }

    // The index of the first stop of round `round` for which `test` holds.
    std::size_t find(int round, std::function<bool(const Stop&)> test) const {
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (stops[i].round == round && test(stops[i])) return i;
        ADD_FAILURE() << "no such stop in round " << round;
        return 0;
    }
    std::int64_t lengthMs(std::size_t i) const { return (stops[i + 1].at - stops[i].at) / 1000; }
};

// The time of every round, and at every clear the bonus of the time left at the 85th match
// times the round, written after "ROUND CLEAR" on an emptied felt, then 3 s before the next
// round. The round-clear test comes before the clock step, so no step falls in between, and
// the clock's count of calls runs on into the next round. The give-up in round 11 offers
// the points to the table.
TEST_F(GameFlowTest, ScriptedPlayerClearsRoundsForTheirBonus) {
    Canvas atClear;  // the screen in the pause after the first round's clear
    watch = [this, &atClear](const char*) {
        if (atClear.empty() && Points > 0) atClear = host.screen;
    };
    clearRounds("PLAY1", 10, 200);

    std::int32_t points = 0;
    int carriedCounts = 0;
    for (int round = 1; round <= 11; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(stops[find(round, [](const Stop&) { return true; })].timeLeft, std::max(80, 280 - 20 * round));
        if (round == 11) break;
        std::size_t match = find(round, [](const Stop& s) { return s.pairs == 85; });
        EXPECT_EQ(lengthMs(match), 200);
        EXPECT_EQ(lengthMs(match + 1), 3000);
        points += stops[match].timeLeft * round;
        EXPECT_EQ(stops[match + 1].points, points);
        EXPECT_EQ(stops[match + 2].round, round + 1);
        EXPECT_EQ(stops[match + 2].tickCount, stops[match].tickCount);
        carriedCounts += stops[match].tickCount != 0;
    }
    EXPECT_GT(carriedCounts, 0);

    ASSERT_FALSE(atClear.empty());
    EXPECT_TRUE(SameIn(atClear, Redrawn(atClear, [] { FillBox(kBoard, 3); Write(kRoundClear); }), kBoard));
    EXPECT_EQ(host.menuLog.size(), 3u * 11 + 3);
    EXPECT_EQ(host.menuLog.back(), kOneGameOfMenus.back());
    EXPECT_EQ(HiScoreTable[0].ScoreText, NumberToText(points));  // offered at the give-up
}

// Whenever the game blocks (a pick's sound, the pause of a match or a miss, the round-clear
// pause, each step of the band, the game-over sound), the window already shows everything
// drawn so far.
TEST_F(GameFlowTest, TheScreenIsUpToDateWheneverTheGameBlocks) {
    int blocks = 0, stale = 0;
    host.onBlock = [this, &blocks, &stale](const char*) {
        if (Round == 2 && GameOver == 0) return;  // round 2 only waits for its time to run out
        ++blocks;
        if (host.screen != CanvasNow()) ++stale;
    };
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (Round != 1) return;
        if (calls == 0) {  // a miss first
            int other = 2;
            while (BoardKind[other] == BoardKind[1]) ++other;
            h.click(Middle(1).first, Middle(1).second, 200, 1);
            h.click(Middle(other).first, Middle(other).second, 200, 1);
            return;
        }
        ClickNextPair(h);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(Round, 0);  // round 2 ran out of time
    EXPECT_GT(blocks, 2 * 85 + 2 + 51 + 1);
    EXPECT_EQ(stale, 0);
}

// In the easy mode the clock stands still at 0 and the time field stays empty; a cleared
// board earns nothing and the game outlasts any round's time until it is given up.
TEST_F(GameFlowTest, EasyModeHasNoClockAndNoPoints) {
    clearRounds("PLAY2", 1, 300 * 1000);
    EXPECT_EQ(stops[find(2, [](const Stop&) { return true; })].timeLeft, 0);
    for (const Stop& s : stops) {
        EXPECT_EQ(s.timeLeft, 0);
        EXPECT_EQ(s.tickCount, 0);
        EXPECT_EQ(s.points, 0);
    }
    EXPECT_TRUE(Fills(CanvasNow(), TimeField, PaletteColor(0)));
    EXPECT_GT(host.now, 300 * 1000000LL);
    for (const auto& sound : host.sounds) EXPECT_EQ(sound.name, "OTO1.WAV");
}

// 260 units of 101 clock steps, then the band in 51 steps of 50 ms, "GAME OVER", the
// game-over sound, 1 s, and the menus back, with no hi-score offered; also when the time
// runs out after a first pick, whose face and mark then stay shown.
class ClockRunsOut : public GameFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClockRunsOut, EndsTheGameWithTheBand) {
    bool firstPick = GetParam();
    Canvas dealt, picked;  // the screen at the first clock step and at the pick's sound
    watch = [this, &dealt, &picked](const char* why) {
        if (dealt.empty()) dealt = host.screen;
        if (picked.empty() && std::string(why) == "sound") picked = host.screen;
    };
    play("PLAY1", [firstPick](HeadlessHost& h, int calls) {
        if (firstPick && calls == 0) h.click(CellX(0) + 18, CellY(0) + 22, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);

    ASSERT_EQ(host.sounds.size(), firstPick ? 2u : 1u);
    EXPECT_EQ(host.sounds.back().name, "OVER.WAV");
    std::size_t sound = stops.size() - 2;
    ASSERT_EQ(stops[sound].why, "sound");
    std::size_t band = sound - 51;
    for (std::size_t i = band; i < sound; ++i) EXPECT_EQ(lengthMs(i), 50);
    // The last clock step, whose pause ends 10 ms after the one before it ended.
    EXPECT_EQ(stops[band].at - stops[band - 1].at, 10000 - host.passCost);
    int clockSteps = 0;
    for (std::size_t i = 0; i < band; ++i) clockSteps += stops[i].why == "pause";
    EXPECT_EQ(clockSteps, 260 * 101);
    EXPECT_EQ(host.now - host.sounds.back().at - host.sounds.back().length, 1000000);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(TimeLeft, 0);
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
    EXPECT_EQ(TextToNumber(HiScoreTable[0].ScoreText), 0);

    Canvas canvas = CanvasNow();
    EXPECT_EQ(At(canvas, 47, 194), PaletteColor(3));  // a felt gap between two columns
    EXPECT_EQ(At(canvas, 47, 296), PaletteColor(3));
    if (firstPick) {
        ScreenBox cell{CellX(0), CellY(0), CellX(0) + 36, CellY(0) + 46};
        EXPECT_FALSE(SameIn(picked, dealt, cell));
        EXPECT_TRUE(SameIn(canvas, picked, cell));
    }
    EXPECT_TRUE(SameIn(canvas, Redrawn(canvas, [] { FillBox(kBand, 0); Write(kGameOver); }), kBand));
}

INSTANTIATE_TEST_SUITE_P(GameFlow, ClockRunsOut, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterAFirstPick" : "WithoutAPick"; });

// A release inside the Give Up button ends the game at once in either wait: "GIVE  UP" in
// black over the board, no sound, the menus back.
class GiveUp : public GameFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GiveUp, EndsTheGameInEitherWait) {
    bool firstPick = GetParam();
    Canvas before;
    play("PLAY1", [firstPick, &before](HeadlessHost& h, int calls) {
        if (firstPick && calls == 0) {
            h.click(CellX(0) + 18, CellY(0) + 22, 1000);
        } else if (before.empty()) {
            before = CanvasNow();
            h.click(kGiveUpX, kGiveUpY, 1000);
        }
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);

    EXPECT_LT(host.now, 5 * 1000000LL);
    EXPECT_EQ(host.sounds.size(), firstPick ? 1u : 0u);
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
    Canvas after = CanvasNow();
    EXPECT_FALSE(SameIn(after, before, kBoard));
    EXPECT_TRUE(SameIn(after, Redrawn(before, [] { Write(kGiveUp); }), kBoard));
}

INSTANTIATE_TEST_SUITE_P(GameFlow, GiveUp, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WaitingForASecondPick" : "WaitingForAFirstPick"; });

// Only the inside of the button (20, 506)-(95, 530), without its border pixels, gives up; a
// release on the border or beside the button goes to the picks, which find no tile there,
// and the game goes on.
struct GiveUpPoint {
    int x, y;
    bool givesUp;
};
void PrintTo(const GiveUpPoint& p, std::ostream* os) { *os << p.x << "," << p.y; }
class GiveUpEdge : public GameFlowTest, public ::testing::WithParamInterface<GiveUpPoint> {};

TEST_P(GiveUpEdge, OnlyTheInsideGivesUp) {
    GiveUpPoint p = GetParam();
    bool playingOn = false;
    play("PLAY1", [p, &playingOn](HeadlessHost& h, int calls) {
        if (calls == 0) {
            h.click(p.x, p.y, 500);
        } else if (calls == 1) {
            playingOn = true;
            h.click(kGiveUpX, kGiveUpY, 500);
        }
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(playingOn, !p.givesUp);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, GiveUpEdge,
                         ::testing::Values(GiveUpPoint{20, 518, false}, GiveUpPoint{21, 518, true},
                                           GiveUpPoint{94, 518, true}, GiveUpPoint{95, 518, false},
                                           GiveUpPoint{96, 518, false}, GiveUpPoint{57, 506, false},
                                           GiveUpPoint{57, 507, true}, GiveUpPoint{57, 529, true},
                                           GiveUpPoint{57, 530, false}, GiveUpPoint{21, 507, true},
                                           GiveUpPoint{94, 529, true}),
                         [](const auto& info) {
                             return "At" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
                         });

// A press still held when the miss pause ends is handled at its release, where the pointer
// is then; a quick click wholly inside the same pause is not a click.
TEST_F(GameFlowTest, PressHeldPastAPauseIsHandledAtItsRelease) {
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls != 0) return;
        // Row 0 of the columns 0, 1, 2 and 3 hold four different kinds.
        h.click(CellX(0) + 18, CellY(0) + 22, 1000);
        h.click(CellX(1) + 18, CellY(0) + 22, 1000);     // a miss: sound, then 300 ms
        h.click(CellX(2) + 18, CellY(0) + 22, 150, 50);  // inside the pause
        h.click(CellX(3) + 18, CellY(0) + 22, 50, 500);  // held past its end
        h.click(kGiveUpX, kGiveUpY, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_EQ(host.sounds.size(), 3u);
    EXPECT_LT(host.sounds[1].length, 150000);
    EXPECT_EQ(PickCol1, 3);
}

// Without the sound files the picks and the game over are silent and cost no time; the game
// goes on as before.
TEST_F(GameFlowTest, MissingSoundFilesAreSilent) {
    removeFile("OTO1.WAV");
    removeFile("OVER.WAV");
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls == 0) h.click(CellX(0) + 18, CellY(0) + 22, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(PickCol1, 0);  // the pick was taken
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
    // Nothing but the passes and the closing pauses took time: 260 units, the band, 1 s.
    EXPECT_LT(host.now, 260LL * 101 * (10000 + host.passCost) + 51 * 50000 + 1000000 + 500000);
}

// While the button is held the waits make no clock step: the steps on either side of a
// 10-s hold are one call apart.
TEST_F(GameFlowTest, HoldingTheButtonStopsTheClock) {
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls != 0) return;
        h.click(300, 500, 2000, 10000);
        h.click(kGiveUpX, kGiveUpY, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    auto position = [](const Stop& s) { return s.timeLeft * 101 - s.tickCount; };
    std::size_t held = 0;
    while (held + 1 < stops.size() && stops[held + 1].at - stops[held].at < 10 * 1000000LL) ++held;
    ASSERT_LT(held + 1, stops.size());
    EXPECT_EQ(position(stops[held]) - position(stops[held + 1]), 1);
}

// The clock keeps its schedule: a unit that ended late is made up by the passes after it, so
// the next unit ends 2.02 s after the one before the late one; a stop that lasts beyond the
// next unit's end by more than the bound starts the schedule anew from the end of the stop.
// Every unit is 101 clock steps.
struct StallCase {
    const char* name;
    int stallMs;    // at the 101st clock step of the unit from 250 to 249
    bool caughtUp;  // else the schedule starts anew
};
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

class ClockStall : public GameFlowTest, public ::testing::WithParamInterface<StallCase> {};

TEST_P(ClockStall, IsMadeUpWithinABound) {
    StallCase c = GetParam();
    std::int64_t stallEnd = -1;
    watch = [this, c, &stallEnd](const char* why) {
        const Stop& s = stops.back();
        if (std::string(why) != "pause" || s.timeLeft != 250 || s.tickCount != 100 || stallEnd >= 0) return;
        host.stall(c.stallMs * 1000LL);
        stallEnd = host.now;
    };
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls == 0) h.click(kGiveUpX, kGiveUpY, 20000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    // A unit ends with its 101st pause; the pass after it polls, then pauses again.
    auto unitEnd = [this](int timeLeft) {
        for (const Stop& s : stops)
            if (s.why == "pause" && s.timeLeft == timeLeft) return s.at - host.passCost;
        return std::int64_t(-1);
    };
    for (int timeLeft : {250, 249}) {
        int steps = 0;
        for (const Stop& s : stops) steps += s.why == "pause" && s.timeLeft == timeLeft;
        EXPECT_EQ(steps, 101) << "the unit from " << timeLeft;
    }
    ASSERT_GE(stallEnd, 0);
    EXPECT_EQ(unitEnd(249), stallEnd);
    if (c.caughtUp) {
        EXPECT_EQ(unitEnd(248) - unitEnd(250), 2 * 1010000);
    } else {
        EXPECT_EQ(unitEnd(248) - stallEnd, 1010000 + host.passCost);  // the grid starts after the look
    }
    EXPECT_EQ(unitEnd(247) - unitEnd(248), 1010000);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, ClockStall,
                         ::testing::Values(StallCase{"Late40ms", 40, true}, StallCase{"Late90ms", 90, true},
                                           StallCase{"Stopped150ms", 150, true},
                                           StallCase{"Stopped2s", 2000, false}),
                         [](const auto& info) { return info.param.name; });

// Every round starts on a freshly drawn felt, whatever the hi-score table, the last round
// or the last game left on it, and shows its round and the points of that moment in their
// fields; the bonus of a cleared round shows at once. Game 1 starts over the hi-score table,
// clears round 1 and gives up in round 2 with its points; game 2 starts over the table that
// the give-up drew.
TEST_F(GameFlowTest, EveryRoundStartsOnAFreshFeltShowingRoundAndPoints) {
    struct Shot {
        int round;
        std::int32_t points;
        Canvas screen;
    };
    std::vector<Shot> starts, clears;
    int lastRound = 0;
    watch = [this, &starts, &clears, &lastRound](const char*) {
        if (Round != 0 && Round != lastRound) starts.push_back({Round, Points, host.screen});
        if (clears.empty() && Points > 0) clears.push_back({Round, Points, host.screen});
        lastRound = Round;
    };
    host.choose("HI1");
    host.choose("PLAY1");
    host.whenIdle = [phase = 0](HeadlessHost& h) mutable {
        if (phase == 0 && Round == 1) {
            ClickNextPair(h);
        } else if ((phase == 0 && Round == 2) || (phase == 2 && Round == 1)) {
            ++phase;
            h.click(kGiveUpX, kGiveUpY, 1000);
        } else if (phase == 1 && Round == 0) {
            ++phase;
            h.choose("PLAY1");
        }
    };
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);

    ASSERT_EQ(clears.size(), 1u);
    std::int32_t bonus = clears[0].points;
    EXPECT_TRUE(SameIn(clears[0].screen, Redrawn(clears[0].screen, [&] { Print(PointsField, kPointsDigits, bonus); }),
                       PointsField));
    ASSERT_EQ(starts.size(), 3u);
    const std::pair<int, std::int32_t> shown[] = {{1, 0}, {2, bonus}, {1, 0}};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE("round start " + std::to_string(i + 1));
        const Canvas& screen = starts[i].screen;
        EXPECT_TRUE(FreshFelt(screen));
        Canvas expected = Redrawn(screen, [&] {
            Print(RoundField, kRoundDigits, shown[i].first);
            Print(PointsField, kPointsDigits, shown[i].second);
        });
        EXPECT_TRUE(SameIn(screen, expected, RoundField));
        EXPECT_TRUE(SameIn(screen, expected, PointsField));
    }
}

// An easy game after a normal one starts with the time field cleared of the digits that the
// normal game left there, and keeps it empty.
TEST_F(GameFlowTest, EasyGameAfterANormalOneShowsNoTime) {
    int normalShowingTime = 0, easyBlocks = 0, easyShowingTime = 0;
    watch = [&](const char*) {
        bool empty = Fills(host.screen, TimeField, PaletteColor(0));
        if (GameMode == Mode::Normal) normalShowingTime += !empty;
        if (GameMode == Mode::Easy) ++easyBlocks, easyShowingTime += !empty;
    };
    host.choose("PLAY1");
    host.click(kGiveUpX, kGiveUpY, 3000);
    host.choose("PLAY2", 500);
    host.click(kGiveUpX, kGiveUpY, 3000);
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_GT(normalShowingTime, 0);
    EXPECT_GT(easyBlocks, 100);
    EXPECT_EQ(easyShowingTime, 0);
}

// Closing the window in the middle of a game, with points that the table would take, lets
// the pause or the sound in progress finish; the program then ends at its next look at the
// window, with status 0, and the score file is left as it was.
struct Closing {
    const char* label;
    const char* why;  // the round-clear pause after round 1, or the first pick sound of round 2
};
void PrintTo(const Closing& closing, std::ostream* os) { *os << closing.label; }
class ClosingTheWindow : public GameFlowTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTheWindow, FinishesWhatBlocksAndEndsWithoutSaving) {
    const std::string why = GetParam().why;
    std::string file = fileBytes("qelvant_sc.dat");
    std::int64_t blockEnd = -1;
    watch = [this, why, &blockEnd](const char* now) {
        if (blockEnd >= 0 || Points == 0 || now != why) return;
        blockEnd = host.now + (why == "pause" ? 3000000 : std::int64_t(0));
        host.schedule({HeadlessHost::Input::Close, host.now + 1000, 0, 0, {}});
    };
    play("PLAY1", [](HeadlessHost& h, int) { ClickNextPair(h); });
    EXPECT_EQ(run(), 0);

    ASSERT_GE(blockEnd, 0);
    if (why == "sound") blockEnd += host.sounds.back().length;
    EXPECT_GE(host.now, blockEnd);
    EXPECT_LT(host.now, blockEnd + 20000);  // a clock step and a look at the window
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(fileBytes("qelvant_sc.dat"), file);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, ClosingTheWindow,
                         ::testing::Values(Closing{"DuringTheRoundClearPause", "pause"},
                                           Closing{"DuringAPickSound", "sound"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A save that fails in the middle of a game (the give-up's points enter the table, the disk
// takes no more) ends the program through the error trap: the table drawn first, then the
// box with error 67, then status 1; the old file stays, and the game ends no other way.
TEST_F(GameFlowTest, ASaveFailingAtTheGiveUpEndsThroughTheErrorTrap) {
    std::string file = fileBytes("qelvant_sc.dat");
    auto files = [this] { return std::distance(std::filesystem::directory_iterator(dir), {}); };
    auto filesBefore = files();
    Canvas atBox;
    watch = [this, &atBox](const char* why) {
        if (std::string(why) == "box") atBox = host.screen;
    };
    // A full disk from round 2 on: no file may grow, and a write past that fails instead
    // of ending the process.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    play("PLAY1", [&saved, full = false](HeadlessHost& h, int) mutable {
        if (Round == 1) {
            ClickNextPair(h);
        } else if (!full) {
            full = true;
            rlimit none{0, saved.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
            h.click(kGiveUpX, kGiveUpY, 1000);
        }
    });
    EXPECT_EQ(run(), 1);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "error");
    EXPECT_EQ(host.boxes[0].text, "ｴﾗｰ 67が発生しました、[OK]ｸﾘｯｸすると終了します");
    EXPECT_EQ(fileBytes("qelvant_sc.dat"), file);
    EXPECT_EQ(files(), filesBefore);  // no copy left behind
    ASSERT_FALSE(atBox.empty());
    EXPECT_TRUE(SameIn(atBox, CanvasNow(), kHiScorePanel));
    EXPECT_EQ(At(atBox, 300, kHiScorePanel.y1), PaletteColor(15));
    EXPECT_EQ(At(atBox, kHiScorePanel.x2, 300), PaletteColor(0));
    EXPECT_EQ(At(atBox, 60, 420), PaletteColor(8));
    EXPECT_EQ(host.menuLog.back(), (std::pair<std::string, bool>{"OPT0", false}));
}

}  // namespace
