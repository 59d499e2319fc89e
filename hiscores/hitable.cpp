// The hi-score table.
#include "hiscores/hitable.h"

void ShowHiScores() {}
void EraseHiScores() {}
void InsertScore(std::int32_t) {}
