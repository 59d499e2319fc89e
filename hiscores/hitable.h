// Showing, entering and erasing the hi-scores.
#pragma once

#include <cstdint>

void ShowHiScores();
void InsertScore(std::int32_t points);
void EraseHiScores();
