// SPDX-License-Identifier: GPL-3.0-or-later
// Tile pictures and the drawing of the board's cells on the felt. Every cell operation
// works at the origin (x, y) of one cell: (CellX(column), CellY(row)) of board_geometry.h.
#pragma once

#include "state/board_geometry.h"

// The pictures (TileSheet, FigureSheet, EdgeStrip) are in game_state.h.

// A picture of the tile sheet by its sheet column (1..9) and row (0..3).
struct SheetPicture {
    int column, row;
};
SheetPicture PictureOfKind(int kind);  // kinds 1..34
constexpr SheetPicture kTileBack{8, 3};

void DrawBoard();
void TurnFaceUp(int column, int row, int kind);  // the face of `kind`, 37 × 47, in the cell
void TurnFaceDown(int column, int row);          // the tile back, 37 × 47, in the cell

void DrawTileImage(int x, int y, SheetPicture picture, bool withEdge);  // 37 × 54 or 37 × 47
void EraseCellDeep(int x, int y);
void EraseCellFace(int x, int y);
void EraseCellWide(int x, int y);
void DrawEdgeStrip(int x, int y);
void TogglePickMark(int x, int y);
