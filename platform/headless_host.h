// SPDX-License-Identifier: GPL-3.0-or-later
// A host without a window, for tests: a virtual clock, a scripted mouse, keys and menu, and a
// record of what the program showed (message boxes, sounds, beeps, menu states, the board
// cursor).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "media_host.h"
#include "pause_schedule.h"

class HeadlessHost : public MediaHost, private Ticker {
public:
    // What the program would see through the window, at a virtual time in microseconds.
    struct Input {
        enum Kind { Move, Press, Release, Menu, Shortcut, Close, KeyPress, Minimize } kind;
        std::int64_t at;
        int x = 0, y = 0;
        std::string item;  // of a menu selection or a shortcut
        Key key = Key::Hold;
        bool repeated = false;  // of a key: an auto-repeat while it is held
    };
    struct Box {
        std::string title, text;
        int buttons, icon;
        std::int64_t at;
    };
    struct Sound {
        std::string name;
        std::int64_t at;      // start
        std::int64_t length;  // microseconds
    };

    // Status with which the program ends when the script has run dry while the program is
    // idle, or when the virtual clock passes `limit`.
    static constexpr int kScriptEnded = 90;
    static constexpr int kTimeLimit = 91;

    // Script. Times are absolute virtual microseconds; the helpers schedule after the last
    // scripted input (or now), so calls read in the order things happen.
    void schedule(Input input);
    void choose(const std::string& item, int afterMs = 10);
    // Moves to (x, y), presses, holds for holdMs and releases there.
    void click(int x, int y, int afterMs = 10, int holdMs = 50);
    void moveTo(int x, int y, int afterMs = 10);
    void closeWindow(int afterMs = 10);
    void pressKey(Key key, int afterMs = 10);
    // Presses `key`, then holds it for `repeats` auto-repeats 30 ms apart.
    void holdKey(Key key, int repeats, int afterMs = 10);
    void pressShortcut(const std::string& item, int afterMs = 10);
    void minimize(int afterMs = 10);
    // Called whenever the program handles messages and no scripted input is left; it may
    // schedule more (a scripted player reading the board).
    std::function<void(HeadlessHost&)> whenIdle;
    // Called at each point where the program blocks: "pause", "sound", "box".
    std::function<void(const char* why)> onBlock;
    // Called whenever the program waits for a window message; `idle` as in waitForMessage.
    std::function<void(bool idle)> onWait;
    // Called whenever the window shows something new: "canvas" (after `screen` took the
    // canvas) or "cursor".
    std::function<void(const char* what)> onShow;

    std::int64_t now = 0;                  // virtual time, microseconds
    std::int64_t limit = 4LL * 3600 * 1000000;
    std::int64_t passCost = 20;            // what handling messages costs, microseconds
    int timeOfDay = 12 * 3600;             // seconds since midnight at virtual time 0

    std::vector<Box> boxes;
    std::vector<Sound> sounds;
    int beeps = 0;
    bool windowOpen = false;
    WindowSpec window;
    std::map<std::string, bool> menuEnabled;
    std::vector<std::pair<std::string, bool>> menuLog;
    Rect cursor = kNoRect;                 // the board cursor the window draws; kNoRect: none
    std::vector<Rect> pickRings;           // the rings of the clear pick mark the window draws
    Rect lineArea = kNoRect;               // the line of text the window draws over the canvas
    std::string line;
    std::map<std::string, bool> menuChecked;
    // The options as the host keeps them between runs: a test hands them to the next run's
    // host. Missing: none kept yet.
    std::map<Option, bool> keptOptions;
    bool soundUsed = true;                 // the program's Sound option, as last told
    std::vector<Sound> silentSounds;       // the sounds waited out without a sound
    int frames = 0;                        // how often the canvas was shown
    int wakes = 0;                         // how often a pause's wait moved the clock on
    std::vector<std::uint32_t> screen;     // what the window shows: the canvas as last shown

    // Host.
    void openWindow(const WindowSpec& spec) override;
    void showCanvas(const std::uint32_t* pixels, int width, int height, Rect changed) override;
    void handleMessages() override;
    void waitForMessage(bool idle) override;
    void setMenuEnabled(const std::string& popup, bool enabled) override;
    void showBoardCursor(Rect cell) override;
    void showPickRings(const std::vector<Rect>& tiles) override { pickRings = tiles; }
    void showCanvasLine(Rect area, const std::string& text) override;
    void setMenuItemChecked(const std::string& item, bool checked) override { menuChecked[item] = checked; }
    int messageBox(const std::string& title, const std::string& text, int buttons, int icon) override;
    void sleepMs(int milliseconds, int quietPasses) override;
    int secondsSinceMidnight() override;
    void playWave(const struct Wave& wave) override;
    void beep() override { ++beeps; }
    void waitOutWave(const struct Wave& wave) override;
    bool keptOption(Option option, bool byDefault) override;
    void useOption(Option option, bool on) override;

    // The program is stopped for `us` microseconds, as a busy or suspended machine may stop
    // it at any moment: the virtual clock moves on, and nothing else happens.
    void stall(std::int64_t us);

private:
    std::vector<Input> script;  // sorted by time
    std::size_t next = 0;
    PauseSchedule pauses;
    // The virtual clock's ticker: a wait moves the clock on to the tick due.
    std::int64_t tickOrigin = 0;  // tick 0, microseconds
    std::int64_t nextTick = 1;    // the tick the next wait lasts until
    void start() override;
    void skipTo(std::int64_t k) override { nextTick = k; }
    std::int64_t wait() override;
    Wake waitForMessage() override;
    std::int64_t lastScripted() const;
    void advance(std::int64_t us);
    void blockFor(const struct Wave& wave, std::vector<Sound>& kept);
    void deliverDue();
};

// Runs `body` inside a Qt application without a screen, which the canvas text needs for
// its font; returns what `body` returns.
int RunWithoutScreen(int argc, char** argv, int (*body)(int, char**));
