// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt window draws over the canvas, on the device pixels that show it and never in
// the canvas's own pixels: the board cursor, the rings of the clear pick mark and a line of
// text. Each scales with the view as the canvas does; the rings stay two device pixels wide.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "runtime/host.h"
#include "scaled_view.h"

class Overlays {
public:
    Rect cursor = kNoRect;    // in canvas pixels; kNoRect: none
    std::vector<Rect> rings;  // the marked tiles, in canvas pixels
    Rect lineArea = kNoRect;  // where the line is centred, in canvas pixels
    QString line;             // empty: none

    // The canvas areas under what is drawn now, with a margin for the rings' outer pixel:
    // what must be shown again when it changes.
    std::vector<Rect> areas() const;
    // Draws over the device pixels `d` of the view's backing store just drawn, `out` at
    // their top-left, rows `stride` apart, the view's first device pixel at `origin`.
    void draw(const ScaledView& view, QPoint origin, QRect d, std::uint32_t* out, std::ptrdiff_t stride);

private:
    QImage lineImage;       // the line at the view's size, premultiplied
    QString lineDrawn;      // what lineImage shows, at lineScale
    double lineScale = 0;
    QRect lineDevice(const ScaledView& view) const;
    void makeLine(const ScaledView& view);
};
