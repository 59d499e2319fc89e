// A normal game in the real window: what one wait pass costs beyond its 10-ms pause, how long
// 101 passes (one clock unit) really last, the CPU of the waiting game beside a bare loop of
// 10-ms sleeps in the same run (five times), and the delay from a mouse release to the
// pick's mark on the screen.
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
constexpr int kSegments = 5;          // of waiting, each beside a bare loop
constexpr int kSegmentPasses = 300;   // three seconds
constexpr int kClicks = 20;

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

struct Share {
    double cpuSeconds = 0, wallSeconds = 0;
    int passes = 0;
    double percent() const { return 100 * cpuSeconds / wallSeconds; }
    double cpuPerPassUs() const { return cpuSeconds / passes * 1e6; }
};

using Instants = std::vector<Clock::time_point>;

// The floor for anything that wakes every 10 ms: a loop that only sleeps. It notes when each
// sleep starts and ends, as the game's passes are noted, so that the benchmark's own work
// weighs on both sides alike.
Share BareLoop(int passes, Instants& starts, Instants& ends) {
    Share bare{ProcessCpuSeconds(), 0, passes};
    auto start = Clock::now();
    for (int i = 0; i < passes; ++i) {
        starts.push_back(Clock::now());
        std::this_thread::sleep_for(10ms);
        ends.push_back(Clock::now());
    }
    bare.cpuSeconds = ProcessCpuSeconds() - bare.cpuSeconds;
    bare.wallSeconds = Seconds(Clock::now() - start);
    return bare;
}

// Starts a normal game as soon as the program is idle and records its clock pauses while it
// waits untouched, in segments, each followed by a bare loop of as many passes in the same
// thread (the game stands meanwhile, like after any longer stop); then clicks, then closes
// the window.
class GameHost : public QtHost {
public:
    struct Segment {
        Instants sleepStart, sleepEnd, bareStart, bareEnd;
        Share game, bare;
    };
    std::vector<Segment> segments;
    std::vector<double> markDelays;  // seconds

    GameHost() {
        // No allocation inside the measured passes.
        segments.resize(kSegments);
        for (Segment& s : segments)
            for (Instants* v : {&s.sleepStart, &s.sleepEnd, &s.bareStart, &s.bareEnd}) v->reserve(kSegmentPasses);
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
        int k = passes - kSettlePasses;
        if (k < 0 || k >= kSegments * kSegmentPasses) {
            QtHost::sleepMs(milliseconds);
            if (k == kSegments * kSegmentPasses) startClicking();
            if (clicker.done) WindowCloseRequested();
            return;
        }
        Segment& segment = segments[std::size_t(k / kSegmentPasses)];
        if (k % kSegmentPasses == 0) {
            segment.game.cpuSeconds = ProcessCpuSeconds();
            segmentStart = Clock::now();
        }
        segment.sleepStart.push_back(Clock::now());
        QtHost::sleepMs(milliseconds);
        segment.sleepEnd.push_back(Clock::now());
        if (k % kSegmentPasses == kSegmentPasses - 1) {
            segment.game.cpuSeconds = ProcessCpuSeconds() - segment.game.cpuSeconds;
            segment.game.wallSeconds = Seconds(Clock::now() - segmentStart);
            segment.game.passes = kSegmentPasses;
            segment.bare = BareLoop(kSegmentPasses, segment.bareStart, segment.bareEnd);
        }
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
    Clock::time_point segmentStart;
    Clicker clicker;

    void startClicking() {
        std::vector<ScreenPoint> targets;
        for (int i = 0; i < kClicks; ++i) {
            ScreenPoint p;
            canvasToScreen(CellX(i % kColumns) + 18, CellY(kRows - 1) + 22, p.x, p.y);
            targets.push_back(p);
        }
        clicker.start(targets);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QtApplication app(argc, argv);
    GameHost host;
    int status = RunProgram(host);
    if (status != 0 || host.segments.back().bare.passes == 0) {
        std::fprintf(stderr, "bench_game: the game did not wait for input (status %d)\n", status);
        return 1;
    }
    std::vector<double> pauses, costs, units, ratios, extras, gameShares, bareShares;
    for (const auto& s : host.segments) {
        for (std::size_t i = 0; i < s.sleepStart.size(); ++i) {
            pauses.push_back(Seconds(s.sleepEnd[i] - s.sleepStart[i]));
            if (i + 1 < s.sleepStart.size()) costs.push_back(Seconds(s.sleepStart[i + 1] - s.sleepEnd[i]));
            if (i + 101 < s.sleepStart.size()) units.push_back(Seconds(s.sleepStart[i + 101] - s.sleepStart[i]));
        }
        ratios.push_back(s.game.percent() / s.bare.percent());
        extras.push_back(s.game.cpuPerPassUs() - s.bare.cpuPerPassUs());
        gameShares.push_back(s.game.percent());
        bareShares.push_back(s.bare.percent());
    }
    std::printf("pause_median_us %.1f\n", Median(pauses) * 1e6);
    std::printf("pass_cost_median_us %.1f\n", Median(costs) * 1e6);
    std::printf("pass_cost_max_us %.1f\n", Max(costs) * 1e6);
    std::printf("unit_median_s %.5f\n", Median(units));
    std::printf("unit_max_s %.5f\n", Max(units));
    std::printf("game_cpu_percent %.3f\n", Median(gameShares));
    std::printf("bare_cpu_percent %.3f\n", Median(bareShares));
    std::printf("ratio_median %.3f\n", Median(ratios));
    std::printf("ratios");
    for (double r : ratios) std::printf(" %.2f", r);
    std::printf("\n");
    std::printf("extra_cpu_per_pass_us %.1f\n", Median(extras));
    std::printf("marks %zu of %d\n", host.markDelays.size(), kClicks);
    if (!host.markDelays.empty()) {
        std::printf("mark_delay_median_ms %.2f\n", Median(host.markDelays) * 1e3);
        std::printf("mark_delay_max_ms %.2f\n", Max(host.markDelays) * 1e3);
    }
    return 0;
}
