// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, boxes and fills on the retained canvas: inclusive bounds, modes, pen styles,
// palette lookup at drawing time, clipping and the argument errors.
#include "runtime/media.h"
#include "tests/services_fixture.h"

namespace {

int CountPixels(std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < CanvasHeight(); ++y)
        for (int x = 0; x < CanvasWidth(); ++x) n += CanvasPixel(x, y) == rgb;
    return n;
}

// Copies the whole canvas, so later drawing can't change it; the two pointers select the vector's
// range constructor.
std::vector<std::uint32_t> Snapshot() { return {CanvasPixels(), CanvasPixels() + CanvasWidth() * CanvasHeight()}; }

using CanvasTest = ServicesTest;

TEST_F(CanvasTest, FillBeyondTheCanvasIsClipped) {
    SetPaletteEntry(3, 130, 0, 0);
    // Colour 3 everywhere first, so a pixel the oversized fill misses would still be green and
    // lower the count.
    FillBox(0, 0, CanvasWidth() - 1, CanvasHeight() - 1, 3);
    FillBox(0, 0, 800, 600, 0);
    EXPECT_EQ(CountPixels(0x000000), CanvasWidth() * CanvasHeight());
}

TEST_F(CanvasTest, BoxOutlineCoversBothCornersAndNothingInside) {
    SetPaletteEntry(3, 130, 0, 0);
    FillBox(0, 0, 800, 600, 3);
    DrawBox(9, 9, 655, 487, 0);
    for (auto [x, y] : {std::pair{9, 9}, {655, 9}, {9, 487}, {655, 487}, {300, 9}, {300, 487}, {9, 200}, {655, 200}})
        EXPECT_EQ(CanvasPixel(x, y), 0x000000u) << x << "," << y;
    // Three points just inside or well inside the outline, then one each just left, right and
    // below it.
    for (auto [x, y] : {std::pair{10, 10}, {654, 486}, {300, 200}, {8, 9}, {656, 487}, {9, 488}})
        EXPECT_EQ(CanvasPixel(x, y), 0x008200u) << x << "," << y;
    // Columns 9 to 655 make 647 pixels a row; rows 9 to 487 make 479, less the two corners already
    // counted, 477 a side.
    EXPECT_EQ(CountPixels(0x000000), 2 * 647 + 2 * 477);
}

TEST_F(CanvasTest, LinesIncludeBothEndPoints) {
    DrawLine(50, 50, 618, 50, 15);
    // Both ends count: 618 - 50 + 1 = 569.
    EXPECT_EQ(CountPixels(0xFFFFFF), 569);
    DrawLine(100, 100, 110, 105, 14);
    EXPECT_EQ(CanvasPixel(100, 100), 0xFFFF00u);
    EXPECT_EQ(CanvasPixel(110, 105), 0xFFFF00u);
    // The line is wider than tall, so it has one pixel for each x from 100 to 110.
    EXPECT_EQ(CountPixels(0xFFFF00), 11);
}

TEST_F(CanvasTest, DottedXorBoxDrawnTwiceRestoresEveryPixel) {
    SetPaletteEntry(3, 130, 0, 0);
    SetPaletteEntry(13, 128, 80, 224);
    FillBox(0, 0, 800, 600, 3);
    DrawText(12, 12, "AB", 2, 2, 14);  // something other than felt under the mark
    auto before = Snapshot();
    DrawBox(10, 10, 46, 55, 13, Xor, Dotted);
    DrawBox(11, 11, 45, 54, 13, Xor, Dotted);
    // Dots show felt XOR marker colour; the gaps keep the felt.
    EXPECT_EQ(CanvasPixel(20, 10), 0x008200u ^ 0x5080E0u);
    EXPECT_EQ(CanvasPixel(21, 10), 0x008200u);
    // The outlines hold 162 and 154 pixels, 316 together; every second one is a dot, so 158.
    EXPECT_EQ(CountPixels(0x008200u ^ 0x5080E0u), (2 * 37 + 2 * 44 + 2 * 35 + 2 * 42) / 2);
    // XOR undoes itself only if the second pass puts its dots on the same pixels as the first.
    DrawBox(10, 10, 46, 55, 13, Xor, Dotted);
    DrawBox(11, 11, 45, 54, 13, Xor, Dotted);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(CanvasTest, PaletteIsLookedUpWhenDrawing) {
    SetPaletteEntry(15, 255, 255, 255);
    DrawBox(0, 0, 10, 10, 15);
    // The first box must stay white: the canvas keeps colours, not palette indices.
    SetPaletteEntry(15, 20, 10, 30);  // green, red, blue
    DrawBox(1, 1, 9, 9, 15);
    EXPECT_EQ(CanvasPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(CanvasPixel(1, 1), 0x0A141Eu);
}

TEST_F(CanvasTest, BadArgumentsRaiseTheirErrors) {
    EXPECT_EQ(ErrorOf([] { SetPaletteEntry(16, 0, 0, 0); }), 5);
    EXPECT_EQ(ErrorOf([] { SetPaletteEntry(1, 256, 0, 0); }), 5);
    EXPECT_EQ(ErrorOf([] { FillBox(0, 0, 10, 10, 16); }), 5);
    // A coordinate this large raises error 6, while the merely off-canvas box below is clipped and
    // gives 0, no error.
    EXPECT_EQ(ErrorOf([] { DrawLine(0, 0, 1 << 28, 0, 1); }), 6);
    EXPECT_EQ(ErrorOf([] { DrawBox(-5000, -5000, 5000, 5000, 1); }), 0);
}

TEST_F(CanvasTest, DrawingReachesTheScreenAtTheNextFlushOnly) {
    // Flushes pending drawing first, so the count starts from a clean state.
    FlushCanvas();
    int shown = host.frames;
    FillBox(0, 0, 10, 10, 1);
    DrawLine(0, 0, 5, 5, 2);
    EXPECT_EQ(host.frames, shown);
    FlushCanvas();
    // With nothing drawn since the last flush, this one must add no frame.
    FlushCanvas();
    EXPECT_EQ(host.frames, shown + 1);
}

}  // namespace
