// SPDX-License-Identifier: GPL-3.0-or-later
// The board arrays (BoardKind, BoardCover in game_state.h) and the deal.
#pragma once

void CreateBoardArrays();  // every entry 0
// Fills the board with 85 pairs for the round `Round`, covers cells and draws it.
void DealBoard();
