// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the board off a screenshot of the real window, for the real-window tests: finds the
// canvas by its frame and felt, and names what each cell shows by comparing it with the
// tile sheet. Prints "x y" of the canvas origin, then "column row kind" for every cell:
// kind 1..34 for a face, 35 for the tile back, 0 for anything else (felt, a marked tile).
#include <cstdio>
#include <cstdlib>

#include "presentation/tiles.h"
#include "platform/headless_host.h"
#include "platform/image_file.h"

namespace {

std::uint32_t At(const Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0xFFFFFFFF;
    return p.pixels[std::size_t(y) * p.width + x];
}

// The canvas shows a white outer outline, grey 175 at (5, 5), the black felt outline at
// (9, 9) and the felt inside it.
bool IsCanvasOrigin(const Picture& s, int x, int y) {
    return At(s, x, y) == 0xFFFFFF && At(s, x + 5, y + 5) == 0xAFAFAF && At(s, x + 9, y + 9) == 0x000000 &&
           At(s, x + 10, y + 488) != 0xFFFFFFFF && At(s, x + 9, y + 300) == 0x000000;
}

bool FaceMatches(const Picture& screen, int x, int y, const Picture& sheet, SheetPicture p) {
    int sx = 8 + 42 * (p.column - 1), sy = 8 + 54 * p.row;
    for (int dy = 0; dy < 47; ++dy)
        for (int dx = 0; dx < 37; ++dx)
            if (At(screen, x + dx, y + dy) != At(sheet, sx + dx, sy + dy)) return false;
    return true;
}

int Run(int argc, char** argv) {
    Picture screen, sheet;
    if (argc != 3 || !ReadImageFile(argv[1], screen) || !ReadImageFile(argv[2], sheet)) {
        std::fprintf(stderr, "usage: read_board SCREENSHOT TILESHEET\n");
        return 2;
    }
    for (int oy = 0; oy < screen.height; ++oy)
        for (int ox = 0; ox < screen.width; ++ox) {
            if (!IsCanvasOrigin(screen, ox, oy)) continue;
            std::printf("%d %d\n", ox, oy);
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 17; ++column) {
                    int x = ox + CellX(column), y = oy + CellY(row), kind = 0;
                    for (int k = 1; k <= 34 && !kind; ++k)
                        if (FaceMatches(screen, x, y, sheet, PictureOfKind(k))) kind = k;
                    if (!kind && FaceMatches(screen, x, y, sheet, kTileBack)) kind = 35;
                    std::printf("%d %d %d\n", column, row, kind);
                }
            return 0;
        }
    std::fprintf(stderr, "read_board: no canvas on the screenshot\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) { return RunWithoutScreen(argc, argv, Run); }
