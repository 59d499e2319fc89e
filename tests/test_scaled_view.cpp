// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas shown at any size and device scale: its place in the view, the sharpness of its
// pixels, and clicks mapped back to the canvas pixels drawn under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/scaled_view.h"

namespace {

constexpr int kWidth = 667, kHeight = 544;

struct ViewCase {
    double scale;           // device pixels per logical pixel
    int width, height;      // the view, logical pixels
};

// 1×, 2× and fractional scales at the natural size, a maximised 1280 × 1024 screen at 1.8
// and at 2, a window made smaller than the canvas, a wide and a tall one.
const ViewCase kViews[] = {{1, 667, 544},    {2, 667, 544},   {1.25, 667, 544},   {1.5, 667, 544},
                           {1.75, 667, 544}, {2.5, 667, 544}, {1.8, 711, 540},    {2, 640, 490},
                           {1, 334, 272},    {1.5, 400, 300}, {1.5, 1200, 544},   {1.8, 667, 900}};

ScaledView ViewOf(const ViewCase& c) {
    Span columns = DeviceSpan(0, c.width, c.scale), rows = DeviceSpan(30, 30 + c.height, c.scale);
    return ScaledView(kWidth, kHeight, columns.end - columns.first, rows.end - rows.first);
}

std::vector<std::uint32_t> Render(const ScaledView& v, const std::vector<std::uint32_t>& canvas) {
    std::vector<std::uint32_t> out(std::size_t(v.viewWidth) * v.viewHeight);
    v.render(canvas.data(), {0, 0, v.viewWidth - 1, v.viewHeight - 1}, out.data(), v.viewWidth);
    return out;
}

TEST(ScaledViewTest, DeviceSpansRoundTheStartAndTheLength) {
    // A view below a menu bar of 30 logical pixels at 175 %: from 52.5, 952 long.
    Span s = DeviceSpan(30, 574, 1.75);
    EXPECT_EQ(s.first, 53);
    EXPECT_EQ(s.end, 1005);
    s = DeviceSpan(0, 667, 1.5);
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.end, 1001);
}

TEST(ScaledViewTest, TheCanvasIsAsLargeAsTheViewAllowsCentredWithItsAspect) {
    for (const ViewCase& c : kViews) {
        ScaledView v = ViewOf(c);
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.width << "x" << c.height);
        EXPECT_TRUE(v.width == v.viewWidth || v.height == v.viewHeight);
        EXPECT_LE(v.width, v.viewWidth);
        EXPECT_LE(v.height, v.viewHeight);
        EXPECT_NEAR(double(v.width) / v.height, double(kWidth) / kHeight, 2.0 / v.height);
        EXPECT_LE(std::abs(v.x - (v.viewWidth - v.width - v.x)), 1);
        EXPECT_LE(std::abs(v.y - (v.viewHeight - v.height - v.y)), 1);
    }
    // Maximised on a 1280 × 1024 screen at 1.8: the height, less the menu bar, limits.
    ScaledView v(kWidth, kHeight, 1280, 972);
    EXPECT_EQ(v.height, 972);
    EXPECT_EQ(v.width, 1192);
    EXPECT_EQ(v.x, 44);
}

TEST(ScaledViewTest, AWholeRatioIsPixelExactAndEveryPixelOpaque) {
    std::vector<std::uint32_t> canvas(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
    ScaledView v(kWidth, kHeight, 2 * kWidth + 10, 2 * kHeight);
    ASSERT_EQ(v.width, 2 * kWidth);
    std::vector<std::uint32_t> out = Render(v, canvas);
    for (int y = 0; y < v.viewHeight; ++y)
        for (int x = 0; x < v.viewWidth; ++x) {
            std::uint32_t want = x < 5 || x >= 5 + 2 * kWidth ? 0 : canvas[std::size_t(y / 2) * kWidth + (x - 5) / 2];
            ASSERT_EQ(out[std::size_t(y) * v.viewWidth + x], 0xFF000000 | want) << x << "," << y;
        }
}

// Stripes two canvas pixels wide, black and white: along a row, every stripe shows as a run
// of pure colour, the runs differ by one device pixel at most, and between two runs lies one
// blended pixel at most.
TEST(ScaledViewTest, AtAnyRatioNoCanvasPixelComesOutWiderThanItsNeighbours) {
    std::vector<std::uint32_t> canvas(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = (i % kWidth) / 2 % 2 ? 0xFFFFFF : 0x000000;
    for (double scale : {1.25, 1.5, 1.8, 2.5, 3.3}) {
        SCOPED_TRACE(scale);
        ScaledView v(kWidth, kHeight, int(kWidth * scale), int(kHeight * scale) + 100);
        std::vector<std::uint32_t> out = Render(v, canvas);
        const std::uint32_t* row = &out[std::size_t(v.viewHeight / 2) * v.viewWidth + v.x];
        std::vector<int> runs;
        int run = 0, blended = 0;
        for (int x = 0; x < v.width; ++x) {
            std::uint32_t p = row[x] & 0xFFFFFF;
            ASSERT_EQ(row[x] >> 24, 0xFFu);
            bool pure = p == 0 || p == 0xFFFFFF;
            if (pure && x > 0 && p == (row[x - 1] & 0xFFFFFF)) {
                ++run;
                continue;
            }
            if (run) runs.push_back(run);
            run = pure;
            blended = pure ? 0 : blended + 1;
            ASSERT_LE(blended, 1) << "at device pixel " << x;
        }
        runs.push_back(run);
        ASSERT_EQ(int(runs.size()), (kWidth + 1) / 2);
        auto [shortest, longest] = std::minmax_element(runs.begin() + 1, runs.end() - 1);
        EXPECT_LE(*longest - *shortest, 1);
        EXPECT_GE(*shortest, int(2 * scale) - 1);
    }
}

// Where a device pixel straddles an edge between black and white, its grey is the share of it
// that the white pixel covers, blurred by no more than the smooth reduction from the whole
// multiple k above the ratio r: at most (k / r - 1) / 2 of full white, and a rounding step.
TEST(ScaledViewTest, AnEdgePixelsGreyIsTheShareTheWhitePixelCovers) {
    constexpr int kStripesWidth = 16, kStripesHeight = 8;
    std::vector<std::uint32_t> canvas(std::size_t(kStripesWidth) * kStripesHeight);
    auto white = [](int x) { return x / 2 % 2 == 1; };
    for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = white(int(i % kStripesWidth)) ? 0xFFFFFF : 0x000000;
    struct RatioCase {
        double ratio;
        int multiple;  // the smallest whole multiple at or above the ratio
    };
    for (RatioCase c : {RatioCase{1.25, 2}, RatioCase{1.625, 2}, RatioCase{1.75, 2}}) {
        SCOPED_TRACE(c.ratio);
        ScaledView v(kStripesWidth, kStripesHeight, int(kStripesWidth * c.ratio), int(kStripesHeight * c.ratio));
        ASSERT_EQ(v.width, int(kStripesWidth * c.ratio));
        std::vector<std::uint32_t> out = Render(v, canvas);
        double blur = (c.multiple / c.ratio - 1) / 2 * 255 + 1;
        int edges = 0;
        for (int j = 0; j < v.width; ++j) {
            // The canvas span [j / r, (j + 1) / r) that device pixel j covers, and its white part.
            double from = j / c.ratio, to = (j + 1) / c.ratio, share = 0;
            for (int x = int(from); x < to; ++x)
                if (white(x)) share += std::min<double>(to, x + 1) - std::max<double>(from, x);
            share /= to - from;
            edges += share > 0 && share < 1;
            int grey = int(out[std::size_t(v.height / 2) * v.viewWidth + j] & 0xFF);
            EXPECT_NEAR(grey, share * 255, blur) << "at device pixel " << j << ", white covering " << share;
        }
        EXPECT_GE(edges, 4);
    }
}

// A click lands on what is drawn under it: a device pixel that shows the inside of the Give
// Up button (canvas 20..95 × 506..530, border excluded) or of a cell maps inside it, one that
// shows the outside maps outside, at every scale and window size of the table.
TEST(ScaledViewTest, ClicksMapToTheCanvasPixelDrawnUnderThem) {
    struct Area {
        int x1, y1, x2, y2;  // exclusive bounds, as the game tests them
    };
    // The Give Up button; the bottom-left cell (10 + 38 × 0, 10 + 47 × 9), 37 × 47; the cell
    // beside it, from x = 48.
    const Area areas[] = {{20, 506, 95, 530}, {9, 432, 47, 480}, {47, 432, 85, 480}};
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.width << "x" << c.height);
        ScaledView v = ViewOf(c);
        for (const Area& a : areas) {
            std::vector<std::uint32_t> canvas(std::size_t(kWidth) * kHeight, 0);
            for (int y = a.y1 + 1; y < a.y2; ++y)
                for (int x = a.x1 + 1; x < a.x2; ++x) canvas[std::size_t(y) * kWidth + x] = 0xFFFFFF;
            std::vector<std::uint32_t> out = Render(v, canvas);
            int inside = 0;
            for (int py = 0; py < v.viewHeight; ++py)
                for (int px = 0; px < v.viewWidth; ++px) {
                    std::uint32_t shown = out[std::size_t(py) * v.viewWidth + px] & 0xFFFFFF;
                    if (shown != 0 && shown != 0xFFFFFF) continue;  // blended at the edge: either
                    int x, y;
                    v.toCanvas(px, py, x, y);
                    bool mapped = a.x1 < x && x < a.x2 && a.y1 < y && y < a.y2;
                    ASSERT_EQ(mapped, shown == 0xFFFFFF) << "device " << px << "," << py << " -> " << x << "," << y;
                    inside += mapped;
                }
            EXPECT_GT(inside, 0);
        }
    }
}

TEST(ScaledViewTest, AChangeRepaintsTheDevicePixelsThatShowIt) {
    // The time field, 370..425 × 509..527, in a view of 1200 × 979 (1.799 by 1.800): all
    // of its pixels and one more around, no more.
    ScaledView v(kWidth, kHeight, 1200, 979);
    Rect d = v.toView({370, 509, 425, 527});
    EXPECT_EQ(d.x1, 664);  // 370 × 1200 / 667 = 665.7
    EXPECT_EQ(d.x2, 767);  // 426 × 1200 / 667 = 766.4
    EXPECT_EQ(d.y1, 915);  // 509 × 979 / 544 = 916.0
    EXPECT_EQ(d.y2, 951);  // 528 × 979 / 544 = 950.2
    // Repainting just that area gives exactly what a full repaint gives.
    std::vector<std::uint32_t> before(std::size_t(kWidth) * kHeight, 0x008200), after = before;
    for (int y = 509; y <= 527; ++y)
        for (int x = 370; x <= 425; ++x) after[std::size_t(y) * kWidth + x] = (x * 7 + y) % 3 ? 0xFFFF00 : 0;
    std::vector<std::uint32_t> partial = Render(v, before);
    v.render(after.data(), d, &partial[std::size_t(d.y1) * v.viewWidth + d.x1], v.viewWidth);
    EXPECT_EQ(partial, Render(v, after));
}

}  // namespace
