// Game flow: the rounds of a game, the two waits for picks, and the closing sequences.
#include "shell/gameflow.h"

#include "board/board.h"
#include "board/picks.h"
#include "hiscores/hitable.h"
#include "presentation/hold_screen.h"
#include "presentation/messages.h"
#include "presentation/regions.h"
#include "presentation/status.h"
#include "services/canvas.h"
#include "services/window.h"
#include "shell/game_state.h"
#include "shell/startup.h"

namespace {

enum class Pass { Nothing, Released, GameEnded };

bool HoldWanted() {
    bool key = TakeKeyPress(Key::Hold);
    bool lookedAway = TakeLookedAway();
    return key || lookedAway;
}

// The held game (the player's pause) blocks on window messages with the board hidden; the
// clock does not step. P, Pause or a click on the felt resumes (the click picks nothing);
// the Give Up button still gives up, over the board put back. true: the game was given up.
bool HoldGame() {
    ShowHoldScreen();
    for (;;) {
        WaitForWindowMessage();
        if (TakeKeyPress(Key::Hold)) break;
        TakeLookedAway();  // already held
        if (!MouseButtonDown()) continue;
        WaitForButtonRelease();
        int x = MouseX(), y = MouseY();
        if (GiveUpButton.holdsInside(x, y)) {
            HideHoldScreen();
            GiveUpSequence();
            EnableMenus();
            return true;
        }
        if (Felt.holdsInside(x, y)) break;
    }
    HideHoldScreen();
    return false;
}

// The steps that both waits make on every pass: the clock step, the end of the time, a
// pause asked for, and a release of the left button, which ends the game on the Give Up
// button. Holding the button stops the clock, since the release is waited for without clock
// steps.
Pass WaitPass(int& x, int& y) {
    ClockTick();
    if (GameOver == 1) {
        GameOverSequence();
        EnableMenus();
        return Pass::GameEnded;
    }
    if (!MouseButtonDown()) {
        if (HoldWanted() && HoldGame()) return Pass::GameEnded;
        return Pass::Nothing;
    }
    WaitForButtonRelease();
    x = MouseX();
    y = MouseY();
    if (GiveUpButton.holdsInside(x, y)) {
        GiveUpSequence();
        EnableMenus();
        return Pass::GameEnded;
    }
    return Pass::Released;
}

// true: a tile was picked; false: the game is over. The round-clear test comes first, so
// the bonus takes the time left at the 85th match.
bool WaitForFirstPick() {
    for (;;) {
        if (PairsCleared >= 85) {
            RoundClearSequence();
            StartRound();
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

// Each wait returns false once the game is over. A pause asked for before the first board
// is on the screen, or while the program was idle, is dropped.
void RunGame() {
    StartRound();
    HandleWindowMessages();
    ForgetKeyPresses();
    while (WaitForFirstPick() && WaitForSecondPick()) {
    }
    ForgetKeyPresses();  // keys pressed during the game, F1 too, are not acted on once it is over
}

void StartRound() {
    DisableMenus();
    GameOver = 0;
    PairsCleared = 0;
    FillBox(Felt, 3);
    DrawBox(Felt, 0);
    ++Round;
    TimeLeft = std::int16_t(280 - 20 * Round);
    if (TimeLeft < 80) TimeLeft = 80;
    if (GameMode == 1) TimeLeft = 0;
    ShowRound();
    ShowPoints();
    DealBoard();
}

void RoundClearSequence() {
    WriteMessage("ROUND CLEAR", 206, 222, 0, 12);
    Points += TimeLeft * Round;
    ShowPoints();
    Pause(300);
}

void GameOverSequence() {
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

void GiveUpSequence() {
    WriteMessage("GIVE  UP", 224, 222, 0, 0);
    InsertScore(Points);
}
