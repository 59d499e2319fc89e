// Tile pictures and the drawing of the board's cells on the felt. Every cell operation
// works at the origin (x, y) of one cell: x = 10 + 38 × column, y = 10 + 47 × row.
#pragma once

#include "services/media.h"

extern Picture TileSheet;    // "MAJ8B.BMP": tile faces and the tile back
extern Picture FigureSheet;  // "Figure.BMP": the digits of the time display
extern Picture EdgeStrip;    // the 37 × 7 lower edge of a tile, made by DrawGameScreen

int CellX(int column);
int CellY(int row);

// A picture of the tile sheet by its sheet column (1..9) and row (0..3).
struct SheetPicture {
    int column, row;
};
SheetPicture PictureOfKind(int kind);  // kinds 1..34
constexpr SheetPicture kTileBack{8, 3};

void DrawBoard();
void TurnFaceUp(int pick);    // pick 1 or 2: the face of its kind, 37 × 47, in its cell
void TurnFaceDown(int pick);  // the tile back, 37 × 47, in the pick's cell

void DrawTileImage(int x, int y, SheetPicture picture, bool withEdge);  // 37 × 54 or 37 × 47
void EraseCellDeep(int x, int y);
void EraseCellFace(int x, int y);
void EraseCellWide(int x, int y);
void DrawEdgeStrip(int x, int y);
void TogglePickMark(int x, int y);
