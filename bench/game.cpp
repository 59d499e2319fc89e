// A normal game in the real window: what one wait pass costs beyond its 10-ms pause, how long
// 101 passes (one clock unit) really last, the CPU of the waiting game beside a bare loop of
// 10-ms sleeps in the same run (five segments, the two taking turns within each), and the
// delay from a mouse release to the pick's mark on the screen.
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
#include "shell/game_state.h"
#include "shell/startup.h"

// Last: Xlib's macros (Bool, Status) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSettlePasses = 100;    // the deal and the first paints are behind by then
constexpr int kSchedulePasses = 404;  // four clock units in a row, for the pauses and the units
constexpr int kSegments = 5;          // of waiting, each shared with a bare loop
constexpr int kSegmentPasses = 303;   // three clock units: three updates of the time field
// The game and the bare loop take turns this often within a segment, so that the machine's
// slow drifts (other guests, frequency, caches) weigh on both alike: two identical loops
// measured so differ by up to 15 % a segment, against up to 35 % when each runs its whole
// segment at once.
constexpr int kTurnPasses = 25;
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

// CPU and wall time from the moment it is made to each add().
class Stopwatch {
public:
    Stopwatch() : cpu(ProcessCpuSeconds()), wall(Clock::now()) {}
    void add(Share& share, int passes) const {
        share.cpuSeconds += ProcessCpuSeconds() - cpu;
        share.wallSeconds += Seconds(Clock::now() - wall);
        share.passes += passes;
    }

private:
    double cpu;
    Clock::time_point wall;
};

// The floor for anything that wakes every 10 ms: a loop that only sleeps.
void BareLoop(int passes, Share& share) {
    Stopwatch watch;
    for (int i = 0; i < passes; ++i) std::this_thread::sleep_for(10ms);
    watch.add(share, passes);
}

using Instants = std::vector<Clock::time_point>;

// Starts a normal game as soon as the program is idle and, while it waits untouched, notes
// when its clock pauses start and end; then measures its CPU in segments, taking turns with a
// bare loop of as many passes in the same thread (the game stands meanwhile, like after any
// longer stop); then clicks, then closes the window.
class GameHost : public QtHost {
public:
    Instants sleepStart, sleepEnd;
    struct Segment {
        Share game, bare;
    };
    std::vector<Segment> segments = std::vector<Segment>(kSegments);
    std::vector<double> markDelays;  // seconds

    GameHost() {
        // No allocation inside the measured passes.
        sleepStart.reserve(kSchedulePasses);
        sleepEnd.reserve(kSchedulePasses);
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
        int k = passes++ - kSettlePasses;
        if (k >= 0 && k < kSchedulePasses) {
            sleepStart.push_back(Clock::now());
            QtHost::sleepMs(milliseconds);
            sleepEnd.push_back(Clock::now());
            // The game's turn starts with the work of its next pass.
            if (k == kSchedulePasses - 1) gameTurn = Stopwatch();
            return;
        }
        int c = k - kSchedulePasses;
        if (c < 0 || c >= kSegments * kSegmentPasses) {
            QtHost::sleepMs(milliseconds);
            if (c == kSegments * kSegmentPasses) startClicking();
            if (clicker.done) WindowCloseRequested();
            return;
        }
        Segment& segment = segments[std::size_t(c / kSegmentPasses)];
        int i = c % kSegmentPasses;
        QtHost::sleepMs(milliseconds);
        if ((i + 1) % kTurnPasses == 0 || i + 1 == kSegmentPasses) {
            int turn = i % kTurnPasses + 1;
            gameTurn.add(segment.game, turn);
            BareLoop(turn, segment.bare);
            gameTurn = Stopwatch();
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
    Stopwatch gameTurn;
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
    const Instants &starts = host.sleepStart, &ends = host.sleepEnd;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        pauses.push_back(Seconds(ends[i] - starts[i]));
        if (i + 1 < starts.size()) costs.push_back(Seconds(starts[i + 1] - ends[i]));
        if (i + 101 < starts.size()) units.push_back(Seconds(starts[i + 101] - starts[i]));
    }
    for (const auto& s : host.segments) {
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
