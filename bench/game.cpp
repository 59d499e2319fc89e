// A normal game in the real window: what one wait pass costs beyond its 10-ms pause, how long
// 101 passes (one clock unit) really last, the CPU of the waiting game beside a bare loop of
// 10-ms sleeps, and the delay from a mouse release to the pick's mark on the screen.
// Run it in a folder that holds the game's data files, with DISPLAY set.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "board/board.h"
#include "presentation/tiles.h"
#include "services/program.h"
#include "services/qt_host.h"
#include "services/window.h"
#include "shell/startup.h"

// Last: Xlib's macros (Bool, Status) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSettlePasses = 100;    // the deal and the first paints are behind by then
constexpr int kMeasuredPasses = 500;  // five seconds of waiting
constexpr int kClicks = 20;
constexpr auto kBareLoop = 5s;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ProcessCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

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

// Starts a normal game as soon as the program is idle, records every clock pause while the
// game waits untouched, then clicks, then closes the window.
class GameHost : public QtHost {
public:
    std::vector<Clock::time_point> sleepStart, sleepEnd;
    double cpuSeconds = 0, wallSeconds = 0;
    std::vector<double> markDelays;  // seconds

    GameHost() {
        // No allocation inside the measured passes.
        sleepStart.reserve(kMeasuredPasses);
        sleepEnd.reserve(kMeasuredPasses);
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

    void sleepMs(int milliseconds) override {
        if (milliseconds != 10) return QtHost::sleepMs(milliseconds);
        ++passes;
        if (passes == kSettlePasses) {
            cpuAtStart = ProcessCpuSeconds();
            wallAtStart = Clock::now();
        }
        bool measured = passes >= kSettlePasses && passes < kSettlePasses + kMeasuredPasses;
        if (measured) sleepStart.push_back(Clock::now());
        QtHost::sleepMs(milliseconds);
        if (measured) sleepEnd.push_back(Clock::now());
        if (passes == kSettlePasses + kMeasuredPasses) {
            cpuSeconds = ProcessCpuSeconds() - cpuAtStart;
            wallSeconds = Seconds(Clock::now() - wallAtStart);
            std::vector<ScreenPoint> targets;
            for (int i = 0; i < kClicks; ++i)
            {
                ScreenPoint p;
                canvasToScreen(CellX(i % kColumns) + 18, CellY(kRows - 1) + 22, p.x, p.y);
                targets.push_back(p);
            }
            clicker.start(targets);
        }
        if (clicker.done) WindowCloseRequested();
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
    bool gameStarted = false;
    int passes = 0;
    double cpuAtStart = 0;
    Clock::time_point wallAtStart;
    Clicker clicker;
};

// The floor for anything that wakes every 10 ms: a loop that does nothing else.
double BareLoopCpuShare() {
    double cpu = ProcessCpuSeconds();
    auto start = Clock::now();
    while (Clock::now() - start < kBareLoop) std::this_thread::sleep_for(10ms);
    return (ProcessCpuSeconds() - cpu) / Seconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    QtApplication app(argc, argv);
    GameHost host;
    int status = RunProgram(host);
    if (status != 0 || host.sleepEnd.size() < kMeasuredPasses) {
        std::fprintf(stderr, "bench_game: the game did not wait for input (status %d, %zu passes)\n", status,
                     host.sleepEnd.size());
        return 1;
    }
    std::vector<double> pauses, costs, units;
    for (std::size_t i = 0; i < host.sleepStart.size(); ++i) {
        pauses.push_back(Seconds(host.sleepEnd[i] - host.sleepStart[i]));
        if (i + 1 < host.sleepStart.size()) costs.push_back(Seconds(host.sleepStart[i + 1] - host.sleepEnd[i]));
    }
    for (std::size_t i = 0; i + 101 < host.sleepStart.size(); ++i)
        units.push_back(Seconds(host.sleepStart[i + 101] - host.sleepStart[i]));
    double bare = BareLoopCpuShare();
    std::printf("pause_median_us %.1f\n", Median(pauses) * 1e6);
    std::printf("pass_cost_median_us %.1f\n", Median(costs) * 1e6);
    std::printf("pass_cost_max_us %.1f\n", Max(costs) * 1e6);
    std::printf("unit_median_s %.4f\n", Median(units));
    std::printf("unit_max_s %.4f\n", Max(units));
    std::printf("game_cpu_percent %.3f\n", 100 * host.cpuSeconds / host.wallSeconds);
    std::printf("bare_cpu_percent %.3f\n", 100 * bare);
    std::printf("marks %zu of %d\n", host.markDelays.size(), kClicks);
    if (!host.markDelays.empty()) {
        std::printf("mark_delay_median_ms %.2f\n", Median(host.markDelays) * 1e3);
        std::printf("mark_delay_max_ms %.2f\n", Max(host.markDelays) * 1e3);
    }
    return 0;
}
