// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says to the player besides the board and the panel: the large messages over
// the felt and the two sounds.
#pragma once

#include <string>

// A large message over the felt at scale 3 × 3: the shadow at (x, y), the face 2 pixels up
// and left, no background.
void WriteMessage(const std::string& text, int x, int y, int shadowColor, int faceColor);
// Plays "OTO1.WAV" to its end; called after a tile has been picked and marked.
void PlayPickSound();
// Plays "OVER.WAV" to its end, at the game over.
void PlayOverSound();
