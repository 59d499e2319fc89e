// The board: 17 columns by 10 rows, cell n = 1 + column + 17 × row, and the deal.
#pragma once

#include <cstdint>

constexpr int kColumns = 17;
constexpr int kRows = 10;
constexpr int kCells = 170;

// Indices 0..200; 1..170 are the cells, the rest stay 0 so that the cell below the bottom
// row reads as empty.
extern std::int16_t BoardKind[201];   // tile kind 1..34, 0 = empty
extern std::int16_t BoardCover[201];  // 2 = dealt face down, 0 = open; stays with the cell

int CellNumber(int column, int row);

void CreateBoardArrays();  // every entry 0
// Fills the board with 85 pairs for the round `Round`, covers cells and draws it.
void DealBoard();
