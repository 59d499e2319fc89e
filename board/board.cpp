// SPDX-License-Identifier: GPL-3.0-or-later
// Board arrays and the deal.
#include "board/board.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "presentation/tiles.h"
#include "runtime/media.h"
#include "state/game_state.h"

namespace {

// A cell number uniform on 1..170; each call takes one value from the generator.
int RandomCell() { return 1 + int(170 * Random(RandomState)); }

// From the drawn cell on to the next free one, wrapping after the last cell.
void PlaceTile(int kind) {
    int n = RandomCell();
    while (BoardKind[n] != 0) n = n == kCells ? 1 : n + 1;
    BoardKind[n] = std::int16_t(kind);
}

// Moves the third and later tiles of a kind that a column holds three or four times to the
// partner column, so that no column keeps most of one kind. Works in place: every cell is
// read when it is visited, after the exchanges made so far.
void SpreadKinds() {
    for (int c = 0; c < kColumns; ++c) {
        int partner = c <= 14 ? c + 2 : c - 2;
        for (int a = 0; a < kRows; ++a) {
            int kind = BoardKind[CellNumber(c, a)];
            int count = 0;
            for (int b = 0; b < kRows; ++b) {
                if (BoardKind[CellNumber(c, b)] == kind) ++count;
                if (count == 3 || count == 4) std::swap(BoardKind[CellNumber(c, b)], BoardKind[CellNumber(partner, b)]);
            }
        }
    }
}

void CoverCells() {
    int draws = 10 * Round;
    if (draws > 200) draws = 300;
    for (int i = 0; i < draws; ++i) BoardCover[RandomCell()] = Cover::FaceDown;
}

}  // namespace

void CreateBoardArrays() {
    std::fill(std::begin(BoardKind), std::end(BoardKind), 0);
    std::fill(std::begin(BoardCover), std::end(BoardCover), Cover::Open);
}

void DealBoard() {
    CreateBoardArrays();
    // t / 3 rounded to the nearest whole number; t / 3 never ends in exactly one half.
    Randomize(RandomState, std::int32_t((SecondsSinceMidnight() + 1) / 3));
    for (int pair = 1; pair <= 85; ++pair) {
        int kind = (pair - 1) % 34 + 1;
        PlaceTile(kind);
        PlaceTile(kind);
    }
    SpreadKinds();
    CoverCells();
    DrawBoard();
}
