// SPDX-License-Identifier: GPL-3.0-or-later
// Tiles on the felt: the board drawn from the sheet, faces turned, marks, erases and edges.
#include <random>
#include <vector>

#include "board/board.h"
#include "board/picks.h"
#include "presentation/regions.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "state/game_state.h"
#include "tests/program_fixture.h"

namespace {

constexpr std::uint32_t kFelt = 0x008200, kMarker = 0x5080E0;

struct Point {
    int x, y;
};

// Where the picture of a kind (or of the back, for kind 0) lies in the tile sheet.
Point SheetOrigin(int kind) {
    if (kind == 0) return {302, 170};
    return {8 + 42 * ((kind - 1) % 9), 8 + 54 * ((kind - 1) / 9)};
}

// Pixels of the w × h canvas block at (x, y) that differ from the sheet block at `sheet`.
int Differences(int x, int y, Point sheet, int w, int h) {
    int n = 0;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            n += Pixel(x + dx, y + dy) != TileSheet.pixels[std::size_t(sheet.y + dy) * TileSheet.width + sheet.x + dx];
    return n;
}

std::vector<std::uint32_t> Snapshot() { return {CanvasPixels(), CanvasPixels() + CanvasWidth() * CanvasHeight()}; }

// After the real start-up has drawn the screen, a full board of random kinds with about
// a quarter of the cells covered, the top-left one among them, drawn on the felt.
class TilesTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_EQ(run(), HeadlessHost::kScriptEnded);
        std::mt19937 random(170);
        for (int n = 1; n <= kCells; ++n) {
            BoardKind[n] = std::int16_t(1 + random() % 34);
            BoardCover[n] = random() % 4 == 0 ? Cover::FaceDown : Cover::Open;
        }
        BoardCover[1] = Cover::FaceDown;
    }

    // What a cell shows: the back when covered, else the face of its kind.
    static Point Shown(int column, int row) {
        int n = 1 + column + 17 * row;
        return SheetOrigin(BoardCover[n] == Cover::FaceDown ? 0 : BoardKind[n]);
    }
};

TEST_F(TilesTest, BoardIsDrawnTopDownSoOnlyTheBottomRowShowsItsEdge) {
    DrawBoard();
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 17; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            int x = 10 + 38 * column, y = 10 + 47 * row;
            Point picture = Shown(column, row);
            EXPECT_EQ(Differences(x, y, picture, 37, 47), 0);
            // Below the face: the edge in row 9, the top of the next tile elsewhere.
            Point below = row == 9 ? Point{picture.x, picture.y + 47} : Shown(column, row + 1);
            EXPECT_EQ(Differences(x, y + 47, below, 37, 7), 0);
            EXPECT_EQ(Pixel(x + 37, y + 10), column < 16 ? kFelt : 0x000000u);
        }
    }
    // The covered top-left cell shows the back, whose edge rows the tile below covers.
    EXPECT_EQ(Differences(10, 10, {302, 170}, 37, 47), 0);
    EXPECT_GT(Differences(10, 57, {302, 217}, 37, 7), 0);
    EXPECT_EQ(Pixel(300, Felt.y2), 0x000000u);  // the bottom row's edges stop above the felt's outline
}

TEST_F(TilesTest, TurningFacesDrawsOnlyTheFaceOfTheCell) {
    struct Case {
        int column, row, kind;
        Point sheet;
    };
    const Case cases[] = {
        {0, 0, 1, {8, 8}},       {16, 9, 9, {344, 8}},   {5, 3, 10, {8, 62}},
        {7, 2, 18, {344, 62}},   {1, 8, 19, {8, 116}},   {12, 4, 27, {344, 116}},
        {3, 6, 28, {8, 170}},    {15, 1, 34, {260, 170}},
    };
    DrawBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        int x = 10 + 38 * c.column, y = 10 + 47 * c.row;
        auto before = Snapshot();

        TurnFaceUp(c.column, c.row, c.kind);
        EXPECT_EQ(Differences(x, y, c.sheet, 37, 47), 0);
        TurnFaceDown(c.column, c.row);
        EXPECT_EQ(Differences(x, y, {302, 170}, 37, 47), 0);

        // The rows below the face belong to the next cell (or are the bottom edge) and
        // keep what they showed; so does everything outside the cell.
        auto after = Snapshot();
        for (int py = 0; py < CanvasHeight(); ++py)
            for (int px = 0; px < CanvasWidth(); ++px)
                if (px < x || px > x + 36 || py < y || py > y + 46) {
                    std::size_t i = std::size_t(py) * CanvasWidth() + px;
                    ASSERT_EQ(after[i], before[i]) << px << "," << py;
                }
    }
}

TEST_F(TilesTest, PickMarkIsTwoDottedXorOutlinesThatASecondMarkRemoves) {
    // Once on the bare felt: only dots of the two outlines change, to felt XOR marker.
    int x = 10 + 38 * 4, y = 10 + 47 * 2;
    auto felt = Snapshot();
    TogglePickMark(x, y);
    int outer = 0, inner = 0, outerGaps = 0, innerGaps = 0;
    for (int py = 0; py < CanvasHeight(); ++py) {
        for (int px = 0; px < CanvasWidth(); ++px) {
            bool onOuter = px >= x && px <= x + 36 && py >= y && py <= y + 45 &&
                           (px == x || px == x + 36 || py == y || py == y + 45);
            bool onInner = px >= x + 1 && px <= x + 35 && py >= y + 1 && py <= y + 44 &&
                           (px == x + 1 || px == x + 35 || py == y + 1 || py == y + 44);
            std::uint32_t now = Pixel(px, py), was = felt[std::size_t(py) * CanvasWidth() + px];
            if (now == was) {
                outerGaps += onOuter;
                innerGaps += onInner;
                continue;
            }
            ASSERT_TRUE(onOuter || onInner) << px << "," << py;
            EXPECT_EQ(now, kFelt ^ kMarker) << px << "," << py;
            outer += onOuter;
            inner += onInner;
        }
    }
    EXPECT_GT(outer, 40);
    EXPECT_GT(inner, 40);
    EXPECT_GT(outerGaps, 40);
    EXPECT_GT(innerGaps, 40);
    TogglePickMark(x, y);
    EXPECT_EQ(Snapshot(), felt);

    // Twice on the tiles, the bottom-right one included.
    DrawBoard();
    auto board = Snapshot();
    for (auto [column, row] : {std::pair{4, 2}, {16, 9}, {0, 0}}) {
        TogglePickMark(10 + 38 * column, 10 + 47 * row);
        EXPECT_NE(Snapshot(), board);
        TogglePickMark(10 + 38 * column, 10 + 47 * row);
        EXPECT_EQ(Snapshot(), board) << column << "," << row;
    }
}

TEST_F(TilesTest, ErasesPaintTheirRectangleGreenAndNothingAround) {
    struct Case {
        const char* name;
        void (*erase)(int, int);
        int column, row;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        // One pixel past the board on the right: over the felt's outline at x = 655.
        {"deep, last cell", EraseCellDeep, 16, 9, 618, 433, 655, 486},
        {"deep", EraseCellDeep, 6, 4, 238, 198, 275, 251},
        {"face", EraseCellFace, 6, 4, 238, 198, 275, 244},
        // One pixel left of the cell: over the felt's outline at x = 9 in column 0.
        {"wide, first column", EraseCellWide, 0, 3, 9, 151, 47, 197},
        {"wide", EraseCellWide, 9, 0, 351, 10, 389, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawBoard();
        auto before = Snapshot();
        c.erase(10 + 38 * c.column, 10 + 47 * c.row);
        for (int py = c.y1 - 1; py <= c.y2 + 1; ++py) {
            for (int px = c.x1 - 1; px <= c.x2 + 1; ++px) {
                bool inside = px >= c.x1 && px <= c.x2 && py >= c.y1 && py <= c.y2;
                std::uint32_t expected = inside ? kFelt : before[std::size_t(py) * CanvasWidth() + px];
                ASSERT_EQ(Pixel(px, py), expected) << px << "," << py;
            }
        }
    }
}

TEST_F(TilesTest, EdgeStripRestoresTheLowerEdgeOfTheTileAbove) {
    DrawBoard();
    int x = 10 + 38 * 3, y = 10 + 47 * 5;
    EraseCellDeep(x, y);
    DrawEdgeStrip(x, y);
    EXPECT_EQ(Differences(x, y, {8, 55}, 37, 7), 0);
    EXPECT_EQ(Pixel(x + 37, y), kFelt);
    EXPECT_EQ(Pixel(x, y + 7), kFelt);
    EXPECT_EQ(Pixel(x + 36, y + 53), kFelt);
}

}  // namespace
