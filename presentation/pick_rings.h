// SPDX-License-Identifier: GPL-3.0-or-later
// The clear pick mark: with the player's option on, the window rings each tile that carries
// the pick mark, over the canvas, which keeps the dotted mark alone. The rings follow the
// mark: the cell operations report to them, and the game flow hides them with the board.
#pragma once

// The mark of the cell at (x, y) was drawn, or drawn again and so removed.
void ToggleMarkRing(int x, int y);
// The cell at (x, y) was erased, its mark with it.
void DropMarkRing(int x, int y);
// Shows the rings while the board is in view; hides them while it is held or a sequence runs.
void ShowMarkRings(bool inView);
// No tile carries a mark: a game starts.
void ForgetMarkRings();
