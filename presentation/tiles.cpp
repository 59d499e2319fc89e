// SPDX-License-Identifier: GPL-3.0-or-later
// Tile pictures from the tile sheet and the drawing of the board's cells on the felt.
#include "presentation/tiles.h"

#include "presentation/pick_rings.h"
#include "runtime/canvas.h"
#include "state/game_state.h"

namespace {

// Top-left pixel of a picture in the tile sheet: 37 × 54 pictures on a 42 × 54 grid.
int SheetX(SheetPicture picture) { return 8 + 42 * (picture.column - 1); }
int SheetY(SheetPicture picture) { return 8 + 54 * picture.row; }

}  // namespace

SheetPicture PictureOfKind(int kind) { return {1 + (kind - 1) % 9, (kind - 1) / 9}; }

// Rows are drawn top-down, so each face covers the edge of the tile above and only the
// bottom row keeps its edge. The deal calls it on a full board only.
void DrawBoard() {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            int cell = CellNumber(column, row);
            SheetPicture picture = BoardCover[cell] == Cover::FaceDown ? kTileBack : PictureOfKind(BoardKind[cell]);
            DrawTileImage(CellX(column), CellY(row), picture, true);
        }
    }
}

// Only the face: the edge rows belong to the cell below.
void TurnFaceUp(int column, int row, int kind) {
    DrawTileImage(CellX(column), CellY(row), PictureOfKind(kind), false);
}

void TurnFaceDown(int column, int row) { DrawTileImage(CellX(column), CellY(row), kTileBack, false); }

void DrawTileImage(int x, int y, SheetPicture picture, bool withEdge) {
    CopyBlock(nullptr, x, y, 37, withEdge ? 54 : 47, &TileSheet, SheetX(picture), SheetY(picture));
}

// The erases reach column x + 37, the felt pixel right of the tile, so the felt's outline
// next to column 16 is painted over as well.
// A mark goes with its cell's erase, and so does the window's ring around it.
void EraseCellDeep(int x, int y) {
    FillBox(x, y, x + 37, y + 53, 3);
    DropMarkRing(x, y);
}
void EraseCellFace(int x, int y) {
    FillBox(x, y, x + 37, y + 46, 3);
    DropMarkRing(x, y);
}
void EraseCellWide(int x, int y) {
    FillBox(x - 1, y, x + 37, y + 46, 3);
    DropMarkRing(x, y);
}

void DrawEdgeStrip(int x, int y) { DrawPicture(nullptr, EdgeStrip, x, y); }

// Exclusive or with the dotted pen: drawing the same mark again restores the cell.
void TogglePickMark(int x, int y) {
    DrawBox(x, y, x + 36, y + 45, 13, Xor, Dotted);
    DrawBox(x + 1, y + 1, x + 35, y + 44, 13, Xor, Dotted);
    ToggleMarkRing(x, y);
}
