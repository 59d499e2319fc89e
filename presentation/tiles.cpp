// Tile and board drawing.
#include "presentation/tiles.h"

Picture TileSheet;
Picture FigureSheet;
Picture EdgeStrip;

int CellX(int column) { return 10 + 38 * column; }
int CellY(int row) { return 10 + 47 * row; }
