// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: the real program on the Qt host, from the exec of this process to the first
// frame of the finished game screen in an exposed window; prints its wall and CPU
// milliseconds (first_frame.h) and ends.
// Usage: bench_startup LAUNCH, where LAUNCH is the wall time of the exec in seconds since the
// epoch (bash: "$EPOCHREALTIME"); run it in a folder that holds the game's data files.
#include <cstdio>
#include <cstdlib>

#include "first_frame.h"
#include "runtime/canvas.h"
#include "runtime/program.h"
#include "platform/qt_host.h"
#include "shell/startup.h"

namespace {

double launchSeconds;

// The frame's bevel at (5, 5) is this grey only once the whole game screen has been drawn.
constexpr std::uint32_t kFrameGrey = 0xAFAFAF;

// The game screen counts as painted when it has been handed to an exposed window: either the
// flush itself, or the expose that paints the waiting frame after it.
class StartupHost : public QtHost {
public:
    void showCanvas(const std::uint32_t* pixels, int width, int height, Rect changed) override {
        QtHost::showCanvas(pixels, width, height, changed);
        if (CanvasPixel(5, 5) == kFrameGrey) screenReady = true;
        finishIfPainted();
    }
    void handleMessages() override {
        QtHost::handleMessages();
        finishIfPainted();
    }
    void waitForMessage(bool) override {
        // Not blocking: the expose that is still to come may already have been read.
        QtHost::handleMessages();
        finishIfPainted();
    }

private:
    bool screenReady = false;

    void finishIfPainted() {
        if (!screenReady || !windowExposed()) return;
        ReportFirstFrame(launchSeconds);
        EndProgram(0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LAUNCH-SECONDS\n", argv[0]);
        return 2;
    }
    launchSeconds = std::strtod(argv[1], nullptr);
    QtApplication app(argc, argv);
    StartupHost host;
    return RunProgram(host);
}
