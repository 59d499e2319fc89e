// The score file.
#include "hiscores/hifile.h"

HiScoreEntry HiScoreTable[5];

void LoadHiScores() {}
void SaveHiScores() {}
