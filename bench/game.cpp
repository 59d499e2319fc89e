// SPDX-License-Identifier: GPL-3.0-or-later
// A normal game in the real window, timed from inside: what one wait pass costs beyond its
// 10-ms pause, how long the pauses and 101 passes (one clock unit) really last, what showing
// an update of the time field costs, and then the delay from a mouse release to the pick's
// mark on the screen.
// Usage: bench_game UNITS CLICKS: times UNITS clock units of waiting, then makes CLICKS
// picks. Run it in a folder that holds the game's data files, with DISPLAY set.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "board/board.h"
#include "presentation/regions.h"
#include "presentation/tiles.h"
#include "runtime/program.h"
#include "platform/qt_host.h"
#include "runtime/window.h"
#include "state/game_state.h"
#include "shell/startup.h"

// Last: Xlib's macros (Bool, Status) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSettlePasses = 100;  // the deal and the first paints are behind by then

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

// "min median max" of `v`, each times `scale`, with `digits` decimals.
void PrintStats(const char* name, std::vector<double> v, double scale, int digits) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("%s %.*f %.*f %.*f\n", name, digits, v.front() * scale, digits, v[v.size() / 2] * scale, digits,
                v.back() * scale);
}

struct ScreenPoint {
    int x, y;
};

// Presses and releases the left button like a person, through the X server on a connection
// of its own, over the bottom tiles of two columns per pair: a first pick, then a second
// pick that matches or misses. The release time is taken just before the release is sent.
class Clicker {
public:
    std::atomic<Clock::rep> releasedAt{0};  // 0: no release waiting for its mark
    std::atomic<int> marksSeen{0};
    std::atomic<bool> done{false};

    void start(std::vector<ScreenPoint> targets) {
        thread = std::thread([this, targets] { run(targets); });
    }
    ~Clicker() {
        if (thread.joinable()) thread.join();
    }

private:
    std::thread thread;

    void run(const std::vector<ScreenPoint>& targets) {
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            done = true;
            return;
        }
        for (const ScreenPoint& p : targets) {
            XTestFakeMotionEvent(display, -1, p.x, p.y, 0);
            XFlush(display);
            std::this_thread::sleep_for(30ms);
            XTestFakeButtonEvent(display, 1, True, 0);
            XFlush(display);
            std::this_thread::sleep_for(50ms);
            int seen = marksSeen;
            releasedAt = Clock::now().time_since_epoch().count();
            XTestFakeButtonEvent(display, 1, False, 0);
            XFlush(display);
            for (auto until = Clock::now() + 1s; marksSeen == seen && Clock::now() < until;)
                std::this_thread::sleep_for(1ms);
            releasedAt = 0;
            // A match or a miss pauses the game for up to 300 ms after its mark.
            std::this_thread::sleep_for(500ms);
        }
        XCloseDisplay(display);
        done = true;
    }
};

// Starts a normal game as soon as the program is idle and, while it waits untouched, notes
// when its clock pauses start and end, the CPU of each pass between them, and the CPU of
// showing each update of the time field; then clicks, then closes the window.
class GameHost : public QtHost {
public:
    int timedPasses = 0, clicks = 0;
    std::vector<Clock::time_point> sleepStart, sleepEnd;
    std::vector<double> passCpu;        // seconds, of the pass before each timed pause
    std::vector<bool> passShowedTime;   // whether that pass showed the time field
    std::vector<double> timeFieldCpu;   // seconds, of handing each update to the window
    std::vector<double> markDelays;     // seconds

    void prepare(int units, int clickCount) {
        timedPasses = units * 101 + 1;
        clicks = clickCount;
        // No allocation inside the measured passes.
        sleepStart.reserve(std::size_t(timedPasses));
        sleepEnd.reserve(std::size_t(timedPasses));
        passCpu.reserve(std::size_t(timedPasses));
        passShowedTime.reserve(std::size_t(timedPasses));
        timeFieldCpu.reserve(std::size_t(units) + 2);
    }

    void waitForMessage(bool idle) override {
        if (!gameStarted) {
            gameStarted = true;
            WindowMenuChosen("PLAY1");
            QtHost::handleMessages();
            return;
        }
        QtHost::waitForMessage(idle);
    }

    // The time field's digits alone: the update of the clock unit, flushed by its pause.
    void showCanvas(const std::uint32_t* pixels, int width, int height, Rect changed) override {
        bool timeField = changed.x1 >= TimeField.x1 && changed.x2 <= TimeField.x2 && changed.y1 >= TimeField.y1 &&
                         changed.y2 <= TimeField.y2;
        double cpu = ThreadCpuSeconds();
        QtHost::showCanvas(pixels, width, height, changed);
        if (timeField && timing()) {
            timeFieldCpu.push_back(ThreadCpuSeconds() - cpu);
            showedTime = true;
        }
    }

    void sleepMs(int milliseconds) override {
        if (milliseconds != 10) return QtHost::sleepMs(milliseconds);
        int k = passes++ - kSettlePasses;
        if (k >= 0 && k < timedPasses) {
            double cpu = ThreadCpuSeconds();
            if (k > 0) {
                passCpu.push_back(cpu - cpuAtWake);
                passShowedTime.push_back(showedTime);
            }
            showedTime = false;
            sleepStart.push_back(Clock::now());
            QtHost::sleepMs(milliseconds);
            sleepEnd.push_back(Clock::now());
            cpuAtWake = ThreadCpuSeconds();
            return;
        }
        QtHost::sleepMs(milliseconds);
        if (k == timedPasses) startClicking();
        if (k > timedPasses && clicker.done) WindowCloseRequested();
    }

    // The pick's mark is flushed to the screen just before its sound plays.
    void playWave(const Wave& wave) override {
        Clock::rep released = clicker.releasedAt.exchange(0);
        if (released != 0) {
            markDelays.push_back(Seconds(Clock::now().time_since_epoch() - Clock::duration(released)));
            ++clicker.marksSeen;
        }
        QtHost::playWave(wave);
    }

private:
    bool gameStarted = false, showedTime = false;
    int passes = 0;
    double cpuAtWake = 0;
    Clicker clicker;

    bool timing() const {
        int k = passes - kSettlePasses;
        return k > 0 && k < timedPasses;
    }

    void startClicking() {
        std::vector<ScreenPoint> targets;
        for (int i = 0; i < clicks; ++i) {
            ScreenPoint p;
            canvasToScreen(CellX(i % kColumns) + 18, CellY(kRows - 1) + 22, p.x, p.y);
            targets.push_back(p);
        }
        clicker.start(targets);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s UNITS CLICKS\n", argv[0]);
        return 2;
    }
    int units = std::atoi(argv[1]), clicks = std::atoi(argv[2]);
    QtApplication app(argc, argv);
    GameHost host;
    host.prepare(units, clicks);
    int status = RunProgram(host);
    if (status != 0 || int(host.sleepEnd.size()) != host.timedPasses) {
        std::fprintf(stderr, "bench_game: the game did not wait for input (status %d)\n", status);
        return 1;
    }
    std::vector<double> pauses, costs, unitLengths, plainPasses, timePasses, afterTimePasses;
    const auto &starts = host.sleepStart, &ends = host.sleepEnd;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        pauses.push_back(Seconds(ends[i] - starts[i]));
        if (i + 1 < starts.size()) costs.push_back(Seconds(starts[i + 1] - ends[i]));
        if (i % 101 == 0 && i + 101 < starts.size()) unitLengths.push_back(Seconds(starts[i + 101] - starts[i]));
    }
    // The pass that hands the time field to the window, and the one after it, which finds
    // Qt's loop touched.
    for (std::size_t i = 0; i < host.passCpu.size(); ++i) {
        bool afterTime = i > 0 && host.passShowedTime[i - 1];
        (host.passShowedTime[i] ? timePasses : afterTime ? afterTimePasses : plainPasses).push_back(host.passCpu[i]);
    }
    PrintStats("pause_ms", pauses, 1e3, 3);
    PrintStats("pass_wall_us", costs, 1e6, 1);
    PrintStats("pass_cpu_us", plainPasses, 1e6, 1);
    PrintStats("time_pass_cpu_us", timePasses, 1e6, 1);
    PrintStats("after_time_pass_cpu_us", afterTimePasses, 1e6, 1);
    PrintStats("time_field_cpu_us", host.timeFieldCpu, 1e6, 1);
    PrintStats("unit_s", unitLengths, 1, 5);
    std::printf("marks %zu of %d\n", host.markDelays.size(), clicks);
    PrintStats("mark_delay_ms", host.markDelays, 1e3, 2);
    return 0;
}
