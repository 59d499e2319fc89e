// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU work of drawing a full board and of one match with its drop, on the headless host
// (pauses and sounds only move its virtual clock, so they cost nothing here).
// Run it in a folder that holds the game's data files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <vector>

#include "board/board.h"
#include "board/picks.h"
#include "presentation/screen.h"
#include "presentation/tiles.h"
#include "platform/headless_host.h"
#include "runtime/media.h"
#include "runtime/program.h"
#include "runtime/service_state.h"
#include "runtime/window.h"
#include "state/game_state.h"
#include "shell/gameflow.h"

namespace {

constexpr int kRepeats = 2000;

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

double MedianMicroseconds(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2] * 1e6;
}

// The start-up's drawing steps, then the deal of round 1.
void PrepareBoard(HeadlessHost& host) {
    UseHost(host);
    ResetServices();
    WindowSpec spec{};
    spec.canvasWidth = 667;
    spec.canvasHeight = 544;
    CreateMainForm(spec);
    LoadPicture(FigureSheet, "Figure.BMP");
    LoadPicture(TileSheet, "MAJ8B.BMP");
    CreateBoardArrays();
    SetUpPalette();
    DrawGameScreen();
    Round = 1;
    DealBoard();
}

// The heaviest match: two face-down tiles of one kind at the bottom of two columns, so that
// nine tiles fall in each column. Timed from the first release to the end of the drop.
double TimeMatch(int column1, int column2, const std::int16_t* kinds, const Cover* covers) {
    std::copy(kinds, kinds + 201, BoardKind);
    std::copy(covers, covers + 201, BoardCover);
    int bottom1 = CellNumber(column1, kRows - 1), bottom2 = CellNumber(column2, kRows - 1);
    BoardKind[bottom2] = BoardKind[bottom1];
    BoardCover[bottom1] = BoardCover[bottom2] = Cover::FaceDown;
    DrawBoard();
    PairsCleared = 0;
    int y = CellY(kRows - 1) + 22;
    double start = ThreadCpuSeconds();
    bool picked = HandleFirstPick(CellX(column1) + 18, y);
    bool compared = HandleSecondPick(CellX(column2) + 18, y);
    double elapsed = ThreadCpuSeconds() - start;
    return picked && compared && PairsCleared == 1 ? elapsed : -1;
}

}  // namespace

int Measure(int, char**) {
    HeadlessHost host;
    host.limit = INT64_MAX;
    try {
        PrepareBoard(host);
        std::int16_t kinds[201];
        Cover covers[201];
        std::copy(std::begin(BoardKind), std::end(BoardKind), kinds);
        std::copy(std::begin(BoardCover), std::end(BoardCover), covers);

        std::vector<double> board, match;
        for (int i = 0; i < kRepeats; ++i) {
            double start = ThreadCpuSeconds();
            DrawBoard();
            board.push_back(ThreadCpuSeconds() - start);
        }
        for (int i = 0; i < kRepeats; ++i) {
            double t = TimeMatch(i % kColumns, (i + 5) % kColumns, kinds, covers);
            if (t < 0) {
                std::fprintf(stderr, "bench_drawing: the two picks did not make a match\n");
                return 1;
            }
            match.push_back(t);
            host.sounds.clear();
        }
        std::printf("draw_board_median_us %.1f\n", MedianMicroseconds(board));
        std::printf("match_median_us %.1f\n", MedianMicroseconds(match));
    } catch (const RuntimeError& error) {
        std::fprintf(stderr, "bench_drawing: runtime error %d\n", error.number);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) { return RunWithoutScreen(argc, argv, Measure); }
