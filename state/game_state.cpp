// SPDX-License-Identifier: GPL-3.0-or-later
// The game's state, defined once.
#include "state/game_state.h"

GameState TheGame;

void ResetGameState() { TheGame = GameState{}; }
