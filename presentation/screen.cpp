// SPDX-License-Identifier: GPL-3.0-or-later
// The game's palette and the static screen: frame, felt, labels, value fields, Give Up button.
#include "presentation/screen.h"

#include "presentation/regions.h"
#include "presentation/status.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "state/game_state.h"

namespace {

// A value field: its interior in black, lit by a white edge one pixel below and one pixel
// right of it; there is no top or left edge.
void DrawField(ScreenBox interior) {
    FillBox(interior, 0);
    DrawLine(interior.x1, interior.y2 + 1, interior.x2 + 1, interior.y2 + 1, 15);
    DrawLine(interior.x2 + 1, interior.y1, interior.x2 + 1, interior.y2 + 1, 15);
}

}  // namespace

// The channels go green, red, blue.
void SetUpPalette() {
    SetPaletteEntry(1, 0, 0, 0);
    SetPaletteEntry(2, 120, 20, 20);
    SetPaletteEntry(3, 130, 0, 0);
    SetPaletteEntry(4, 200, 110, 110);
    SetPaletteEntry(5, 160, 192, 96);
    SetPaletteEntry(6, 144, 176, 80);
    SetPaletteEntry(7, 128, 128, 128);
    SetPaletteEntry(8, 192, 192, 192);
    SetPaletteEntry(9, 16, 16, 240);
    SetPaletteEntry(10, 16, 240, 16);
    SetPaletteEntry(11, 224, 224, 32);
    SetPaletteEntry(12, 255, 0, 0);
    SetPaletteEntry(13, 128, 80, 224);
    SetPaletteEntry(14, 255, 255, 0);
    SetPaletteEntry(15, 255, 255, 255);
}

void DrawGameScreen() {
    FillBox(0, 0, 676, 600, 0);

    // The bevel: entry 15 is darkened after each outline, so every outline keeps the grey
    // it was drawn in and the next one inside comes out darker.
    for (int i = 0; i <= 10; ++i) {
        DrawBox(Frame.x1 + i, Frame.y1 + i, Frame.x2 - i, Frame.y2 - i, 15);
        int grey = 255 - 20 * i;
        SetPaletteEntry(15, grey, grey, grey);
    }
    SetPaletteEntry(15, 255, 255, 255);

    FillBox(Felt, 3);
    DrawBox(Felt, 0);

    // The lower edge of a tile, put back where an erase has painted over the edge of the
    // tile above.
    CreatePicture(EdgeStrip, 37, 7);
    CopyBlock(&EdgeStrip, 0, 0, 37, 7, &TileSheet, 8, 55);

    // Each label over its shadow one pixel right and down, so the label wins where they meet.
    DrawText(131, 511, "ROUND:", 2, 1, 8);
    DrawText(291, 511, "TIME:", 2, 1, 8);
    DrawText(441, 511, "POINT:", 2, 1, 8);
    DrawText(130, 510, "ROUND:", 2, 1, 9);
    DrawText(290, 510, "TIME:", 2, 1, 9);
    DrawText(440, 510, "POINT:", 2, 1, 9);

    DrawField(RoundField);
    DrawField(TimeField);
    DrawField(PointsField);
    ShowPoints();

    FillBox(GiveUpButton, 7);
    DrawLine(GiveUpButton.x1, GiveUpButton.y1, GiveUpButton.x2, GiveUpButton.y1, 15);
    DrawLine(GiveUpButton.x1, GiveUpButton.y1, GiveUpButton.x1, GiveUpButton.y2, 15);
    DrawText(31, 512, "Give Up", 1, 1, 0);
    DrawText(30, 511, "Give Up", 1, 1, 8);
}
