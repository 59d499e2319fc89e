// The score file "qelvant_sc.dat" and the table of the five best scores it holds.
#pragma once

#include <string>

struct HiScoreEntry {
    std::string ScoreText;     // score as number text; " " when blank
    std::string ReservedText;  // 16 bytes kept with the record, never interpreted
};
extern HiScoreEntry HiScoreTable[5];  // rank 1 first

void LoadHiScores();
void SaveHiScores();
