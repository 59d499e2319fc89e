// SPDX-License-Identifier: GPL-3.0-or-later
// The screen of a held game (the player's pause): the felt with "PAUSE" hides the board,
// and the board comes back exactly as it was. Called by the game flow's HoldGame.
#pragma once

// Keeps the felt with everything on it (tiles, pick marks, messages), then covers it.
void ShowHoldScreen();
// Puts the kept felt back on the canvas.
void HideHoldScreen();
