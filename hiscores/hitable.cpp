// SPDX-License-Identifier: GPL-3.0-or-later
// The hi-score table: the panel that shows it, the entry of a new score and the erasing.
#include "hiscores/hitable.h"

#include <string>

#include "hiscores/hifile.h"
#include "state/game_state.h"
#include "runtime/canvas.h"
#include "runtime/media.h"

namespace {

// The panel with the table in memory.
void DrawHiScores() {
    FillBox(50, 50, 618, 430, 8);
    DrawBox(50, 50, 618, 430, 0);
    DrawLine(50, 50, 618, 50, 15);
    DrawLine(50, 50, 50, 430, 15);
    DrawText(241, 66, "HI-SCORE", 3, 2, 0);
    DrawText(240, 65, "HI-SCORE", 3, 2, 10);
    for (int k = 1; k <= 5; ++k) {
        std::string row = std::to_string(k) + ":" + HiScoreTable[k - 1].ScoreText;
        DrawText(171, 81 + 40 * k, row, 2, 2, 0);
        DrawText(170, 80 + 40 * k, row, 2, 2, 14);
    }
}

// The rank (1..5) that `points` would take in the table, or 0.
int RankFor(std::int32_t points) {
    for (int k = 1; k <= 5; ++k)
        if (points > std::int32_t(TextToNumber(HiScoreTable[k - 1].ScoreText))) return k;
    return 0;
}

}  // namespace

// Another game may have changed the file since this one read it: the panel shows what the
// file holds now.
void ShowHiScores() {
    LoadHiScores();
    DrawHiScores();
}

// A score equal to an entry goes below it; the reserved bytes stay with their rank. The
// score is judged against the table as the file holds it now, which another game may have
// changed since start-up.
void InsertScore(std::int32_t points) {
    ChangeHiScores([points] {
        int k = RankFor(points);
        if (k == 0) return false;
        for (int j = 5; j > k; --j) HiScoreTable[j - 1].ScoreText = HiScoreTable[j - 2].ScoreText;
        HiScoreTable[k - 1].ScoreText = NumberToText(points);
        DrawHiScores();
        return true;
    });
}

void EraseHiScores() {
    ChangeHiScores([] {
        for (auto& entry : HiScoreTable) entry.ScoreText.assign(1, ' ');  // a blank entry
        return true;
    });
}
