// SPDX-License-Identifier: GPL-3.0-or-later
// The rings of the clear pick mark around the marked tiles.
#include "presentation/pick_rings.h"

#include <vector>

#include "runtime/options.h"
#include "runtime/window.h"
#include "state/game_state.h"

namespace {

// Each ring lies on the border of the mark's outer outline.
void Show() {
    std::vector<Rect> tiles;
    if (TheGame.MarksInView && OptionOn(Option::ClearPickMark))
        for (int i = 0; i < 2; ++i)
            if (TheGame.MarkedX[i] >= 0) {
                int x = TheGame.MarkedX[i], y = TheGame.MarkedY[i];
                tiles.push_back({x, y, x + 36, y + 45});
            }
    ShowPickRings(tiles);
}

// The slot of the marked cell at (x, y), or -1.
int SlotOf(int x, int y) {
    for (int i = 0; i < 2; ++i)
        if (TheGame.MarkedX[i] == x && TheGame.MarkedY[i] == y) return i;
    return -1;
}

void Drop(int slot) { TheGame.MarkedX[slot] = TheGame.MarkedY[slot] = -1; }

}  // namespace

void ToggleMarkRing(int x, int y) {
    int slot = SlotOf(x, y);
    if (slot >= 0) {
        Drop(slot);
    } else {
        slot = SlotOf(-1, -1);
        if (slot < 0) return;  // only two tiles are ever picked at once
        TheGame.MarkedX[slot] = std::int16_t(x);
        TheGame.MarkedY[slot] = std::int16_t(y);
    }
    Show();
}

void DropMarkRing(int x, int y) {
    int slot = SlotOf(x, y);
    if (slot < 0) return;
    Drop(slot);
    Show();
}

void ShowMarkRings(bool inView) {
    TheGame.MarksInView = inView;
    Show();
}

void ForgetMarkRings() {
    Drop(0);
    Drop(1);
    TheGame.MarksInView = true;
    Show();
}
