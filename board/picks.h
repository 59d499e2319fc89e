// SPDX-License-Identifier: GPL-3.0-or-later
// What a release on the board means while the game waits for a first or a second pick.
#pragma once

// The picks' state (PickCol1 … PickCover2, PairsCleared) is in game_state.h.

// true: a tile was picked.
bool HandleFirstPick(int x, int y);
// true: two tiles were compared (a match or a miss, fully handled).
bool HandleSecondPick(int x, int y);
