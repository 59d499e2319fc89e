// SPDX-License-Identifier: GPL-3.0-or-later
// The board's one geometry: 17 columns by 10 rows of cells, their numbers, and where each
// cell lies on the canvas. Drawing, hit tests, the cursor and the board arrays all convert
// between cells and pixels through these.
#pragma once

constexpr int kColumns = 17;
constexpr int kRows = 10;
constexpr int kCells = kColumns * kRows;

// Cell n = 1 + column + 17 × row: the cell below is kColumns further on.
constexpr int CellNumber(int column, int row) { return 1 + column + kColumns * row; }

// The top-left pixel of a cell's tile face. Faces follow each other 38 pixels apart across,
// with a pixel of felt between them, and 47 down, each face covering the lower edge of the
// tile above.
constexpr int kFirstCellX = 10, kFirstCellY = 10;
constexpr int kColumnPitch = 38, kRowPitch = 47;
constexpr int CellX(int column) { return kFirstCellX + kColumnPitch * column; }
constexpr int CellY(int row) { return kFirstCellY + kRowPitch * row; }

// The column and row that a point hits, or kNoHit. Only the inside of a tile hits: its face's
// first and last pixel columns, its first row and its last two, and the gaps between tiles
// do not.
constexpr int kNoHit = 99;
constexpr int kHitWidth = 36, kHitHeight = 45;  // from a cell's origin, both ends excluded
constexpr int HitColumn(int x) {
    for (int column = 0; column < kColumns; ++column)
        if (CellX(column) < x && x < CellX(column) + kHitWidth) return column;
    return kNoHit;
}
constexpr int HitRow(int y) {
    for (int row = 0; row < kRows; ++row)
        if (CellY(row) < y && y < CellY(row) + kHitHeight) return row;
    return kNoHit;
}
