// SPDX-License-Identifier: GPL-3.0-or-later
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
int MouseX();            // where the pointer last moved inside the canvas, canvas pixels; kept
int MouseY();            // while the pointer is outside it
// Whether the pointer moved to another canvas pixel or the left button was pressed since
// this was last taken or forgotten.
bool TakePointerUsed();
// The program blocks now for a sequence (a match, a miss, a round clear, the game over):
// what arrives before messages are next handled came during it, so a click pressed and
// released there and the board keys pressed there are dropped. A press still held then
// counts.
void DropInputDuringSequence();

// Greys ("PLAY0", false) or enables a whole popup of the menu bar by its name.
void SetMenuItemEnabled(const std::string& name, bool enabled);

// Whether `key` (Hold or Help) was pressed since it was last taken or forgotten; taking it
// forgets it.
bool TakeKeyPress(Key key);
// The first board key pressed and not yet taken, in the order pressed; false: none.
bool TakeBoardKey(Key& key);
// Whether the player looked away since that was last taken or forgotten: the window lost the
// keyboard focus to another program's window or was minimised.
bool TakeLookedAway();
// Forgets the keys pressed, a look away, a quick click not yet polled and the pointer's
// use: a game starts, and ends, with none of them pending.
void ForgetInput();

// The board cursor's outline over the canvas rectangle `cell`; kNoRect hides it.
void ShowBoardCursor(Rect cell);
// The window's rings around the canvas rectangles `tiles` (Host::showPickRings); none: no rings.
void ShowPickRings(const std::vector<Rect>& tiles);
// The window's line of text over the canvas, centred in `area`; empty text: none.
void ShowCanvasLine(Rect area, const std::string& text);
// Ticks a check item of the menu, or takes its tick away.
void SetMenuItemChecked(const std::string& name, bool checked);
// Ends the program when a request to end came while it blocked: a signal cuts a pause, a
// sound or a box short, and the program goes no further.
void EndIfCloseRequested();

// A chosen item's handler (MenuItemSpec::handler) waits in the queue until the program asks.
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
// `repeated`: an auto-repeat of a held key, which is ignored.
void WindowKeyPressed(Key key, bool repeated);
void WindowLookedAway();
void WindowMenuChosen(const std::string& itemName);
// The shortcut of an item: queued like its selection while the item may be chosen; the quit
// item's shortcut closes the window while it cannot be.
void WindowShortcutPressed(const std::string& itemName);
void WindowCloseRequested();
