// What a release on the board means while the game waits for a first or a second pick.
#pragma once

#include <cstdint>

extern std::int16_t PickCol1, PickRow1, PickKind1, PickCover1;
extern std::int16_t PickCol2, PickRow2, PickKind2, PickCover2;
extern std::int16_t PairsCleared;  // pairs removed in the round; 85 = the board is empty

// true: a tile was picked.
bool HandleFirstPick(int x, int y);
// true: two tiles were compared (a match or a miss, fully handled).
bool HandleSecondPick(int x, int y);
