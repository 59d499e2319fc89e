// Board arrays and the deal.
#include "board/board.h"

#include <algorithm>
#include <iterator>

std::int16_t BoardKind[201];
std::int16_t BoardCover[201];

void CreateBoardArrays() {
    std::fill(std::begin(BoardKind), std::end(BoardKind), 0);
    std::fill(std::begin(BoardCover), std::end(BoardCover), 0);
}

void DealBoard() {}
