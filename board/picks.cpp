// SPDX-License-Identifier: GPL-3.0-or-later
// Picks and matching: the hit test, the two picks, the match with its removal and drop, and
// the miss.
#include "board/picks.h"

#include <algorithm>

#include "presentation/messages.h"
#include "presentation/tiles.h"
#include "runtime/media.h"
#include "runtime/window.h"
#include "state/game_state.h"

namespace {

// Hit test, checks, record, face up when covered, mark and sound, for pick 1 or 2. The
// second pick may not be the first pick's cell.
bool TakePick(int pick, int x, int y) {
    std::int16_t& col = pick == 1 ? PickCol1 : PickCol2;
    std::int16_t& row = pick == 1 ? PickRow1 : PickRow2;
    std::int16_t& kind = pick == 1 ? PickKind1 : PickKind2;
    Cover& cover = pick == 1 ? PickCover1 : PickCover2;
    col = std::int16_t(HitColumn(x));
    row = std::int16_t(HitRow(y));
    if (col == kNoHit || row == kNoHit) return false;
    if (pick == 2 && col == PickCol1 && row == PickRow1) {
        Beep();
        return false;
    }
    int n = CellNumber(col, row);
    if (BoardKind[n] == 0) {
        Beep();
        return false;
    }
    kind = BoardKind[n];
    cover = BoardCover[n];
    if (cover == Cover::FaceDown) TurnFaceUp(col, row, kind);
    TogglePickMark(CellX(col), CellY(row));
    PlayPickSound();
    return true;
}

// Erases a removed tile, keeping the top of the tile below and restoring the lower edge of
// the tile above; both picks' marks go with the erase.
void EraseRemovedCell(int col, int row) {
    int n = CellNumber(col, row);
    int x = CellX(col), y = CellY(row);
    if (row == kRows - 1 || BoardKind[n + kColumns] == 0)
        EraseCellDeep(x, y);
    else
        EraseCellFace(x, y);
    if (row != 0 && BoardKind[n - kColumns] != 0) DrawEdgeStrip(x, y);
}

// Lets every tile above the gap at row `gap` fall until it rests on a tile or on row 9,
// from the gap upward. A tile that falls through an empty cell is drawn there on its way.
void DropColumn(int col, int gap) {
    int x = CellX(col);
    for (int source = gap - 1; source >= 0; --source) {
        int kind = BoardKind[CellNumber(col, source)];
        EraseCellWide(x, CellY(source));
        BoardKind[CellNumber(col, source)] = 0;
        for (int row = source + 1;; ++row) {
            if (kind != 0) DrawTileImage(x, CellY(row), PictureOfKind(kind), row == kRows - 1);
            BoardKind[CellNumber(col, row - 1)] = 0;
            BoardKind[CellNumber(col, row)] = std::int16_t(kind);
            if (row == kRows - 1 || BoardKind[CellNumber(col, row + 1)] != 0) break;
            EraseCellWide(x, CellY(row));
        }
    }
}

void HandleMatch() {
    ++PairsCleared;
    DropInputDuringSequence();
    Pause(20);
    // Both cells empty before either is erased: a cell directly above or below the other
    // then sees it as empty.
    BoardKind[CellNumber(PickCol1, PickRow1)] = 0;
    BoardKind[CellNumber(PickCol2, PickRow2)] = 0;
    EraseRemovedCell(PickCol1, PickRow1);
    EraseRemovedCell(PickCol2, PickRow2);
    if (PickCol1 != PickCol2) {
        DropColumn(PickCol1, PickRow1);
        DropColumn(PickCol2, PickRow2);
    } else {
        DropColumn(PickCol1, std::max(PickRow1, PickRow2));
    }
}

void HandleMiss() {
    DropInputDuringSequence();
    Pause(30);
    TogglePickMark(CellX(PickCol1), CellY(PickRow1));
    TogglePickMark(CellX(PickCol2), CellY(PickRow2));
    if (PickCover1 == Cover::FaceDown) TurnFaceDown(PickCol1, PickRow1);
    if (PickCover2 == Cover::FaceDown) TurnFaceDown(PickCol2, PickRow2);
}

}  // namespace

bool HandleFirstPick(int x, int y) { return TakePick(1, x, y); }

bool HandleSecondPick(int x, int y) {
    if (!TakePick(2, x, y)) return false;
    if (PickKind1 == PickKind2)
        HandleMatch();
    else
        HandleMiss();
    return true;
}
