// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting game sleeps through the passes that only count: one wake for each step of
// the time field, each step on the 10-ms grid where pass after pass would put it, and input
// taken at the pass whose look would have found it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "presentation/tiles.h"
#include "state/game_state.h"
#include "tests/program_fixture.h"

namespace {

constexpr std::int64_t kPassUs = 10000;

class QuietPasses : public ProgramTest {
protected:
    std::int64_t gridStart = -1;  // the instant from which the game's passes end 10 ms apart

    // Plays a normal game; `move` is called once, at the look of its first pass, which comes
    // passCost after the first pass ends, and may script the game.
    void play(std::function<void(HeadlessHost&)> move) {
        host.choose("PLAY1");
        host.whenIdle = [this, move](HeadlessHost& h) {
            if (Round != 1 || TickCount != 1 || gridStart >= 0) return;
            gridStart = h.now - host.passCost - kPassUs;
            move(h);
        };
    }
};

// Untouched for five units, the game wakes once a unit, and each unit's digits reach the
// window 101 passes after the last, as the pass that drew them ends and looks for messages.
TEST_F(QuietPasses, TheWaitingGameWakesOnceAClockStep) {
    std::vector<std::int64_t> shown;  // when the time field changed on the screen
    std::vector<std::uint32_t> field;
    host.onShow = [&](const char* what) {
        if (std::string(what) != "canvas" || host.screen.empty()) return;
        std::vector<std::uint32_t> now;
        for (int y = 510; y < 528; ++y)
            for (int x = 375; x < 405; ++x) now.push_back(host.screen[std::size_t(y) * 667 + x]);
        if (!field.empty() && now != field && Round == 1) shown.push_back(host.now);
        field = now;
    };
    int wakesAtStart = -1;
    play([&](HeadlessHost& h) {
        wakesAtStart = h.wakes;
        h.click(57, 518, 5 * 1010 + 500 - 10);  // Give Up, half a unit after the fifth step
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_GE(gridStart, 0);
    ASSERT_EQ(shown.size(), 5u);
    for (int unit = 1; unit <= 5; ++unit)
        EXPECT_EQ(shown[unit - 1] - gridStart, unit * 101 * kPassUs) << "unit " << unit;
    // Five steps, and the sleep to the pass that takes the press.
    EXPECT_EQ(host.wakes - wakesAtStart, 6);
}

// A tap (press and release at once) at any moment between two passes is taken by the first
// pass whose look comes after it: the look passCost after the pass's 10-ms pause ends. The
// pick's sound starts at that look, with the clock steps of that pass counted.
struct ReleaseCase {
    const char* name;
    std::int64_t intoPassUs;  // after the end of the 37th pause
    int pass;                 // the pass that takes it
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseBetweenPasses : public QuietPasses, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseBetweenPasses, IsTakenAtThePassThatLooksNext) {
    ReleaseCase c = GetParam();
    play([&c](HeadlessHost& h) {
        std::int64_t tapped = h.now - h.passCost + 36 * kPassUs + c.intoPassUs;
        int x = CellX(0) + 18, y = CellY(0) + 22;
        for (auto kind : {HeadlessHost::Input::Move, HeadlessHost::Input::Press, HeadlessHost::Input::Release})
            h.schedule({kind, tapped, x, y, {}});
        h.click(57, 518, 3000);
    });
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    ASSERT_FALSE(host.sounds.empty());
    EXPECT_EQ(host.sounds[0].at, gridStart + c.pass * kPassUs + host.passCost);
    for (const Stop& s : stops)
        if (s.why == "sound") {
            EXPECT_EQ(s.tickCount, c.pass);
            break;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ReleaseBetweenPasses,
    ::testing::Values(ReleaseCase{"AtTheLook", 20, 37}, ReleaseCase{"JustAfterTheLook", 21, 38},
                      ReleaseCase{"MidPass", 5000, 38}, ReleaseCase{"AtTheNextPausesEnd", 10000, 38},
                      ReleaseCase{"AtTheNextLook", 10020, 38}, ReleaseCase{"AfterIt", 10021, 39}),
    [](const auto& info) { return info.param.name; });

}  // namespace
