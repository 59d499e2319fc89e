// Picks and matching.
#include "board/picks.h"

std::int16_t PickCol1, PickRow1, PickKind1, PickCover1;
std::int16_t PickCol2, PickRow2, PickKind2, PickCover2;
std::int16_t PairsCleared;

bool HandleFirstPick(int, int) { return false; }
bool HandleSecondPick(int, int) { return false; }
