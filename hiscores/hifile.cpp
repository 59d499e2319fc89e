// SPDX-License-Identifier: GPL-3.0-or-later
// The score file: five 24-byte records of an 8-byte score text and 16 reserved bytes.
#include "hiscores/hifile.h"

#include <algorithm>

#include "runtime/recordfile.h"
#include "state/game_state.h"

namespace {

void OpenScoreFile() {
    OpenRecordFile(1, "(24)qelvant_sc.dat");
    MapFields(1, {{&ScoreField, 8}, {&ReservedField, 16}});
}

// Ranks 1 to `ranks` from the file.
void ReadTable(int ranks) {
    for (int k = 1; k <= ranks; ++k) {
        ReadRecord(1, k);
        HiScoreTable[k - 1].ScoreText = FieldText(ScoreField);
        HiScoreTable[k - 1].ReservedText = FieldText(ReservedField);
    }
}

// From a working copy, so that the records written are the table as it was when the save
// began.
void WriteTable() {
    HiScoreEntry copy[5];
    for (int k = 0; k < 5; ++k) copy[k] = HiScoreTable[k];
    for (int k = 1; k <= 5; ++k) {
        SetField(ScoreField, copy[k - 1].ScoreText);
        SetField(ReservedField, copy[k - 1].ReservedText);
        WriteRecord(1, k);
    }
}

}  // namespace

void LoadHiScores() {
    OpenScoreFile();
    try {
        ReadTable(5);
    } catch (...) {
        DiscardRecordFile(1);
        throw;
    }
    CloseRecordFile(1);
}

// A file removed or cut short since it was read gets the ranks it lacks from the table in
// memory, and all five are written, whether or not the change changed the table.
void ChangeHiScores(const std::function<bool()>& change) {
    OpenScoreFile();
    try {
        int held = int(std::min<long long>(5, FileLength(1) / 24));
        ReadTable(held);
        if (change() || held < 5) WriteTable();
    } catch (...) {
        DiscardRecordFile(1);
        throw;
    }
    CloseRecordFile(1);
}
