// The course of a game on the headless host: rounds cleared by a scripted player, the
// clock running out, Give Up in both waits, the easy mode, and what the waits see of the
// mouse.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/picks.h"
#include "hiscores/hifile.h"
#include "presentation/tiles.h"
#include "services/canvas.h"
#include "services/media.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"

namespace {

using Canvas = std::vector<std::uint32_t>;
Canvas CanvasNow() { return Canvas(CanvasPixels(), CanvasPixels() + CanvasWidth() * CanvasHeight()); }
std::uint32_t At(const Canvas& canvas, int x, int y) { return canvas[y * CanvasWidth() + x]; }

struct Box {
    int x1, y1, x2, y2;
    bool holds(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};
// Where the large messages may paint: face and shadow together.
constexpr Box kRoundClearText{204, 220, 469, 269};
constexpr Box kMessageText{222, 220, 439, 269};  // "GAME OVER", "GIVE  UP"
constexpr Box kBoard{10, 10, 654, 486};

bool Shows(const Canvas& canvas, Box box, std::uint32_t color) {
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x)
            if (At(canvas, x, y) == color) return true;
    return false;
}

// Every pixel of `area` outside `except` has `color`.
bool Fills(const Canvas& canvas, Box area, Box except, std::uint32_t color) {
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x)
            if (!except.holds(x, y) && At(canvas, x, y) != color) return false;
    return true;
}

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
    {"PLAY0", false}, {"HI0", false}, {"PLAY0", true}, {"HI0", true}};

class GameFlowTest : public ProgramTest {
protected:
    // Each pause and sound, with the game values at that moment.
    struct Stop {
        std::string why;
        std::int64_t at;
        int round, timeLeft, tickCount, pairs;
        std::int32_t points;
    };

    void SetUp() override {
        ProgramTest::SetUp();
        host.onBlock = [this](const char* why) {
            stops.push_back({why, host.now, Round, TimeLeft, TickCount, PairsCleared, Points});
        };
    }

    // Starts a game with `item`; `move` is called whenever the game has run out of scripted
    // input, with the count of earlier calls, and may script more.
    void play(const char* item, std::function<void(HeadlessHost&, int)> move) {
        host.choose(item);
        host.whenIdle = [move, calls = 0](HeadlessHost& h) mutable {
            if (Round != 0) move(h, calls++);
        };
    }

    // Plays pairs read from the board until round `rounds` is cleared, then waits `waitMs`
    // and gives up.
    void clearRounds(const char* item, int rounds, int waitMs) {
        play(item, [rounds, waitMs, gaveUp = false](HeadlessHost& h, int) mutable {
            if (gaveUp) return;
            if (Round > rounds) {
                gaveUp = true;
                h.click(50, 518, waitMs);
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

    std::vector<Stop> stops;
};

// The time of every round, and at every clear the bonus of the time left at the 85th match
// times the round, written after "ROUND CLEAR" on an emptied felt, then 3 s before the next
// round. The round-clear test comes before the clock step, so no step falls in between. The
// give-up in round 11 offers the points to the table.
TEST_F(GameFlowTest, ScriptedPlayerClearsRoundsForTheirBonus) {
    Canvas atClear;
    host.onBlock = [this, &atClear](const char* why) {
        if (atClear.empty() && PairsCleared == 85 && !stops.empty() && stops.back().pairs == 85) atClear = CanvasNow();
        stops.push_back({why, host.now, Round, TimeLeft, TickCount, PairsCleared, Points});
    };
    clearRounds("PLAY1", 10, 200);

    std::int32_t points = 0;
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
    }

    ASSERT_FALSE(atClear.empty());
    EXPECT_TRUE(Fills(atClear, kBoard, kRoundClearText, PaletteColor(3)));
    EXPECT_TRUE(Shows(atClear, kRoundClearText, PaletteColor(12)));
    EXPECT_TRUE(Shows(atClear, kRoundClearText, PaletteColor(0)));
    EXPECT_EQ(host.menuLog.size(), 2u * 11 + 2);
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
    EXPECT_TRUE(Fills(CanvasNow(), {370, 509, 425, 527}, {0, 0, -1, -1}, PaletteColor(0)));
    EXPECT_GT(host.now, 300 * 1000000LL);
    for (const auto& sound : host.sounds) EXPECT_EQ(sound.name, "OTO1.WAV");
}

// 260 units of 101 clock steps, then the band in 51 steps of 50 ms, "GAME OVER", the
// game-over sound, 1 s, and the menus back, with no hi-score offered; also when the time
// runs out after a first pick.
class ClockRunsOut : public GameFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClockRunsOut, EndsTheGameWithTheBand) {
    bool firstPick = GetParam();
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
    EXPECT_EQ(stops[band].at - stops[band - 1].at, 10000);  // the last clock step
    int clockSteps = 0;
    for (std::size_t i = 0; i < band; ++i) clockSteps += stops[i].why == "pause";
    EXPECT_EQ(clockSteps, 260 * 101);
    EXPECT_EQ(host.now - host.sounds.back().at - host.sounds.back().length, 1000000);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(TimeLeft, 0);
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
    EXPECT_EQ(TextToNumber(HiScoreTable[0].ScoreText), 0);

    Canvas canvas = CanvasNow();
    EXPECT_TRUE(Fills(canvas, {10, 195, 654, 295}, kMessageText, PaletteColor(0)));
    EXPECT_EQ(At(canvas, 47, 194), PaletteColor(3));  // a felt gap between two columns
    EXPECT_EQ(At(canvas, 47, 296), PaletteColor(3));
    EXPECT_TRUE(Shows(canvas, kMessageText, PaletteColor(10)));
    EXPECT_TRUE(Shows(canvas, kMessageText, PaletteColor(14)));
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
            h.click(50, 518, 1000);
        }
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);

    EXPECT_LT(host.now, 5 * 1000000LL);
    EXPECT_EQ(host.sounds.size(), firstPick ? 1u : 0u);
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
    Canvas after = CanvasNow();
    bool written = false;
    for (int y = kBoard.y1; y <= kBoard.y2; ++y)
        for (int x = kBoard.x1; x <= kBoard.x2; ++x)
            if (At(after, x, y) != At(before, x, y)) {
                ASSERT_TRUE(kMessageText.holds(x, y)) << x << ", " << y;
                ASSERT_EQ(At(after, x, y), PaletteColor(0));
                written = true;
            }
    EXPECT_TRUE(written);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, GiveUp, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WaitingForASecondPick" : "WaitingForAFirstPick"; });

// The button's border pixels are not the button: those releases find no tile, and the game
// goes on.
TEST_F(GameFlowTest, GiveUpBorderIsNotAGiveUp) {
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls != 0) return;
        for (auto [x, y] : {std::pair{20, 518}, {95, 518}, {50, 506}, {50, 530}}) h.click(x, y, 500);
        h.click(CellX(3) + 18, CellY(3) + 22, 500);
        h.click(50, 518, 500);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(host.menuLog, kOneGameOfMenus);
}

// A click pressed and released while the miss pause blocks the program is never seen; a
// press still held when the pause ends is handled at its release.
TEST_F(GameFlowTest, ClickInsideAPauseIsNotSeen) {
    play("PLAY1", [](HeadlessHost& h, int calls) {
        if (calls != 0) return;
        // Row 0 of the columns 0, 1, 2 and 3 hold four different kinds.
        h.click(CellX(0) + 18, CellY(0) + 22, 1000);
        h.click(CellX(1) + 18, CellY(0) + 22, 1000);     // a miss: sound, then 300 ms
        h.click(CellX(2) + 18, CellY(0) + 22, 150, 50);  // inside the pause
        h.click(CellX(3) + 18, CellY(0) + 22, 50, 500);  // held past its end
        h.click(50, 518, 1000);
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
        h.click(50, 518, 1000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    auto position = [](const Stop& s) { return s.timeLeft * 101 - s.tickCount; };
    std::size_t held = 0;
    while (held + 1 < stops.size() && stops[held + 1].at - stops[held].at < 10 * 1000000LL) ++held;
    ASSERT_LT(held + 1, stops.size());
    EXPECT_EQ(position(stops[held]) - position(stops[held + 1]), 1);
}

}  // namespace
