// The course of a game: rounds against the clock, the two waits for picks, the pause, and
// the round-clear, game-over and give-up sequences.
#pragma once

#include <cstdint>
#include <string>

#include "services/media.h"

extern std::int32_t Points;    // points of the running game; 0 while idle
extern std::int16_t Round;     // running round, from 1; 0 while idle
extern std::int16_t TimeLeft;  // clock units left in the round
extern std::int16_t TickCount; // clock steps since the last unit, 0..100
extern std::int16_t GameMode;  // 0 normal, 1 easy
extern std::int16_t GameOver;  // 1 once the round's time has run out
// The board cursor of a game played from the keyboard: its cell, and 1 while it is shown
// (from an arrow key until the mouse is used).
extern std::int16_t CursorCol, CursorRow, CursorShown;

extern SoundDevice PickSound;  // "OTO1.WAV" as WAVE1
extern SoundDevice OverSound;  // "OVER.WAV" as WAVE6

// Entered from the command loop with GameMode set; returns when the game is over.
void RunGame();
void StartRound();
void RoundClearSequence();
void GameOverSequence();
void GiveUpSequence();
// Plays "OTO1.WAV" to its end; called after a tile has been picked and marked.
void PlayPickSound();
// A large message over the felt at scale 3 × 3: the shadow at (x, y), the face 2 pixels up
// and left, no background.
void WriteMessage(const std::string& text, int x, int y, int shadowColor, int faceColor);
