// SPDX-License-Identifier: GPL-3.0-or-later
// The screen of a held game. Only the felt is hidden: the status panel and its time stay in
// view.
#include "presentation/hold_screen.h"

#include "presentation/messages.h"
#include "presentation/regions.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "runtime/translate.h"
#include "runtime/window.h"
#include "state/game_state.h"

namespace {

constexpr int kFeltWidth = Felt.x2 - Felt.x1 + 1;
constexpr int kFeltHeight = Felt.y2 - Felt.y1 + 1;
// The line under "PAUSE" that says how to go on, across the felt's inside.
constexpr Rect kGoOnLine{Felt.x1 + 1, 282, Felt.x2 - 1, 301};

}  // namespace

void ShowHoldScreen() {
    ReleasePicture(FeltUnderHold);
    CreatePicture(FeltUnderHold, kFeltWidth, kFeltHeight);
    CopyBlock(&FeltUnderHold, 0, 0, kFeltWidth, kFeltHeight, nullptr, Felt.x1, Felt.y1);
    FillBox(Felt, 3);
    DrawBox(Felt, 0);
    WriteMessage("PAUSE", 272, 222, 0, 14);  // centred on the felt, on the line of the other messages
    ShowCanvasLine(kGoOnLine, Translate(Zelmora::Text("P ｷｰか盤をｸﾘｯｸすると再開します")));
}

void HideHoldScreen() {
    ShowCanvasLine(kNoRect, "");
    DrawPicture(nullptr, FeltUnderHold, Felt.x1, Felt.y1);
}
