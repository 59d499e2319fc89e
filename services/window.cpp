// Window input and event delivery. The host only records what arrives; the program sees it
// when it polls, and a close request ends the program at the next point where it polls.
#include "window.h"

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "canvas.h"
#include "program.h"
#include "translate.h"

namespace {

int mouseX, mouseY;
bool buttonDown;
bool pressLatched;  // a press since the last poll
bool closeRequested;
std::set<Key> keysPressed;
bool lookedAway;
std::string quitItem;
std::map<std::string, bool> popupEnabled;
std::map<std::string, std::string> popupOfItem;
std::map<std::string, SelectionHandler> handlers;
std::deque<SelectionHandler> pending;

void AfterMessages() {
    if (closeRequested) EndProgram(0);
}

// The screen is up to date before the program blocks; `idle` as in Host::waitForMessage.
void WaitForMessages(bool idle) {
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

void SetMenuItemEnabled(const std::string& name, bool enabled) {
    auto it = popupEnabled.find(name);
    if (it == popupEnabled.end()) RaiseError(5, "bad argument: no menu popup \"" + name + "\"");
    it->second = enabled;
    TheHost().setMenuEnabled(name, enabled);
}

bool TakeKeyPress(Key key) { return keysPressed.erase(key) > 0; }

bool TakeLookedAway() { return std::exchange(lookedAway, false); }

void ForgetKeyPresses() {
    keysPressed.clear();
    lookedAway = false;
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

void WindowMouseMoved(int x, int y) {
    mouseX = x;
    mouseY = y;
}

void WindowButtonChanged(bool down) {
    buttonDown = down;
    if (down) pressLatched = true;
}

void WindowKeyPressed(Key key) { keysPressed.insert(key); }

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
    buttonDown = pressLatched = false;
    closeRequested = false;
    keysPressed.clear();
    lookedAway = false;
    quitItem.clear();
    popupEnabled.clear();
    popupOfItem.clear();
    handlers.clear();
    pending.clear();
}
