// The score file: five 24-byte records of an 8-byte score text and 16 reserved bytes.
#include "hiscores/hifile.h"

#include "services/recordfile.h"

HiScoreEntry HiScoreTable[5];

namespace {

Field ScoreField, ReservedField;

}  // namespace

void ReadHiScores() {
    OpenRecordFile(1, "(24)qelvant_sc.dat");
    MapFields(1, {{&ScoreField, 8}, {&ReservedField, 16}});
    for (int k = 1; k <= 5; ++k) {
        ReadRecord(1, k);
        HiScoreTable[k - 1].ScoreText = FieldText(ScoreField);
        HiScoreTable[k - 1].ReservedText = FieldText(ReservedField);
    }
}

void LoadHiScores() {
    ReadHiScores();
    CloseRecordFile(1);
}

void SaveHiScores() {
    HiScoreEntry copy[5];
    for (int k = 0; k < 5; ++k) copy[k] = HiScoreTable[k];
    for (int k = 1; k <= 5; ++k) {
        SetField(ScoreField, copy[k - 1].ScoreText);
        SetField(ReservedField, copy[k - 1].ReservedText);
        WriteRecord(1, k);
    }
    CloseRecordFile(1);
}
