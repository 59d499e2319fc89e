// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas shown at any size: a whole-number ratio is pixel-exact; any other ratio is
// "sharp bilinear", the canvas enlarged by nearest neighbour to the smallest whole multiple at
// or above the view's size and reduced smoothly from there, so that edges blur over one
// device pixel at most and no canvas pixel comes out wider than its neighbours.
#include "scaled_view.h"

#include <algorithm>
#include <cmath>

namespace {

// Floor division, also for negative numerators.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// a and b mixed, b weighing w out of 256, per channel and rounded.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int w) {
    std::uint32_t v = 256 - std::uint32_t(w), u = std::uint32_t(w);
    std::uint32_t rb = (((a & 0xFF00FF) * v + (b & 0xFF00FF) * u + 0x800080) >> 8) & 0xFF00FF;
    std::uint32_t g = (((a & 0x00FF00) * v + (b & 0x00FF00) * u + 0x008000) >> 8) & 0x00FF00;
    return rb | g;
}

}  // namespace

Span DeviceSpan(double from, double to, double scale) {
    int first = int(std::lround(from * scale));
    return {first, first + int(std::lround((to - from) * scale))};
}

ScaledView::ScaledView(int canvasWidth, int canvasHeight, int viewWidth, int viewHeight)
    : canvasWidth(canvasWidth), canvasHeight(canvasHeight), viewWidth(viewWidth), viewHeight(viewHeight) {
    // Limited by the width or by the height; the other side follows, rounded.
    if (std::int64_t(viewWidth) * canvasHeight <= std::int64_t(viewHeight) * canvasWidth) {
        width = viewWidth;
        height = int((std::int64_t(viewWidth) * canvasHeight * 2 + canvasWidth) / (2 * canvasWidth));
    } else {
        height = viewHeight;
        width = int((std::int64_t(viewHeight) * canvasWidth * 2 + canvasHeight) / (2 * canvasHeight));
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    x = (viewWidth - width) / 2;
    y = (viewHeight - height) / 2;
    columns = Taps(canvasWidth, width);
    rows = Taps(canvasHeight, height);
}

// Device pixel j samples the canvas enlarged k times by nearest neighbour bilinearly at its
// centre; k is the smallest whole multiple at or above the view's size.
std::vector<ScaledView::Tap> ScaledView::Taps(int canvasLength, int length) {
    int k = std::max(1, int(std::ceil(double(length) / canvasLength - 1e-9)));
    std::vector<Tap> taps(static_cast<std::size_t>(length));
    double last = double(k) * canvasLength - 1;
    for (int j = 0; j < length; ++j) {
        double b = std::clamp((j + 0.5) * k * canvasLength / length - 0.5, 0.0, last);
        int b0 = int(std::floor(b));
        int first = b0 / k, second = std::min(b0 + 1, int(last)) / k;
        int weight = int(std::lround((b - b0) * 256));
        if (first == second || weight == 0) taps[std::size_t(j)] = {first, first, 0};
        else if (weight == 256) taps[std::size_t(j)] = {second, second, 0};
        else taps[std::size_t(j)] = {first, second, weight};
    }
    return taps;
}

// A position scaled back from logical pixels may fall a hair short of its device pixel.
void ScaledView::toCanvas(double px, double py, int& cx, int& cy) const {
    std::int64_t i = std::int64_t(std::floor(px + 1e-6)) - x, j = std::int64_t(std::floor(py + 1e-6)) - y;
    cx = int(FloorDiv((2 * i + 1) * canvasWidth, 2 * std::int64_t(width)));
    cy = int(FloorDiv((2 * j + 1) * canvasHeight, 2 * std::int64_t(height)));
}

// One device pixel more on each side than the pixels' own spans: a blended pixel at a
// boundary shows both neighbours.
Rect ScaledView::toView(Rect r) const {
    if (r.x1 > r.x2 || r.y1 > r.y2) return {0, 0, -1, -1};
    auto from = [](int c, int length, int canvasLength) {
        return int(FloorDiv(std::int64_t(c) * length, canvasLength)) - 1;
    };
    auto to = [](int c, int length, int canvasLength) {
        return int(FloorDiv(std::int64_t(c + 1) * length + canvasLength - 1, canvasLength));
    };
    Rect v{x + std::max(0, from(r.x1, width, canvasWidth)), y + std::max(0, from(r.y1, height, canvasHeight)),
           x + std::min(width - 1, to(r.x2, width, canvasWidth)), y + std::min(height - 1, to(r.y2, height, canvasHeight))};
    return v;
}

void ScaledView::render(const std::uint32_t* canvas, Rect area, std::uint32_t* out, std::ptrdiff_t stride) const {
    constexpr std::uint32_t kOpaque = 0xFF000000;
    for (int vy = area.y1; vy <= area.y2; ++vy, out += stride) {
        std::uint32_t* o = out;
        int ry = vy - y;
        if (!canvas || ry < 0 || ry >= height) {
            std::fill(o, o + (area.x2 - area.x1 + 1), kOpaque);
            continue;
        }
        const Tap& row = rows[std::size_t(ry)];
        const std::uint32_t* upper = canvas + std::size_t(row.first) * canvasWidth;
        const std::uint32_t* lower = canvas + std::size_t(row.second) * canvasWidth;
        if (width == canvasWidth && row.weight == 0) {
            // Unscaled, as at a device scale of 1: a copy, made opaque, between the black.
            int from = std::clamp(x, area.x1, area.x2 + 1), to = std::clamp(x + width, from, area.x2 + 1);
            o = std::fill_n(o, from - area.x1, kOpaque);
            for (const std::uint32_t* c = upper + (from - x); o < out + (to - area.x1); ++o, ++c) *o = kOpaque | (*c & 0xFFFFFF);
            std::fill_n(o, area.x2 + 1 - to, kOpaque);
            continue;
        }
        for (int vx = area.x1; vx <= area.x2; ++vx, ++o) {
            int rx = vx - x;
            if (rx < 0 || rx >= width) {
                *o = kOpaque;
                continue;
            }
            const Tap& column = columns[std::size_t(rx)];
            std::uint32_t v = upper[column.first];
            if (column.weight) v = Mix(v, upper[column.second], column.weight);
            if (row.weight) {
                std::uint32_t w = lower[column.first];
                if (column.weight) w = Mix(w, lower[column.second], column.weight);
                v = Mix(v, w, row.weight);
            }
            *o = kOpaque | (v & 0xFFFFFF);
        }
    }
}
