// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: rounds against the clock, the two waits for picks, the pause, and
// the round-clear, game-over and give-up sequences.
#pragma once

// Entered from the command loop with GameMode set; returns when the game is over.
void RunGame();
void StartRound();
void RoundClearSequence();
void GameOverSequence();
void GiveUpSequence();
// The menu bar's popups greyed while a game runs, and enabled again when it is over.
void DisableMenus();
void EnableMenus();
