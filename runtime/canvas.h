// SPDX-License-Identifier: GPL-3.0-or-later
// The retained canvas of the main window, its 16-entry palette, and line and box drawing.
// Coordinates are canvas pixels, (0,0) top-left, y downward; rectangles and lines include
// both corners and both end points. Colours are palette indices, looked up at drawing time.
#pragma once

#include <cstdint>

enum DrawMode { Copy, Xor };
enum PenStyle { Solid, Dotted };

// Channels in the order green, red, blue, each 0..255; index 0..15.
void SetPaletteEntry(int index, int green, int red, int blue);
void SetCanvasColors(int backgroundIndex, int drawingIndex);
void ClearCanvas();
void DrawLine(int x1, int y1, int x2, int y2, int color, DrawMode mode = Copy, PenStyle style = Solid);
void DrawBox(int x1, int y1, int x2, int y2, int color, DrawMode mode = Copy, PenStyle style = Solid);
void FillBox(int x1, int y1, int x2, int y2, int color, DrawMode mode = Copy);

// For the other services, the hosts and the tests.
std::uint32_t PaletteColor(int index);          // 0xRRGGBB; raises 5 outside 0..15
int CanvasWidth();
int CanvasHeight();
std::uint32_t CanvasPixel(int x, int y);        // 0xRRGGBB
std::uint32_t* CanvasPixels();                  // row-major, CanvasWidth() per row
void ResizeCanvas(int width, int height);       // black, by the main window's creation
void MarkCanvasChanged(int x1, int y1, int x2, int y2);  // clipped; shown at the next flush
// Puts what was drawn since the last flush on the screen; done before the program blocks
// (pause, sound, message box) and whenever window messages are handled.
void FlushCanvas();
