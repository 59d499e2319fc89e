// The main window as the program sees it: the mouse state, menu greying by popup name,
// the queue of menu selections, and the handling of window messages between steps.
#pragma once

#include <string>
#include <vector>

#include "host.h"

// Creates and shows the main window; its client area becomes the canvas. The host gets the
// captions translated (translate.h), each popup's access key marked in its caption.
void CreateMainForm(const WindowSpec& spec);

// Handles waiting messages first; then true while the left button is held down, and also
// once for a press that came since the last poll and was already released: a click
// quicker than a pass counts, and its release shows at the poll after.
bool MouseButtonDown();
// Blocks on window messages until the left button is up; no clock runs meanwhile.
void WaitForButtonRelease();
int MouseX();            // where the pointer last moved inside the client area, canvas pixels
int MouseY();

// Greys ("PLAY0", false) or enables a whole popup of the menu bar by its name.
void SetMenuItemEnabled(const std::string& name, bool enabled);

// Whether `key` was pressed since it was last taken or forgotten; taking it forgets it.
bool TakeKeyPress(Key key);
// Whether the player looked away since that was last taken or forgotten: the window lost the
// keyboard focus to another program's window or was minimised.
bool TakeLookedAway();
// Forgets the keys pressed and a look away.
void ForgetKeyPresses();

// Selection handlers are found by name: the handler of item X is "FE$" X "_ON".
using SelectionHandler = void (*)();
void RegisterSelectionHandler(const std::string& name, SelectionHandler handler);
bool EventPending();
// Runs the first queued handler, or else handles the waiting window messages; never waits.
void RunPendingEvent();
// Handles every waiting window message; the program's loops call it on every pass.
void HandleWindowMessages();
// The idle program and a paused game block here until a window message arrives.
void WaitForWindowMessage();

// Called by the host while it handles messages.
void WindowMouseMoved(int x, int y);
void WindowButtonChanged(bool down);
void WindowKeyPressed(Key key);
void WindowLookedAway();
void WindowMenuChosen(const std::string& itemName);
// The shortcut of an item: queued like its selection while the item may be chosen; the quit
// item's shortcut closes the window while it cannot be.
void WindowShortcutPressed(const std::string& itemName);
void WindowCloseRequested();

void ResetWindow();
