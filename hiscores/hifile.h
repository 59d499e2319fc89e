// The score file "qelvant_sc.dat" and the table of the five best scores it holds.
#pragma once

#include <string>

struct HiScoreEntry {
    std::string ScoreText;     // score as number text; " " when blank
    std::string ReservedText;  // 16 bytes kept with the record, never interpreted
};
extern HiScoreEntry HiScoreTable[5];  // rank 1 first

// Reads the table at start-up.
void LoadHiScores();
// A change of the table: ReadHiScores opens the file and reads the table as the file holds
// it now, keeping the file locked, so that another game cannot change it in between; the
// caller changes the table, and SaveHiScores writes it back and closes the file.
void ReadHiScores();
void SaveHiScores();
