// The score file "qelvant_sc.dat" and the table of the five best scores it holds.
#pragma once

#include <functional>

// The table, HiScoreTable, is in game_state.h.

// Reads the table at start-up.
void LoadHiScores();
// One change of the table: opens and locks the file, reads the table as the file holds it
// now (another game may have changed it since), lets `change` change the table, writes all
// five records back and closes the file. Another game cannot change the file in between, and
// nothing stays open after the call, also when the change or the save fails.
void ChangeHiScores(const std::function<void()>& change);
