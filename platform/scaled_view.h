// SPDX-License-Identifier: GPL-3.0-or-later
// How the canvas is shown in a view of any size and device scale: where it lies (as large as
// the view allows, aspect kept, centred, black around it), its pixels scaled sharply, and a
// point of the view mapped back to a canvas pixel. Plain arithmetic on device pixels, for the
// Qt window and its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/host.h"

// The device pixels [first, end) of a widget's logical span from..to at `scale` device pixels
// per logical pixel, as Qt places a widget in its window's backing store: the start rounded,
// the length rounded.
struct Span {
    int first, end;
};
Span DeviceSpan(double from, double to, double scale);

class ScaledView {
public:
    // A view of viewWidth × viewHeight device pixels showing a canvas of canvasWidth × canvasHeight.
    ScaledView(int canvasWidth, int canvasHeight, int viewWidth, int viewHeight);

    int canvasWidth, canvasHeight, viewWidth, viewHeight;
    int x, y, width, height;  // the drawn canvas inside the view, device pixels

    // The canvas pixel shown at the device point (px, py) of the view, (0, 0) its top-left
    // corner: the pixel that the view's device pixel there shows at its centre. It lies
    // outside the canvas for a point on the black around it.
    void toCanvas(double px, double py, int& cx, int& cy) const;
    // The view's device pixels that show anything of the canvas area `r`: what a change of
    // `r` repaints. Empty when `r` is.
    Rect toView(Rect r) const;
    // Device pixels `area` of the view (it may reach beyond the view: black there), made from
    // the canvas's 0xRRGGBB pixels as opaque 0xFFRRGGBB into `out`, rows `stride` pixels apart;
    // all black for no canvas (nullptr), before the first is shown.
    void render(const std::uint32_t* canvas, Rect area, std::uint32_t* out, std::ptrdiff_t stride) const;

private:
    // A device pixel of the drawn canvas along one axis: the canvas pixel it shows and, at a
    // boundary between two, the next one with its weight out of 256.
    struct Tap {
        int first, second, weight;
    };
    std::vector<Tap> columns, rows;
    static std::vector<Tap> Taps(int canvasLength, int length);
};
