// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the save tests, run in the working directory of a score file. Without
// arguments it saves two tables in turn, over and over, until it is killed, and writes one
// byte to its standard output once its first save is on the disk. With "add N" it adds 1
// to the score of rank 1, N times, each a change of its own as a game makes it, and ends.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "hiscores/hifile.h"
#include "platform/media_host.h"
#include "runtime/media.h"
#include "runtime/program.h"
#include "state/game_state.h"

namespace {

// No window; its pauses, the waits for another saver's lock among them, take real time.
class WindowlessHost : public MediaHost {
public:
    void openWindow(const WindowSpec&) override {}
    void showCanvas(const std::uint32_t*, int, int, Rect) override {}
    void handleMessages() override {}
    void waitForMessage(bool) override {}
    void setMenuEnabled(const std::string&, bool) override {}
    void showBoardCursor(Rect) override {}
    void showPickRings(const std::vector<Rect>&) override {}
    void showCanvasLine(Rect, const std::string&) override {}
    void setMenuItemChecked(const std::string&, bool) override {}
    int messageBox(const std::string&, const std::string&, int, int) override { return 1; }
    void sleepMs(int milliseconds, int) override { usleep(useconds_t(milliseconds) * 1000); }
    int secondsSinceMidnight() override { return 0; }
    void playWave(const Wave&) override {}
    void beep() override {}
    void waitOutWave(const Wave&) override {}
    bool keptOption(Option, bool byDefault) override { return byDefault; }
    void useOption(Option, bool) override {}
};

}  // namespace

int main(int argc, char** argv) {
    WindowlessHost host;
    UseHost(host);
    if (argc == 3 && std::strcmp(argv[1], "add") == 0) {
        for (long n = std::atol(argv[2]); n > 0; --n) {
            ChangeHiScores([] {
                HiScoreTable[0].ScoreText = NumberToText(TextToNumber(HiScoreTable[0].ScoreText) + 1);
                return true;
            });
        }
        return 0;
    }
    const char* const tables[2][5] = {
        {" 500", " 400", " 300", " 200", " 100"},
        {" 9000000", " 80000", " 7000", " 600", " 50"},
    };
    for (long n = 0;; ++n) {
        ChangeHiScores([&] {
            for (int k = 0; k < 5; ++k) HiScoreTable[k].ScoreText = tables[n % 2][k];
            return true;
        });
        if (n == 0 && write(STDOUT_FILENO, "s", 1) != 1) return 1;
    }
}
