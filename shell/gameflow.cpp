// SPDX-License-Identifier: GPL-3.0-or-later
// Game flow: the rounds of a game, the two waits for picks, and the closing sequences.
#include "shell/gameflow.h"

#include "board/board.h"
#include "board/picks.h"
#include "hiscores/hitable.h"
#include "presentation/hold_screen.h"
#include "presentation/messages.h"
#include "presentation/pick_rings.h"
#include "presentation/regions.h"
#include "presentation/status.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "runtime/window.h"
#include "state/game_state.h"

namespace {

enum class Pass { Nothing, Released, GameEnded };

// The window draws the cursor over the cell while it is shown and `inView`: not while the
// game is paused, in a closing sequence or over. It lies inside the pick mark, so that a
// tile picked under the cursor shows both.
// The rings of the clear pick mark come and go with it.
void DrawCursor(bool inView) {
    int x = CellX(CursorCol), y = CellY(CursorRow);
    ShowBoardCursor(inView && CursorShown == 1 ? Rect{x + 2, y + 2, x + 34, y + 43} : kNoRect);
    ShowMarkRings(inView);
}

// An arrow key shows a hidden cursor where it is, and moves a shown one a cell, up to the
// edges of the board.
void MoveCursor(Key key) {
    if (CursorShown == 1) {
        if (key == Key::Left && CursorCol > 0) --CursorCol;
        if (key == Key::Right && CursorCol < kColumns - 1) ++CursorCol;
        if (key == Key::Up && CursorRow > 0) --CursorRow;
        if (key == Key::Down && CursorRow < kRows - 1) ++CursorRow;
    }
    CursorShown = 1;
    DrawCursor(true);
}

Pass GiveUp() {
    DrawCursor(false);
    GiveUpSequence();
    EnableMenus();
    return Pass::GameEnded;
}

bool HoldWanted() {
    bool key = TakeKeyPress(Key::Hold);
    bool lookedAway = TakeLookedAway();
    return key || lookedAway;
}

// Ctrl+G among the board keys pressed since the last look; the others are dropped.
bool GiveUpKeyPressed() {
    bool giveUp = false;
    Key key;
    while (TakeBoardKey(key)) giveUp = giveUp || key == Key::GiveUp;
    return giveUp;
}

// The held game (the player's pause) blocks on window messages with the board and the cursor
// hidden; the clock does not step. P, Pause or a click on the felt resumes (the click picks
// nothing); the Give Up button and Ctrl+G still give up, over the board put back. true: the
// game was given up.
bool HoldGame() {
    DrawCursor(false);
    ShowHoldScreen();
    for (;;) {
        WaitForWindowMessage();
        bool giveUp = GiveUpKeyPressed();
        if (!giveUp && TakeKeyPress(Key::Hold)) break;
        TakeLookedAway();  // already held
        if (!giveUp && MouseButtonDown()) {
            WaitForButtonRelease();
            int x = MouseX(), y = MouseY();
            giveUp = GiveUpButton.holdsInside(x, y);
            if (!giveUp && Felt.holdsInside(x, y)) break;
        }
        if (giveUp) {
            HideHoldScreen();
            GiveUp();
            return true;
        }
    }
    HideHoldScreen();
    DrawCursor(true);
    return false;
}

// The steps that both waits make on every pass: the clock step, the end of the time, a
// release of the left button, which ends the game on the Give Up button, a pause asked for,
// and one board key. Holding the button stops the clock, since the release is waited for
// without clock steps. A click comes before a board key pressed with it, which waits for
// the next pass; a pick by key is a release in the middle of the cursor's cell. Hot, as is
// all a waiting pass runs, so that its code lies on a few pages.
[[gnu::hot]] Pass WaitPass(int& x, int& y) {
    ClockTick();
    if (GameOver == 1) {
        DrawCursor(false);
        GameOverSequence();
        EnableMenus();
        return Pass::GameEnded;
    }
    bool pressed = MouseButtonDown();
    if (TakePointerUsed() && CursorShown == 1) {
        CursorShown = 0;
        DrawCursor(true);
    }
    if (pressed) {
        WaitForButtonRelease();
        x = MouseX();
        y = MouseY();
        return GiveUpButton.holdsInside(x, y) ? GiveUp() : Pass::Released;
    }
    if (HoldWanted() && HoldGame()) return Pass::GameEnded;
    Key key;
    if (!TakeBoardKey(key)) return Pass::Nothing;
    if (key == Key::GiveUp) return GiveUp();
    if (key != Key::Pick) {
        MoveCursor(key);
        return Pass::Nothing;
    }
    x = CellX(CursorCol) + 18;
    y = CellY(CursorRow) + 22;
    return Pass::Released;
}

// true: a tile was picked; false: the game is over. The round-clear test comes first, so
// the bonus takes the time left at the 85th match.
bool WaitForFirstPick() {
    for (;;) {
        if (PairsCleared >= 85) {
            DrawCursor(false);
            RoundClearSequence();
            StartRound();
            DrawCursor(true);
        }
        int x, y;
        Pass pass = WaitPass(x, y);
        if (pass == Pass::GameEnded) return false;
        if (pass == Pass::Released && HandleFirstPick(x, y)) return true;
    }
}

// true: two tiles were compared; false: the game is over, with the first pick left shown.
bool WaitForSecondPick() {
    for (;;) {
        int x, y;
        Pass pass = WaitPass(x, y);
        if (pass == Pass::GameEnded) return false;
        if (pass == Pass::Released && HandleSecondPick(x, y)) return true;
    }
}

}  // namespace

// Each wait returns false once the game is over. Input before the first board is on the
// screen, or while the program was idle, is dropped: a pause asked for, keys, a click.
[[gnu::hot]] void RunGame() {
    CursorShown = 0;
    ForgetMarkRings();
    StartRound();
    HandleWindowMessages();
    ForgetInput();
    while (WaitForFirstPick() && WaitForSecondPick()) {
    }
    ForgetInput();  // keys pressed during the game, F1 too, are not acted on once it is over
}

void StartRound() {
    DisableMenus();
    GameOver = 0;
    PairsCleared = 0;
    FillBox(Felt, 3);
    DrawBox(Felt, 0);
    ++Round;
    CursorCol = CursorRow = 0;
    TimeLeft = std::int16_t(280 - 20 * Round);
    if (TimeLeft < 80) TimeLeft = 80;
    if (GameMode == Mode::Easy) TimeLeft = 0;
    ShowRound();
    ShowPoints();
    DealBoard();
}

void RoundClearSequence() {
    DropInputDuringSequence();
    WriteMessage("ROUND CLEAR", 206, 222, 0, 12);
    Points += TimeLeft * Round;
    ShowPoints();
    Pause(300);
}

void GameOverSequence() {
    DropInputDuringSequence();
    // A black band opens from row 245 across the felt.
    for (int i = 0; i <= 50; ++i) {
        DrawLine(10, 245 + i, 654, 245 + i, 0);
        DrawLine(10, 245 - i, 654, 245 - i, 0);
        Pause(5);
    }
    WriteMessage("GAME OVER", 224, 222, 14, 10);
    PlayOverSound();
    Pause(100);
}

namespace {

// Every popup of the menu bar, greyed as one while a game runs.
void SetMenusEnabled(bool enabled) {
    for (const char* popup : {"PLAY0", "HI0", "OPT0"}) SetMenuItemEnabled(popup, enabled);
}

}  // namespace

void DisableMenus() { SetMenusEnabled(false); }

void EnableMenus() { SetMenusEnabled(true); }

void GiveUpSequence() {
    WriteMessage("GIVE  UP", 224, 222, 0, 0);
    InsertScore(Points);
}
