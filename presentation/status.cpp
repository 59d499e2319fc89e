// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel under the felt: round and points as text, the time as digit images, and
// the clock step of the pick loops.
#include "presentation/status.h"

#include <string>

#include "presentation/regions.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "state/game_state.h"

namespace {

// The text point lies one cell left of the first digit: the sign blank takes that cell.
void PrintInField(long value, ScreenBox field, int textX) {
    FillBox(field, 0);
    DrawText(textX, field.y1 + 1, NumberToText(value), 2, 1, 14);
}

}  // namespace

// The clamps change the stored values, so a game that goes on past them goes on with them.
void ShowRound() {
    if (Round > 100) Round = 100;
    PrintInField(Round, RoundField, 210);
}

void ShowPoints() {
    if (Points > 9000000) Points = 9000000;
    PrintInField(Points, PointsField, 522);
}

// The clock counts calls, not time: the pause paces the pick loops, and every 101st call
// takes one unit off the round's time.
void ClockTick() {
    Pause(1);
    if (GameMode == Mode::Easy) return;
    TickCount = TickCount + 1;
    if (TickCount <= 100) return;
    TimeLeft = TimeLeft - 1;
    TickCount = 0;
    if (TimeLeft < 1) GameOver = 1;

    // The text is a blank and the digits; padding it to "0" + three digits puts the
    // hundreds, tens and units at positions 1, 2 and 3.
    std::string text = NumberToText(TimeLeft);
    if (TimeLeft > 9 && TimeLeft < 100) text = "00" + text.substr(text.size() - 2);
    if (TimeLeft < 10) text = "000" + text.substr(text.size() - 1);
    for (int place = 0; place < 3; ++place) {
        int digit = text[1 + place] - '0';
        CopyBlock(nullptr, 375 + 10 * place, TimeField.y1 + 1, 10, 18, &FigureSheet, 10 * digit, 0);
    }
}
