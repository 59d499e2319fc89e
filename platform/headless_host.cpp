// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host: scripted input is delivered when the program handles messages and
// the virtual clock has reached it; pauses and sounds move the clock at once, the pauses on
// the real host's schedule.
#include "headless_host.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

#include "runtime/program.h"
#include "runtime/sound_file.h"
#include "runtime/window.h"

// Runs the program on a virtual clock against a time-ordered input script. The scripting helpers
// append input after the last one. Handling messages or waiting for one moves the clock, then
// hands what is due to the window functions. Pauses go through the pause schedule, which drives
// this object as its ticker, so start, wait and the tick-based waitForMessage share one tick
// origin. What the program shows or plays is recorded for the test to read, and the hooks run at
// those points.
std::int64_t HeadlessHost::lastScripted() const {
    return script.empty() ? now : std::max(now, script.back().at);
}

void HeadlessHost::schedule(Input input) {
    // The search starts at next, so new input never lands among what was already delivered.
    // upper_bound puts it behind input of the same time, which keeps a click's Move ahead of its
    // Press.
    auto pos = std::upper_bound(script.begin() + next, script.end(), input.at,
                                [](std::int64_t t, const Input& i) { return t < i.at; });
    script.insert(pos, std::move(input));
}

void HeadlessHost::choose(const std::string& item, int afterMs) {
    schedule({Input::Menu, lastScripted() + afterMs * 1000LL, 0, 0, item});
}

void HeadlessHost::click(int x, int y, int afterMs, int holdMs) {
    // Taken once, because each schedule below shifts lastScripted. With the defaults and an empty
    // script at time 0, the move and press fall at 10000 and the release at 60000.
    std::int64_t t = lastScripted() + afterMs * 1000LL;
    schedule({Input::Move, t, x, y, {}});
    schedule({Input::Press, t, x, y, {}});
    schedule({Input::Release, t + holdMs * 1000LL, x, y, {}});
}

void HeadlessHost::moveTo(int x, int y, int afterMs) {
    schedule({Input::Move, lastScripted() + afterMs * 1000LL, x, y, {}});
}

void HeadlessHost::closeWindow(int afterMs) { schedule({Input::Close, lastScripted() + afterMs * 1000LL, 0, 0, {}}); }

void HeadlessHost::pressKey(Key key, int afterMs) {
    schedule({Input::KeyPress, lastScripted() + afterMs * 1000LL, 0, 0, {}, key});
}

void HeadlessHost::holdKey(Key key, int repeats, int afterMs) {
    pressKey(key, afterMs);
    // lastScripted already includes the previous press, so the repeats space themselves: a press
    // at 10000 is followed by 40000, 70000 and so on.
    for (int i = 0; i < repeats; ++i) schedule({Input::KeyPress, lastScripted() + 30000, 0, 0, {}, key, true});
}

void HeadlessHost::pressShortcut(const std::string& item, int afterMs) {
    schedule({Input::Shortcut, lastScripted() + afterMs * 1000LL, 0, 0, item});
}

void HeadlessHost::minimize(int afterMs) { schedule({Input::Minimize, lastScripted() + afterMs * 1000LL, 0, 0, {}}); }

void HeadlessHost::openWindow(const WindowSpec& spec) {
    windowOpen = true;
    window = spec;
    // Set directly rather than through setMenuEnabled, so menuLog holds only the later changes.
    for (const auto& p : spec.popups) menuEnabled[p.name] = true;
}

// The screen keeps a copy, so that a test sees only what was shown.
void HeadlessHost::showCanvas(const std::uint32_t* pixels, int width, int height, Rect r) {
    ++frames;
    screen.resize(std::size_t(width) * height);
    // The rectangle includes its x2 and y2, hence the <= and the + 1. Pixels outside it keep what
    // was shown before.
    for (int y = r.y1; y <= r.y2; ++y)
        std::copy_n(pixels + std::size_t(y) * width + r.x1, r.x2 - r.x1 + 1, screen.begin() + std::size_t(y) * width + r.x1);
    if (onShow) onShow("canvas");
}

void HeadlessHost::showBoardCursor(Rect cell) {
    cursor = cell;
    if (onShow) onShow("cursor");
}

void HeadlessHost::advance(std::int64_t us) {
    now += us;
    if (now > limit) EndProgram(kTimeLimit);
}

void HeadlessHost::deliverDue() {
    // Asked once per call, before the loop; input it adds is delivered in this call only if
    // already due.
    if (next == script.size() && whenIdle) whenIdle(*this);
    for (; next < script.size() && script[next].at <= now; ++next) {
        const Input& in = script[next];
        switch (in.kind) {
        case Input::Move: WindowMouseMoved(in.x, in.y); break;
        case Input::Press: WindowMouseMoved(in.x, in.y); WindowButtonChanged(true); break;
        case Input::Release: WindowMouseMoved(in.x, in.y); WindowButtonChanged(false); break;
        case Input::Menu: WindowMenuChosen(in.item); break;
        case Input::Shortcut: WindowShortcutPressed(in.item); break;
        case Input::Close: WindowCloseRequested(); break;
        case Input::KeyPress: WindowKeyPressed(in.key, in.repeated); break;
        case Input::Minimize: WindowLookedAway(); break;
        }
    }
}

// A pass that went by while the program slept costs nothing and finds nothing.
void HeadlessHost::handleMessages() {
    if (pauses.asleep()) return;
    advance(passCost);
    deliverDue();
}

void HeadlessHost::waitForMessage(bool idle) {
    if (onWait) onWait(idle);
    if (next == script.size() && whenIdle) whenIdle(*this);
    // whenIdle has had its chance to add input; a script still empty here would leave nothing at
    // script[next] to wait for.
    if (next == script.size()) EndProgram(kScriptEnded);
    // Overdue input must not turn the clock back.
    now = std::max(now, script[next].at);
    pauses.restart();
    deliverDue();
}

void HeadlessHost::setMenuEnabled(const std::string& popup, bool enabled) {
    menuEnabled[popup] = enabled;
    menuLog.emplace_back(popup, enabled);
}

int HeadlessHost::messageBox(const std::string& title, const std::string& text, int buttons, int icon) {
    if (onBlock) onBlock("box");
    boxes.push_back({title, text, buttons, icon, now});
    pauses.restart();
    return 0;
}

void HeadlessHost::sleepMs(int milliseconds, int quietPasses) {
    if (onBlock) onBlock("pause");
    pauses.pause(TicksOf(milliseconds), *this, quietPasses);
}

void HeadlessHost::start() {
    tickOrigin = now;
    nextTick = 1;
}

std::int64_t HeadlessHost::wait() {
    constexpr std::int64_t tickUs = kTickNs / 1000;
    // Counted from the origin, so lateness does not build up. If the clock already stands 3.5
    // ticks on when tick 2 was due, it does not move: 3 is returned and the next wait lasts until
    // tick 4.
    std::int64_t due = tickOrigin + nextTick * tickUs;
    if (now < due) {
        ++wakes;
        advance(due - now);
    }
    std::int64_t reached = (now - tickOrigin) / tickUs;
    nextTick = reached + 1;
    return reached;
}

// A pass's look comes passCost after its pause ends, so it finds what came by then. With no
// script left, whenIdle is asked at the next look, as it would be on every pass.
HeadlessHost::Wake HeadlessHost::waitForMessage() {
    constexpr std::int64_t tickUs = kTickNs / 1000;
    std::int64_t message = kNoMessage;
    if (next < script.size()) {
        std::int64_t seen = script[next].at - passCost - tickOrigin;
        // Rounded up to the first tick whose look finds the input: 2.3 ticks away gives tick 3.
        // Input that is already due gives 0.
        message = seen <= 0 ? 0 : (seen + tickUs - 1) / tickUs;
    } else if (whenIdle) {
        message = 0;
    }
    // The wait may end early for a message but is never lengthened, and its target is not set
    // before the tick already reached.
    nextTick = std::min(nextTick, std::max(message, (now - tickOrigin) / tickUs));
    return {wait(), message};
}

void HeadlessHost::stall(std::int64_t us) { advance(us); }

// Wraps at midnight: a timeOfDay of 86390 with 15 virtual seconds gone gives 5.
int HeadlessHost::secondsSinceMidnight() { return int((timeOfDay + now / 1000000) % 86400); }

// A sound blocks for its length, heard or not.
void HeadlessHost::blockFor(const Wave& wave, std::vector<Sound>& kept) {
    if (onBlock) onBlock("sound");
    auto length = std::int64_t(wave.seconds() * 1e6);
    // Recorded before the clock moves, so the entry holds the start and survives a sound that runs
    // past the time limit.
    kept.push_back({wave.name, now, length});
    advance(length);
    pauses.restart();
}

void HeadlessHost::playWave(const Wave& wave) { blockFor(wave, sounds); }

void HeadlessHost::waitOutWave(const Wave& wave) { blockFor(wave, silentSounds); }

void HeadlessHost::showCanvasLine(Rect area, const std::string& text) {
    lineArea = text.empty() ? kNoRect : area;
    line = text;
}

// A missing option gives the default without storing it, so keptOptions shows only what was set.
bool HeadlessHost::keptOption(Option option, bool byDefault) {
    auto kept = keptOptions.find(option);
    return kept == keptOptions.end() ? byDefault : kept->second;
}

void HeadlessHost::useOption(Option option, bool on) {
    if (option == Option::Sound) soundUsed = on;
    keptOptions[option] = on;
}

int RunWithoutScreen(int argc, char** argv, int (*body)(int, char**)) {
    // The final 0 leaves a platform already set in the environment alone. It has to come before
    // the application is constructed, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    return body(argc, argv);
}
