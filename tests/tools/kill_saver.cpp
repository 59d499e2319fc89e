// Helper of the kill test: saves two tables in turn to the score file of its working
// directory, over and over, until it is killed. It writes one byte to its standard output
// once its first save is on the disk.
#include <unistd.h>

#include "hiscores/hifile.h"

int main() {
    const char* const tables[2][5] = {
        {" 500", " 400", " 300", " 200", " 100"},
        {" 9000000", " 80000", " 7000", " 600", " 50"},
    };
    for (long n = 0;; ++n) {
        ReadHiScores();
        for (int k = 0; k < 5; ++k) HiScoreTable[k].ScoreText = tables[n % 2][k];
        SaveHiScores();
        if (n == 0 && write(STDOUT_FILENO, "s", 1) != 1) return 1;
    }
}
