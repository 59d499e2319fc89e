// SPDX-License-Identifier: GPL-3.0-or-later
// Picks in a running game on a board laid out by the test: the hit test, the beeps, the
// match with its removal and drop, and the miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/picks.h"
#include "presentation/regions.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "state/game_state.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"

namespace {

struct Point {
    int x, y;
};
struct Cell {
    int col, row;
};

Point Middle(Cell c) { return {CellX(c.col) + 18, CellY(c.row) + 22}; }

Canvas Block(const Canvas& canvas, int x, int y, int width, int height) {
    Canvas block;
    for (int row = y; row < y + height; ++row)
        block.insert(block.end(), canvas.begin() + row * CanvasWidth() + x,
                     canvas.begin() + row * CanvasWidth() + x + width);
    return block;
}

// The board inside the felt's outline, which the erases at the sides may paint over.
Canvas Board(const Canvas& canvas) { return Block(canvas, 10, 10, 645, 477); }
// The part of a tile's face that a pick mark never touches.
Canvas Inside(const Canvas& canvas, Cell c) { return Block(canvas, CellX(c.col) + 2, CellY(c.row) + 2, 33, 42); }
// A tile's face with the rows and columns of its mark.
Canvas Face(const Canvas& canvas, Cell c) { return Block(canvas, CellX(c.col), CellY(c.row), 37, 47); }

class PickTest : public ProgramTest {
protected:
    // A full board on which neighbouring cells differ; the tests set the cells they need.
    void SetUp() override {
        ProgramTest::SetUp();
        for (int n = 1; n <= kCells; ++n) kind[n] = std::int16_t(1 + (n - 1) % 34);
    }

    void set(Cell c, int k, Cover coverMark = Cover::Open) {
        kind[CellNumber(c.col, c.row)] = std::int16_t(k);
        cover[CellNumber(c.col, c.row)] = coverMark;
    }

    // A normal game whose first board, once dealt, is replaced by `kind` and `cover`; the
    // player then releases at `points`, a second apart, and the run ends a second after the
    // last release, in the middle of the game.
    void play(const std::vector<Point>& points) {
        ProgramTest::play("PLAY1", [this, points](HeadlessHost& h, int calls) {
            if (calls > 0) return;
            laidOut = true;
            std::copy(std::begin(kind), std::end(kind), BoardKind);
            std::copy(std::begin(cover), std::end(cover), BoardCover);
            DrawBoard();
            before = CanvasNow();
            for (Point p : points) h.click(p.x, p.y, 1000);
            h.limit = h.now + (std::int64_t(points.size()) * 1050 + 1000) * 1000;
        });
        watch = [this](const char* why) {
            if (std::string(why) == "sound") atSound.push_back(CanvasNow());
        };
        ASSERT_EQ(run(), HeadlessHost::kTimeLimit);
        ASSERT_TRUE(laidOut);
    }

    // How long the pause right after the k-th pick sound lasted, in milliseconds.
    int pauseAfterSound(int k) const {
        for (std::size_t i = 0; i + 2 < stops.size(); ++i)
            if (stops[i].why == "sound" && k-- == 0) {
                EXPECT_EQ(stops[i + 1].why, "pause");
                return int((stops[i + 2].at - stops[i + 1].at) / 1000);
            }
        ADD_FAILURE() << "no such sound";
        return -1;
    }

    std::int16_t kind[201] = {};
    Cover cover[201] = {};
    bool laidOut = false;
    Canvas before;               // the laid-out board, as drawn
    std::vector<Canvas> atSound;  // the canvas at every pick sound
};

// The gaps between tiles, the outermost pixel rows and columns of a face, the lower edge of
// the bottom row and everything off the board pick nothing and make no sound, in either
// wait; the innermost pixels of a face do pick it.
TEST_F(PickTest, OnlyTheInsideOfATileIsHit) {
    const std::vector<Point> off = {{10, 30}, {46, 30}, {47, 30}, {30, 10}, {30, 55}, {30, 56},
                                    {654, 30}, {660, 250}, {30, 480}, {5, 5}, {300, 500}};
    std::vector<Point> points = off;
    points.push_back({11, 11});  // picks the tile in column 0, row 0
    points.insert(points.end(), off.begin(), off.end());
    points.push_back({45, 54});  // the same tile again: a beep
    play(points);
    EXPECT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(PickCol1, 0);
    EXPECT_EQ(PickRow1, 0);
    EXPECT_EQ(PairsCleared, 0);
}

// An empty cell beeps in both waits, and so does the first pick's own tile; the first pick
// stays and is compared with the next tile.
TEST_F(PickTest, EmptyCellsAndTheFirstPickBeep) {
    set({5, 0}, 30);
    set({6, 0}, 30);
    set({7, 3}, 31);
    set({8, 3}, 31);
    play({Middle({5, 0}), Middle({6, 0}),                      // a match empties both cells
          Middle({5, 0}),                                      // empty: beep, no pick
          Middle({7, 3}), Middle({7, 3}), Middle({6, 0}),      // first pick, then two beeps
          Middle({8, 3})});                                    // the second pick: a match
    EXPECT_EQ(host.beeps, 3);
    EXPECT_EQ(host.sounds.size(), 4u);
    for (const auto& sound : host.sounds) EXPECT_EQ(sound.name, "OTO1.WAV");
    EXPECT_EQ(PairsCleared, 2);
    EXPECT_EQ(BoardKind[CellNumber(7, 0)], 0);
    EXPECT_EQ(BoardKind[CellNumber(8, 0)], 0);
}

struct MatchCase {
    const char* name;
    Cell first, second;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MatchTest : public PickTest, public ::testing::WithParamInterface<MatchCase> {};

// Both tiles go, every tile above a gap moves down by the number of gaps below it, and the
// board on the canvas is then exactly what a fresh drawing of the new board shows.
TEST_P(MatchTest, RemovesThePairAndClosesTheGaps) {
    const MatchCase& c = GetParam();
    set(c.first, 34);
    set(c.second, 34);
    play({Middle(c.first), Middle(c.second)});

    std::int16_t expected[201] = {};
    for (int col = 0; col < kColumns; ++col) {
        int row = kRows - 1;
        for (int from = kRows - 1; from >= 0; --from) {
            bool removed = (col == c.first.col && from == c.first.row) || (col == c.second.col && from == c.second.row);
            if (!removed) expected[CellNumber(col, row--)] = kind[CellNumber(col, from)];
        }
    }
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), BoardKind));
    EXPECT_EQ(PairsCleared, 1);
    EXPECT_EQ(pauseAfterSound(1), 200);

    Canvas played = Board(CanvasNow());
    FillBox(Felt, 3);
    DrawBoard();
    EXPECT_EQ(played, Board(CanvasNow()));
}

INSTANTIATE_TEST_SUITE_P(
    PickTest, MatchTest,
    ::testing::Values(MatchCase{"RowZeroAndRowNine", {2, 0}, {9, 9}},
                      MatchCase{"UpperAboveLower", {4, 6}, {4, 7}},
                      MatchCase{"LowerBelowUpper", {4, 7}, {4, 6}},
                      MatchCase{"SameColumnApart", {4, 2}, {4, 7}},
                      MatchCase{"OuterColumnsBottomAndTop", {16, 9}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A covered tile shows its face while it is picked and its back after the miss; an open
// tile shows its face again without the mark. Both pick slots are tried covered.
TEST_F(PickTest, MissLetsGoAndTurnsCoveredTilesBack) {
    const Cell covered1{1, 1}, open1{5, 7}, open2{6, 7}, covered2{2, 9};
    set(covered1, 32, Cover::FaceDown);
    set(open1, 33);
    set(open2, 33);
    set(covered2, 32, Cover::FaceDown);
    set({12, 3}, 32);  // the face of kind 32, open
    play({Middle(covered1), Middle(open1), Middle(open2), Middle(covered2)});

    EXPECT_EQ(Inside(atSound[0], covered1), Inside(before, {12, 3}));
    EXPECT_NE(Face(atSound[1], open1), Face(before, open1));
    EXPECT_NE(Face(atSound[2], open2), Face(before, open2));
    EXPECT_EQ(Inside(atSound[3], covered2), Inside(before, {12, 3}));
    EXPECT_EQ(pauseAfterSound(1), 300);
    EXPECT_EQ(pauseAfterSound(3), 300);
    EXPECT_EQ(Board(CanvasNow()), Board(before));
    EXPECT_TRUE(std::equal(std::begin(kind), std::end(kind), BoardKind));
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(PairsCleared, 0);
}

// Covers stay with their cells: a tile that falls into a covered cell shows its face until
// it is picked and missed there; the covered tile that falls into an open cell stays face up.
TEST_F(PickTest, FallingTilesShowTheirFacesWhateverTheCovers) {
    set({3, 4}, 22);
    set({3, 5}, 21, Cover::FaceDown);
    set({3, 6}, 30);
    set({12, 8}, 30);
    set({14, 1}, 21);     // open faces of kinds 21 and 22
    set({14, 2}, 22);
    set({15, 3}, 23, Cover::FaceDown);  // a tile back
    play({Middle({3, 6}), Middle({12, 8}),  // the match: column 3 drops a row
          Middle({0, 0}), Middle({3, 5})}); // a miss with the tile now in the covered cell

    EXPECT_EQ(Inside(atSound[2], {3, 5}), Inside(before, {14, 2}));
    EXPECT_EQ(Inside(atSound[2], {3, 6}), Inside(before, {14, 1}));
    Canvas now = CanvasNow();
    EXPECT_EQ(Inside(now, {3, 5}), Inside(before, {15, 3}));
    EXPECT_EQ(Inside(now, {3, 6}), Inside(before, {14, 1}));
    EXPECT_EQ(BoardCover[CellNumber(3, 5)], Cover::FaceDown);
    EXPECT_EQ(BoardCover[CellNumber(3, 6)], Cover::Open);
}

}  // namespace
