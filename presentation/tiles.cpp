// Tile and board drawing.
#include "presentation/tiles.h"

Picture TileSheet;
Picture FigureSheet;
Picture EdgeStrip;

int CellX(int column) { return 10 + 38 * column; }
int CellY(int row) { return 10 + 47 * row; }

SheetPicture PictureOfKind(int kind) { return {1 + (kind - 1) % 9, (kind - 1) / 9}; }
void DrawBoard() {}
void TurnFaceUp(int) {}
void TurnFaceDown(int) {}
void DrawTileImage(int, int, SheetPicture, bool) {}
void EraseCellDeep(int, int) {}
void EraseCellFace(int, int) {}
void EraseCellWide(int, int) {}
void DrawEdgeStrip(int, int) {}
void TogglePickMark(int, int) {}
