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
#include "translate.h"

namespace {

int mouseX, mouseY;
bool buttonDown;
bool pressLatched;  // a press since the last poll
bool pointerUsed;
bool droppingSequenceInput;
bool closeRequested;
std::bitset<kKeyCount> keysPressed;  // Hold and Help, the keys not of the board
std::deque<Key> boardKeys;
bool lookedAway;
Rect boardCursor = kNoRect;
std::vector<Rect> pickRings;
std::string quitItem;
std::map<std::string, bool> popupEnabled;
std::map<std::string, std::string> popupOfItem;
std::map<std::string, SelectionHandler> handlers;
std::deque<SelectionHandler> pending;

bool IsBoardKey(Key key) { return key != Key::Hold && key != Key::Help; }

[[gnu::hot]] void AfterMessages() {
    if (droppingSequenceInput) {
        droppingSequenceInput = false;
        if (!buttonDown) pressLatched = false;
        boardKeys.clear();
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

// The captions in the player's language. A popup's access key is marked with "&" before the
// look-up, so that a translation can put it on a letter of its own word ("&Game").
WindowSpec Translated(WindowSpec spec) {
    for (auto& popup : spec.popups) {
        if (popup.accessKey) popup.caption += std::string("(&") + popup.accessKey + ")";
        popup.caption = Translate(popup.caption);
    }
    for (auto& item : spec.items)
        if (!item.caption.empty()) item.caption = Translate(item.caption);
    return spec;
}

}  // namespace

void CreateMainForm(const WindowSpec& spec) {
    ResizeCanvas(spec.canvasWidth, spec.canvasHeight);
    for (const auto& popup : spec.popups) popupEnabled[popup.name] = true;
    for (const auto& item : spec.items) popupOfItem[item.name] = item.popup;
    quitItem = spec.quitItem;
    TheHost().openWindow(Translated(spec));
    FlushCanvas();
}

bool MouseButtonDown() {
    HandleWindowMessages();
    bool down = buttonDown || pressLatched;
    pressLatched = false;
    return down;
}

void WaitForButtonRelease() {
    while (buttonDown) WaitForMessages(false);
}

int MouseX() { return mouseX; }
int MouseY() { return mouseY; }

bool TakePointerUsed() { return std::exchange(pointerUsed, false); }

void DropInputDuringSequence() { droppingSequenceInput = true; }

void SetMenuItemEnabled(const std::string& name, bool enabled) {
    auto it = popupEnabled.find(name);
    if (it == popupEnabled.end()) RaiseError(5, "bad argument: no menu popup \"" + name + "\"");
    it->second = enabled;
    TheHost().setMenuEnabled(name, enabled);
}

bool TakeKeyPress(Key key) {
    bool pressed = keysPressed[int(key)];
    keysPressed[int(key)] = false;
    return pressed;
}

bool TakeBoardKey(Key& key) {
    if (boardKeys.empty()) return false;
    key = boardKeys.front();
    boardKeys.pop_front();
    return true;
}

bool TakeLookedAway() { return std::exchange(lookedAway, false); }

void ForgetInput() {
    keysPressed.reset();
    boardKeys.clear();
    lookedAway = false;
    pressLatched = false;
    pointerUsed = false;
}

void ShowBoardCursor(Rect cell) {
    if (cell == boardCursor) return;
    boardCursor = cell;
    FlushCanvas();  // the outline goes over the canvas as it is now
    TheHost().showBoardCursor(cell);
}

void ShowPickRings(const std::vector<Rect>& tiles) {
    if (tiles == pickRings) return;
    pickRings = tiles;
    FlushCanvas();  // the rings go over the canvas as it is now, the marks under them
    TheHost().showPickRings(tiles);
}

void ShowCanvasLine(Rect area, const std::string& text) {
    FlushCanvas();
    TheHost().showCanvasLine(area, text);
}

void SetMenuItemChecked(const std::string& name, bool checked) { TheHost().setMenuItemChecked(name, checked); }

void EndIfCloseRequested() {
    if (closeRequested) EndProgram(0);
}

void RegisterSelectionHandler(const std::string& name, SelectionHandler handler) { handlers[name] = handler; }

bool EventPending() { return !pending.empty(); }

void RunPendingEvent() {
    if (pending.empty()) {
        HandleWindowMessages();
        return;
    }
    SelectionHandler handler = pending.front();
    pending.pop_front();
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
    if (x != mouseX || y != mouseY) pointerUsed = true;
    mouseX = x;
    mouseY = y;
}

void WindowButtonChanged(bool down) {
    buttonDown = down;
    if (down) pressLatched = pointerUsed = true;
}

void WindowKeyPressed(Key key, bool repeated) {
    if (repeated) return;
    if (IsBoardKey(key))
        boardKeys.push_back(key);
    else
        keysPressed[int(key)] = true;
}

void WindowLookedAway() { lookedAway = true; }

// A greyed popup cannot be opened; a selection that arrives for one anyway is dropped.
void WindowMenuChosen(const std::string& itemName) {
    auto item = popupOfItem.find(itemName);
    if (item == popupOfItem.end() || !popupEnabled[item->second]) return;
    auto handler = handlers.find("FE$" + itemName + "_ON");
    if (handler != handlers.end()) pending.push_back(handler->second);
}

void WindowShortcutPressed(const std::string& itemName) {
    auto item = popupOfItem.find(itemName);
    if (item == popupOfItem.end()) return;
    if (popupEnabled[item->second])
        WindowMenuChosen(itemName);
    else if (itemName == quitItem)
        WindowCloseRequested();
}

void WindowCloseRequested() { closeRequested = true; }

void ResetWindow() {
    mouseX = mouseY = 0;
    buttonDown = pressLatched = pointerUsed = droppingSequenceInput = false;
    closeRequested = false;
    keysPressed.reset();
    boardKeys.clear();
    lookedAway = false;
    boardCursor = kNoRect;
    pickRings.clear();
    quitItem.clear();
    popupEnabled.clear();
    popupOfItem.clear();
    handlers.clear();
    pending.clear();
}
