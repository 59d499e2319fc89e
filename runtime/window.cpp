// SPDX-License-Identifier: GPL-3.0-or-later
// Window input and event delivery. The host only records what arrives; the program sees it
// when it polls, and a close request ends the program at the next point where it polls.
#include "window.h"

#include <bitset>
#include <deque>
#include <map>
#include <utility>

#include "canvas.h"
#include "program.h"
#include "service_state.h"
#include "translate.h"

namespace {

struct WindowValues {
    int mouseX = 0, mouseY = 0;
    bool buttonDown = false;
    bool pressLatched = false;  // a press since the last poll
    bool pointerUsed = false;
    bool droppingSequenceInput = false;
    bool closeRequested = false;
    std::bitset<kKeyCount> keysPressed;  // Hold and Help, the keys not of the board
    std::deque<Key> boardKeys;
    bool lookedAway = false;
    Rect boardCursor = kNoRect;
    std::vector<Rect> pickRings;
    std::string quitItem;
    std::map<std::string, bool> popupEnabled;
    std::map<std::string, MenuItemSpec> items;  // by name
    std::deque<void (*)()> pending;
};
ServiceState<WindowValues> window;

bool IsBoardKey(Key key) { return key != Key::Hold && key != Key::Help; }

[[gnu::hot]] void AfterMessages() {
    if (window.droppingSequenceInput) {
        window.droppingSequenceInput = false;
        if (!window.buttonDown) window.pressLatched = false;
        window.boardKeys.clear();
    }
    EndIfCloseRequested();
}

// The screen is up to date before the program blocks; `idle` as in Host::waitForMessage. A
// close that came during a box is not left waiting for another message.
void WaitForMessages(bool idle) {
    EndIfCloseRequested();
    FlushCanvas();
    TheHost().waitForMessage(idle);
    AfterMessages();
}

// The title and captions in the player's language. A translation marks its own access keys
// ("&Spiel"); an original caption gets its popup's key behind it, as "ｹﾞｰﾑ(&G)".
WindowSpec Translated(WindowSpec spec) {
    spec.title = Translate(spec.title);
    for (auto& popup : spec.popups) {
        std::string caption = Translate(popup.caption);
        if (caption == popup.caption && popup.accessKey) caption += std::string("(&") + popup.accessKey + ")";
        popup.caption = caption;
    }
    for (auto& item : spec.items)
        if (!item.caption.empty()) item.caption = Translate(item.caption);
    return spec;
}

}  // namespace

void CreateMainForm(const WindowSpec& spec) {
    ResizeCanvas(spec.canvasWidth, spec.canvasHeight);
    for (const auto& popup : spec.popups) window.popupEnabled[popup.name] = true;
    for (const auto& item : spec.items) window.items[item.name] = item;
    window.quitItem = spec.quitItem;
    TheHost().openWindow(Translated(spec));
    FlushCanvas();
}

bool MouseButtonDown() {
    HandleWindowMessages();
    bool down = window.buttonDown || window.pressLatched;
    window.pressLatched = false;
    return down;
}

void WaitForButtonRelease() {
    while (window.buttonDown) WaitForMessages(false);
}

int MouseX() { return window.mouseX; }
int MouseY() { return window.mouseY; }

bool TakePointerUsed() { return std::exchange(window.pointerUsed, false); }

void DropInputDuringSequence() { window.droppingSequenceInput = true; }

void SetMenuItemEnabled(const std::string& name, bool enabled) {
    auto it = window.popupEnabled.find(name);
    if (it == window.popupEnabled.end()) RaiseError(5, "bad argument: no menu popup \"" + name + "\"");
    it->second = enabled;
    TheHost().setMenuEnabled(name, enabled);
}

bool TakeKeyPress(Key key) {
    bool pressed = window.keysPressed[int(key)];
    window.keysPressed[int(key)] = false;
    return pressed;
}

bool TakeBoardKey(Key& key) {
    if (window.boardKeys.empty()) return false;
    key = window.boardKeys.front();
    window.boardKeys.pop_front();
    return true;
}

bool TakeLookedAway() { return std::exchange(window.lookedAway, false); }

void ForgetInput() {
    window.keysPressed.reset();
    window.boardKeys.clear();
    window.lookedAway = false;
    window.pressLatched = false;
    window.pointerUsed = false;
}

void ShowBoardCursor(Rect cell) {
    if (cell == window.boardCursor) return;
    window.boardCursor = cell;
    FlushCanvas();  // the outline goes over the canvas as it is now
    TheHost().showBoardCursor(cell);
}

void ShowPickRings(const std::vector<Rect>& tiles) {
    if (tiles == window.pickRings) return;
    window.pickRings = tiles;
    FlushCanvas();  // the rings go over the canvas as it is now, the marks under them
    TheHost().showPickRings(tiles);
}

void ShowCanvasLine(Rect area, const std::string& text) {
    FlushCanvas();
    TheHost().showCanvasLine(area, text);
}

void SetMenuItemChecked(const std::string& name, bool checked) { TheHost().setMenuItemChecked(name, checked); }

void EndIfCloseRequested() {
    if (window.closeRequested) EndProgram(0);
}

bool EventPending() { return !window.pending.empty(); }

void RunPendingEvent() {
    if (window.pending.empty()) {
        HandleWindowMessages();
        return;
    }
    void (*handler)() = window.pending.front();
    window.pending.pop_front();
    handler();
}

void HandleWindowMessages() {
    FlushCanvas();
    TheHost().handleMessages();
    AfterMessages();
}

void WaitForWindowMessage() { WaitForMessages(true); }

// Outside the canvas the position is not updated: a press on a tile released outside the
// window is taken where the pointer left the canvas.
void WindowMouseMoved(int x, int y) {
    if (x < 0 || y < 0 || x >= CanvasWidth() || y >= CanvasHeight()) return;
    if (x != window.mouseX || y != window.mouseY) window.pointerUsed = true;
    window.mouseX = x;
    window.mouseY = y;
}

void WindowButtonChanged(bool down) {
    window.buttonDown = down;
    if (down) window.pressLatched = window.pointerUsed = true;
}

void WindowKeyPressed(Key key, bool repeated) {
    if (repeated) return;
    if (IsBoardKey(key))
        window.boardKeys.push_back(key);
    else
        window.keysPressed[int(key)] = true;
}

void WindowLookedAway() { window.lookedAway = true; }

// A greyed popup cannot be opened; a selection that arrives for one anyway is dropped.
void WindowMenuChosen(const std::string& itemName) {
    auto item = window.items.find(itemName);
    if (item == window.items.end() || !window.popupEnabled[item->second.popup]) return;
    if (item->second.handler) window.pending.push_back(item->second.handler);
}

void WindowShortcutPressed(const std::string& itemName) {
    auto item = window.items.find(itemName);
    if (item == window.items.end()) return;
    if (window.popupEnabled[item->second.popup])
        WindowMenuChosen(itemName);
    else if (itemName == window.quitItem)
        WindowCloseRequested();
}

void WindowCloseRequested() { window.closeRequested = true; }
