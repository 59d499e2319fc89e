// The screen of a paused game: the felt with "PAUSE" hides the board, and the board comes
// back exactly as it was. Called by the game flow's pause.
#pragma once

// Keeps the felt with everything on it (tiles, pick marks, messages), then covers it.
void ShowPauseScreen();
// Puts the kept felt back on the canvas.
void HidePauseScreen();
