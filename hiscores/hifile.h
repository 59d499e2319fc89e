// SPDX-License-Identifier: GPL-3.0-or-later
// The score file "qelvant_sc.dat" and the table of the five best scores it holds.
#pragma once

#include <functional>

// The table, HiScoreTable, is in game_state.h.

// Reads the table as the file holds it now: at start-up, and whenever the table is shown.
void LoadHiScores();
// One change of the table: opens and locks the file, reads the table as the file holds it
// now (another game may have changed it since), lets `change` change the table, writes all
// five records back and closes the file. `change` returns false when it left the table as
// it was: nothing is written then, unless the file lacked ranks, which it then gets from the
// table in memory. Another game cannot change the file in between, and nothing stays open
// after the call, also when the change or the save fails.
void ChangeHiScores(const std::function<bool()>& change);
