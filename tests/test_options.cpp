// SPDX-License-Identifier: GPL-3.0-or-later
// The options popup on the headless host: Sound off keeps the game's timing and is kept for
// the next run, the clear pick mark rings the marked tiles over a canvas that stays as it
// is, the held board's line, and a close that a signal reports during a box or a pause.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "presentation/tiles.h"
#include "runtime/window.h"
#include "state/game_state.h"
#include "shell/startup.h"
#include "tests/program_fixture.h"

namespace {

struct Cell {
    int col, row;
};
// The canvas rectangle of a tile's pick mark, its outer dotted outline.
Rect MarkOf(Cell c) {
    int x = 10 + 38 * c.col, y = 10 + 47 * c.row;
    return {x, y, x + 36, y + 45};
}
int MiddleX(Cell c) { return 10 + 38 * c.col + 18; }
int MiddleY(Cell c) { return 10 + 47 * c.row + 22; }

// A face-down tile and an open one of other kinds (a miss), then a pair (a match).
constexpr Cell kCovered{0, 0}, kOther{16, 0}, kPairA{3, 9}, kPairB{8, 9};

// What the host showed at one stop of the program: a pause, a sound, or a wait while held.
struct Seen {
    std::string why;
    std::int64_t at;
    std::vector<Rect> rings;
    std::string line;
    Rect lineArea;
    Canvas canvas;
};

class OptionsTest : public ProgramTest {
protected:
    void TearDown() override {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) setenv(name, "C", 1);
        ProgramTest::TearDown();
    }

    // A normal game on a laid-out board: the miss with a beep for its first tile picked again, a
// hold by P and P again, the match; the
    // run ends a second after the last click. `items` are chosen first, while idle.
    std::vector<Seen> playGame(HeadlessHost& h, const std::vector<std::string>& items) {
        std::vector<Seen> seen;
        auto keep = [&seen, &h](const char* why) {
            if (Round != 0) seen.push_back({why, h.now, h.pickRings, h.line, h.lineArea, CanvasNow()});
        };
        h.onBlock = keep;
        h.onWait = [keep](bool idle) {
            if (idle) keep("held");
        };
        for (const std::string& item : items) h.choose(item);
        h.choose("PLAY1");
        h.whenIdle = [laid = false](HeadlessHost& h) mutable {
            if (Round == 0 || laid) return;
            laid = true;
            for (int n = 1; n <= kCells; ++n) {
                BoardKind[n] = std::int16_t(1 + (n - 1) % 34);
                BoardCover[n] = Cover::Open;
            }
            BoardKind[CellNumber(kCovered.col, kCovered.row)] = 30;
            BoardCover[CellNumber(kCovered.col, kCovered.row)] = Cover::FaceDown;
            BoardKind[CellNumber(kOther.col, kOther.row)] = 31;
            BoardKind[CellNumber(kPairA.col, kPairA.row)] = 33;
            BoardKind[CellNumber(kPairB.col, kPairB.row)] = 33;
            DrawBoard();
            h.click(MiddleX(kCovered), MiddleY(kCovered), 1000);
            h.click(MiddleX(kCovered), MiddleY(kCovered), 1000);  // picked already: a beep
            h.pressKey(Key::Hold, 1000);
            h.pressKey(Key::Hold, 1000);
            h.click(MiddleX(kOther), MiddleY(kOther), 1000);
            h.click(MiddleX(kPairA), MiddleY(kPairA), 1000);
            h.click(MiddleX(kPairB), MiddleY(kPairB), 1000);
            h.limit = h.now + 8'000'000;
        };
        EXPECT_EQ(RunProgram(h), HeadlessHost::kTimeLimit);
        return seen;
    }
};

// Sound off, chosen while idle and kept by the host, makes the next run's game silent, beeps
// included, with every stop where it was with sound: each sound is waited out for its length.
TEST_F(OptionsTest, SoundOffIsKeptAndKeepsTheTiming) {
    std::vector<Seen> withSound = playGame(host, {});
    ASSERT_EQ(host.sounds.size(), 4u);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(host.menuChecked.at("OPT1"));

    HeadlessHost chooser;
    chooser.choose("OPT1");
    EXPECT_EQ(RunProgram(chooser), HeadlessHost::kScriptEnded);
    EXPECT_FALSE(chooser.menuChecked.at("OPT1"));
    EXPECT_FALSE(chooser.soundUsed);

    HeadlessHost quiet;
    quiet.keptOptions = chooser.keptOptions;
    std::vector<Seen> withoutSound = playGame(quiet, {});
    EXPECT_FALSE(quiet.menuChecked.at("OPT1"));
    EXPECT_FALSE(quiet.soundUsed);
    EXPECT_TRUE(quiet.sounds.empty());
    EXPECT_EQ(quiet.beeps, 0);
    ASSERT_EQ(quiet.silentSounds.size(), host.sounds.size());
    for (std::size_t i = 0; i < host.sounds.size(); ++i) {
        EXPECT_EQ(quiet.silentSounds[i].name, host.sounds[i].name);
        EXPECT_EQ(quiet.silentSounds[i].at, host.sounds[i].at);
        EXPECT_EQ(quiet.silentSounds[i].length, host.sounds[i].length);
    }
    ASSERT_EQ(withoutSound.size(), withSound.size());
    for (std::size_t i = 0; i < withSound.size(); ++i) {
        EXPECT_EQ(withoutSound[i].why, withSound[i].why) << i;
        EXPECT_EQ(withoutSound[i].at, withSound[i].at) << i;
    }
}

// The rings follow the marks: the covered tile's while it is picked, none while the game is
// held, both tiles' during the miss's pause and the match's, none once they are let go or
// taken away. The canvas is at every stop what it is without them.
TEST_F(OptionsTest, ClearPickMarkRingsTheMarkedTilesOverTheSameCanvas) {
    std::vector<Seen> plain = playGame(host, {});
    HeadlessHost ringing;
    std::vector<Seen> rings = playGame(ringing, {"OPT2"});
    EXPECT_TRUE(ringing.menuChecked.at("OPT2"));
    EXPECT_TRUE(ringing.keptOptions.at(Option::ClearPickMark));

    ASSERT_EQ(rings.size(), plain.size());
    std::vector<std::vector<Rect>> sequence;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_TRUE(rings[i].canvas == plain[i].canvas) << "stop " << i << ": " << rings[i].why;
        EXPECT_TRUE(plain[i].rings.empty());
        if (sequence.empty() || sequence.back() != rings[i].rings) sequence.push_back(rings[i].rings);
    }
    const std::vector<std::vector<Rect>> expected = {{},
                                                     {MarkOf(kCovered)},
                                                     {},
                                                     {MarkOf(kCovered)},
                                                     {MarkOf(kCovered), MarkOf(kOther)},
                                                     {},
                                                     {MarkOf(kPairA)},
                                                     {MarkOf(kPairA), MarkOf(kPairB)},
                                                     {}};
    EXPECT_EQ(sequence, expected);
    for (const Seen& s : rings)
        if (s.why == "held") {
            EXPECT_TRUE(s.rings.empty());
        }
    EXPECT_TRUE(ringing.pickRings.empty());
}

struct LineCase {
    const char* label;
    const char* locale;
    const char* line;  // nullptr: the original's, not English
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.label; }

class HeldLine : public OptionsTest, public ::testing::WithParamInterface<LineCase> {};

// The held board's line lies under "PAUSE" (its glyphs end on row 269) inside the felt, and
// is gone once the game goes on.
TEST_P(HeldLine, ShowsWhileHeldOnly) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) setenv(name, GetParam().locale, 1);
    std::vector<Seen> seen = playGame(host, {});
    int held = 0;
    for (const Seen& s : seen) {
        if (s.why != "held") {
            EXPECT_TRUE(s.line.empty()) << s.why << " at " << s.at;
            continue;
        }
        ++held;
        if (GetParam().line)
            EXPECT_EQ(s.line, GetParam().line);
        else
            EXPECT_GT(s.line.size(), 10u);
        EXPECT_GT(s.lineArea.y1, 269);
        EXPECT_GE(s.lineArea.x1, 10);
        EXPECT_LE(s.lineArea.x2, 654);
        EXPECT_LT(s.lineArea.y2, 487);
    }
    EXPECT_GT(held, 0);
    EXPECT_TRUE(host.line.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, HeldLine,
                         ::testing::Values(LineCase{"Original", "C", nullptr},
                                           LineCase{"English", "en_US.UTF-8", "Press P or click the board to go on"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct CloseCase {
    const char* label;
    bool band;          // reported at the game-over band's first pause, else at the first box
    bool missingTiles;  // the start-up fails, with its error box
    int status;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.label; }

class SignalledClose : public ProgramTest, public ::testing::WithParamInterface<CloseCase> {};

// A signal that cut a box or a pause short ends the program right after it, as closing the
// window then would: the error box's status 1, else 0. Neither the rest of the band and its
// sound nor the game that the script starts 5 s after the About box come.
TEST_P(SignalledClose, EndsTheProgramRightThere) {
    const CloseCase& c = GetParam();
    if (c.missingTiles) removeFile("MAJ8B.BMP");
    bool reported = false;
    watch = [&](const char* why) {
        bool now = c.band ? std::string(why) == "pause" && GameOver == 1 : std::string(why) == "box";
        if (reported || !now) return;
        reported = true;
        WindowCloseRequested();
    };
    if (c.band)
        host.choose("PLAY1");
    else
        host.choose("VER");
    host.choose("PLAY1", 5000);
    EXPECT_EQ(run(), c.status);
    ASSERT_TRUE(reported);
    EXPECT_EQ(stops.back().why, c.band ? "pause" : "box");
    EXPECT_LE(host.now - stops.back().at, 50'000 + host.passCost);
}

INSTANTIATE_TEST_SUITE_P(Options, SignalledClose,
                         ::testing::Values(CloseCase{"ErrorBox", false, true, 1},
                                           CloseCase{"AboutBox", false, false, 0},
                                           CloseCase{"GameOverBand", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
