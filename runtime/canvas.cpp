// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas pixels and palette. Drawing goes to the retained image; the changed area is shown
// at the next flush, so a burst of drawing costs one repaint.
#include "canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "host.h"
#include "program.h"
#include "service_state.h"

namespace {

constexpr std::array<std::uint32_t, 16> kDefaultPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Beyond this the platform's 32-bit pixel space overflows.
constexpr int kCoordinateLimit = 1 << 27;

struct CanvasValues {
    std::array<std::uint32_t, 16> palette = kDefaultPalette;
    std::uint32_t background = kDefaultPalette[0];
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    Rect changed = kNoRect;  // drawn since the last flush
};
ServiceState<CanvasValues> canvas;

void CheckCoordinates(int x1, int y1, int x2, int y2) {
    for (int v : {x1, y1, x2, y2})
        if (v > kCoordinateLimit || v < -kCoordinateLimit)
            RaiseError(6, "overflow: coordinate " + std::to_string(v) + " beyond ±" + std::to_string(kCoordinateLimit));
}

// One pixel of a figure; the dotted pen touches every other pixel along the path.
struct Pen {
    std::uint32_t rgb;
    DrawMode mode;
    PenStyle style;
    long step = 0;

    void plot(int x, int y) {
        bool dot = style == Solid || step++ % 2 == 0;
        if (!dot || x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
        std::uint32_t& p = canvas.pixels[std::size_t(y) * canvas.width + x];
        p = mode == Xor ? (p ^ rgb) : rgb;
    }
};

// Bresenham from the first point to the second, both included, each pixel once.
void Trace(Pen& pen, int x1, int y1, int x2, int y2) {
    long dx = std::labs(long(x2) - x1), dy = -std::labs(long(y2) - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        pen.plot(x1, y1);
        if (x1 == x2 && y1 == y2) return;
        long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

}  // namespace

std::uint32_t PaletteColor(int index) {
    if (index < 0 || index > 15) RaiseError(5, "bad argument: palette index " + std::to_string(index));
    return canvas.palette[index];
}

void SetPaletteEntry(int index, int green, int red, int blue) {
    for (int v : {green, red, blue})
        if (v < 0 || v > 255) RaiseError(5, "bad argument: colour value " + std::to_string(v));
    if (index < 0 || index > 15) RaiseError(5, "bad argument: palette index " + std::to_string(index));
    canvas.palette[index] = std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | std::uint32_t(blue);
}

void SetCanvasColors(int backgroundIndex, int drawingIndex) {
    canvas.background = PaletteColor(backgroundIndex);
    PaletteColor(drawingIndex);  // every drawing names its colour, so the default is only checked
}

void ClearCanvas() {
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), canvas.background);
    MarkCanvasChanged(0, 0, canvas.width - 1, canvas.height - 1);
}

void DrawLine(int x1, int y1, int x2, int y2, int color, DrawMode mode, PenStyle style) {
    CheckCoordinates(x1, y1, x2, y2);
    Pen pen{PaletteColor(color), mode, style};
    Trace(pen, x1, y1, x2, y2);
    MarkCanvasChanged(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// The outline is one closed path from the top-left corner clockwise, so every pixel is
// touched once: an Xor box drawn twice restores the canvas, corners included.
void DrawBox(int x1, int y1, int x2, int y2, int color, DrawMode mode, PenStyle style) {
    CheckCoordinates(x1, y1, x2, y2);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Pen pen{PaletteColor(color), mode, style};
    for (int x = x1; x <= x2; ++x) pen.plot(x, y1);
    for (int y = y1 + 1; y <= y2; ++y) pen.plot(x2, y);
    if (y2 > y1)
        for (int x = x2 - 1; x >= x1; --x) pen.plot(x, y2);
    if (x2 > x1)
        for (int y = y2 - 1; y > y1; --y) pen.plot(x1, y);
    MarkCanvasChanged(x1, y1, x2, y2);
}

void FillBox(int x1, int y1, int x2, int y2, int color, DrawMode mode) {
    CheckCoordinates(x1, y1, x2, y2);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    std::uint32_t rgb = PaletteColor(color);
    int cx1 = std::max(x1, 0), cy1 = std::max(y1, 0);
    int cx2 = std::min(x2, canvas.width - 1), cy2 = std::min(y2, canvas.height - 1);
    for (int y = cy1; y <= cy2 && cx1 <= cx2; ++y) {
        std::uint32_t* row = &canvas.pixels[std::size_t(y) * canvas.width];
        if (mode == Xor)
            for (int x = cx1; x <= cx2; ++x) row[x] ^= rgb;
        else
            std::fill(row + cx1, row + cx2 + 1, rgb);
    }
    MarkCanvasChanged(x1, y1, x2, y2);
}

int CanvasWidth() { return canvas.width; }
int CanvasHeight() { return canvas.height; }
std::uint32_t* CanvasPixels() { return canvas.pixels.data(); }

std::uint32_t CanvasPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 0;
    return canvas.pixels[std::size_t(y) * canvas.width + x];
}

void ResizeCanvas(int w, int h) {
    canvas.width = w;
    canvas.height = h;
    canvas.pixels.assign(std::size_t(w) * h, 0);
    canvas.changed = {0, 0, w - 1, h - 1};  // what was drawn on the old canvas is gone
}

void MarkCanvasChanged(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, canvas.width - 1);
    y2 = std::min(y2, canvas.height - 1);
    if (x1 > x2 || y1 > y2) return;
    if (canvas.changed.x1 > canvas.changed.x2) {
        canvas.changed = {x1, y1, x2, y2};
    } else {
        Rect& c = canvas.changed;
        c = {std::min(c.x1, x1), std::min(c.y1, y1), std::max(c.x2, x2), std::max(c.y2, y2)};
    }
}

void FlushCanvas() {
    if (canvas.changed.x1 > canvas.changed.x2) return;
    Rect r = canvas.changed;
    canvas.changed = kNoRect;
    TheHost().showCanvas(canvas.pixels.data(), canvas.width, canvas.height, r);
}
