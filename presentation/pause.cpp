// The paused screen. Only the felt is hidden: the status panel and its time stay in view.
#include "presentation/pause.h"

#include "presentation/regions.h"
#include "services/canvas.h"
#include "services/media.h"
#include "shell/gameflow.h"

namespace {

Picture FeltUnderPause;  // the felt as it was when the game was paused

constexpr int kFeltWidth = Felt.x2 - Felt.x1 + 1;
constexpr int kFeltHeight = Felt.y2 - Felt.y1 + 1;

}  // namespace

void ShowPauseScreen() {
    ReleasePicture(FeltUnderPause);
    CreatePicture(FeltUnderPause, kFeltWidth, kFeltHeight);
    CopyBlock(&FeltUnderPause, 0, 0, kFeltWidth, kFeltHeight, nullptr, Felt.x1, Felt.y1);
    FillBox(Felt, 3);
    DrawBox(Felt, 0);
    WriteMessage("PAUSE", 272, 222, 0, 14);  // centred on the felt, on the line of the other messages
}

void HidePauseScreen() { DrawPicture(nullptr, FeltUnderPause, Felt.x1, Felt.y1); }
