// SPDX-License-Identifier: GPL-3.0-or-later
// The named regions of the game screen, in canvas pixels with both corners included, for
// the drawing, the hit tests and the tests alike.
#pragma once

#include "runtime/canvas.h"

struct ScreenBox {
    int x1, y1, x2, y2;
    // Strictly inside: a box's border pixels are not part of its inside.
    constexpr bool holdsInside(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

constexpr ScreenBox Frame{0, 0, 666, 543};          // the bevelled outlines
constexpr ScreenBox Felt{9, 9, 655, 487};           // the board's green felt with its outline
constexpr ScreenBox RoundField{225, 509, 280, 527}; // interiors of the three value fields
constexpr ScreenBox TimeField{370, 509, 425, 527};
constexpr ScreenBox PointsField{535, 509, 651, 527};
constexpr ScreenBox GiveUpButton{20, 506, 95, 530};

// The canvas operations on a whole region, in mode Copy with the solid pen.
inline void FillBox(ScreenBox box, int color) { FillBox(box.x1, box.y1, box.x2, box.y2, color); }
inline void DrawBox(ScreenBox box, int color) { DrawBox(box.x1, box.y1, box.x2, box.y2, color); }
