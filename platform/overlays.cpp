// SPDX-License-Identifier: GPL-3.0-or-later
// The window's drawing over the canvas.
#include "overlays.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <algorithm>

namespace {

// The board cursor's look, opaque: two pixels of yellow with a dark pixel inside them, seen
// alike on tile faces, the tile back and the felt.
constexpr std::uint32_t kCursorColor = 0xFFFFD600, kCursorEdge = 0xFF281800;
// The clear pick mark's ring: magenta, which none of the tiles, their back, the felt or the
// cursor shows, half on the tile and half on the gap or the tile beside it.
constexpr std::uint32_t kRingColor = 0xFFFF00FF;
// The line's text, in canvas pixels of height, and its colours: white over a dark shadow one
// canvas pixel right and down, as the canvas's own captions are drawn.
constexpr double kLinePixels = 15;
constexpr QRgb kLineColor = 0xFFFFFFFF, kLineShadow = 0xFF000000;

// Fills device rectangle `r` of the view (its own coordinates) in `color`, where it lies in `d`.
void Fill(QRect r, QPoint origin, QRect d, std::uint32_t* out, std::ptrdiff_t stride, std::uint32_t color) {
    QRect shown = r.translated(origin) & d;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        std::fill_n(out + std::ptrdiff_t(y - d.top()) * stride + (shown.left() - d.left()), shown.width(), color);
}

// The view's device pixels that show the canvas columns x1..x2 and rows y1..y2.
QRect DeviceRect(const ScaledView& v, Rect r) {
    Span columns = DeviceSpan(r.x1, r.x2 + 1, double(v.width) / v.canvasWidth);
    Span rows = DeviceSpan(r.y1, r.y2 + 1, double(v.height) / v.canvasHeight);
    return QRect(QPoint(v.x + columns.first, v.y + rows.first), QPoint(v.x + columns.end - 1, v.y + rows.end - 1));
}

// A frame of `width` device pixels just inside `r`.
void Frame(QRect r, int width, QPoint origin, QRect d, std::uint32_t* out, std::ptrdiff_t stride, std::uint32_t color) {
    for (QRect side : {QRect(r.left(), r.top(), r.width(), width), QRect(r.left(), r.bottom() - width + 1, r.width(), width),
                       QRect(r.left(), r.top(), width, r.height()), QRect(r.right() - width + 1, r.top(), width, r.height())})
        Fill(side, origin, d, out, stride, color);
}

}  // namespace

std::vector<Rect> Overlays::areas() const {
    std::vector<Rect> all;
    if (!cursor.empty()) all.push_back(cursor);
    // One device pixel outside a tile is within two canvas pixels of it down to half scale.
    for (const Rect& r : rings) all.push_back({r.x1 - 2, r.y1 - 2, r.x2 + 2, r.y2 + 2});
    if (!line.isEmpty() && !lineArea.empty()) all.push_back(lineArea);
    return all;
}

QRect Overlays::lineDevice(const ScaledView& v) const { return DeviceRect(v, lineArea); }

void Overlays::makeLine(const ScaledView& v) {
    double scale = double(v.height) / v.canvasHeight;
    if (lineDrawn == line && lineScale == scale) return;
    lineDrawn = line;
    lineScale = scale;
    QRect area = lineDevice(v);
    lineImage = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    lineImage.fill(Qt::transparent);
    QPainter painter(&lineImage);
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, int(kLinePixels * scale + 0.5)));
    painter.setFont(font);
    int shadow = std::max(1, int(scale + 0.5));
    QRect box(QPoint(0, 0), area.size());
    painter.setPen(QColor::fromRgba(kLineShadow));
    painter.drawText(box.translated(shadow, shadow), Qt::AlignCenter, line);
    painter.setPen(QColor::fromRgba(kLineColor));
    painter.drawText(box, Qt::AlignCenter, line);
}

void Overlays::draw(const ScaledView& v, QPoint origin, QRect d, std::uint32_t* out, std::ptrdiff_t stride) {
    if (!cursor.empty()) {
        // Each ring of canvas pixels on the device pixels whose centres lie in it, so that it
        // scales as the canvas does and stays sharp.
        for (int ring = 0; ring < 3; ++ring) {
            Rect r{cursor.x1 + ring, cursor.y1 + ring, cursor.x2 - ring, cursor.y2 - ring};
            std::uint32_t color = ring < 2 ? kCursorColor : kCursorEdge;
            for (Rect side : {Rect{r.x1, r.y1, r.x2, r.y1}, Rect{r.x1, r.y2, r.x2, r.y2}, Rect{r.x1, r.y1, r.x1, r.y2},
                              Rect{r.x2, r.y1, r.x2, r.y2}})
                Fill(DeviceRect(v, side), origin, d, out, stride, color);
        }
    }
    // Two device pixels on the tile's border, one on each side of it.
    for (const Rect& r : rings) Frame(DeviceRect(v, r).adjusted(-1, -1, 1, 1), 2, origin, d, out, stride, kRingColor);
    if (line.isEmpty() || lineArea.empty()) return;
    makeLine(v);
    QRect shown = lineDevice(v).translated(origin) & d;
    QPoint from = lineDevice(v).translated(origin).topLeft();
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        auto* src = reinterpret_cast<const QRgb*>(lineImage.constScanLine(y - from.y())) + (shown.left() - from.x());
        std::uint32_t* dst = out + std::ptrdiff_t(y - d.top()) * stride + (shown.left() - d.left());
        for (int i = 0; i < shown.width(); ++i) {
            QRgb s = src[i];
            unsigned a = qAlpha(s);
            if (a == 0) continue;
            std::uint32_t t = dst[i];
            auto mix = [&](int shift) {
                unsigned sc = (s >> shift) & 0xFF, tc = (t >> shift) & 0xFF;
                return std::uint32_t(std::min(255u, sc + tc * (255 - a) / 255)) << shift;
            };
            dst[i] = 0xFF000000 | mix(16) | mix(8) | mix(0);
        }
    }
}
