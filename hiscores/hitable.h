// SPDX-License-Identifier: GPL-3.0-or-later
// Showing, entering and erasing the hi-scores.
#pragma once

#include <cstdint>

// Reads the table from the file again and draws it; a file that cannot be read then ends
// the program through the error trap, as at start-up.
void ShowHiScores();
// Enters `points` if they beat an entry of the table as the file holds it now: draws the
// table, then saves it. Otherwise draws nothing and writes nothing.
void InsertScore(std::int32_t points);
void EraseHiScores();
