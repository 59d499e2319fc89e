// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: what every board holds, how many values it takes from the generator, and one
// board pinned cell by cell.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board/board.h"
#include "runtime/media.h"
#include "state/game_state.h"
#include "tests/services_fixture.h"

namespace {

class BoardDeal : public ServicesTest {
protected:

    // Deals round `round` at local time `seconds` from the present generator state.
    void deal(int round, int seconds) {
        Round = std::int16_t(round);
        host.timeOfDay = seconds;
        DealBoard();
    }
};

// The state the generator reaches from `state` when the deal mixes in `seed` and then takes
// `draws` values.
std::uint32_t StateAfter(std::uint32_t state, std::int32_t seed, int draws) {
    Randomize(state, seed);
    for (int i = 0; i < draws; ++i) Random(state);
    return state;
}

TEST_F(BoardDeal, EveryDealHoldsThePairsAndAtMostItsCovers) {
    // The generator runs on from deal to deal, as in a long session.
    for (int i = 0; i < 300; ++i) {
        int round = 1 + i % 25;
        deal(round, (i * 7919) % 86400);
        SCOPED_TRACE("deal " + std::to_string(i));
        int count[35] = {};
        int covered = 0;
        for (int n = 1; n <= kCells; ++n) {
            ASSERT_GE(BoardKind[n], 1);
            ASSERT_LE(BoardKind[n], 34);
            ++count[BoardKind[n]];
            ASSERT_TRUE(BoardCover[n] == Cover::Open || BoardCover[n] == Cover::FaceDown);
            covered += BoardCover[n] == Cover::FaceDown;
        }
        for (int kind = 1; kind <= 34; ++kind) ASSERT_EQ(count[kind], kind <= 17 ? 6 : 4) << "kind " << kind;
        for (int n : {0, 171, 187, 200}) ASSERT_TRUE(BoardKind[n] == 0 && BoardCover[n] == Cover::Open);
        ASSERT_GE(covered, 1);
        ASSERT_LE(covered, 10 * round);
    }
}

// t / 3 rounded to the nearest, and 170 placing draws followed by 10 × round covering draws,
// 300 once that would pass 200.
TEST_F(BoardDeal, SeedAndNumberOfDraws) {
    struct Case {
        int round, seconds, seed, draws;
    };
    for (Case c : {Case{1, 43200, 14400, 10}, Case{2, 0, 0, 20}, Case{20, 43201, 14400, 200},
                   Case{21, 43202, 14401, 300}, Case{100, 86399, 28800, 300}}) {
        SCOPED_TRACE("round " + std::to_string(c.round) + " at " + std::to_string(c.seconds));
        std::uint32_t before = RandomState;
        deal(c.round, c.seconds);
        EXPECT_EQ(RandomState, StateAfter(before, c.seed, 170 + c.draws));
    }
}

// Kinds row by row, "*" after a covered cell, of deals from the generator's state at program
// start. The first wraps the probing past cell 170 several times, exchanges column 15 with
// 13 and column 14 with 16, and has a scan that meets the third tile of its kind in row 9;
// the second has a scan that meets the fourth tile of its kind and goes on exchanging there.
struct GoldenDeal {
    int round, seconds;
    const char* rows[kRows];
};
const GoldenDeal kGoldenDeals[] = {
    {3, 43386,
     {
         " 3  15  14  23   8  34   9  34  16  18  28  20  32   9   3* 18* 33 ",
         " 7*  8  22  12   8  18  15  17   7   5   4  20  10  19   6* 17  30 ",
         "14  19  21* 23  10  11  33   1  32*  2* 10* 10* 11   3  23  13  10 ",
         "24  26  11  12  12* 13  34  13   4   4  33   4  28  13   4  22  14 ",
         " 2  14  15  33  15  31  31  15  16  19  29  16  25* 32   5  17  17 ",
         "24  11  13  14   6* 14  20  18   2  22   1  13  17  31* 25  26  26 ",
         "27   9  10   2  21  16   9   1* 29  28  30  11  30  23   5  15   7 ",
         " 3  21   2   6  29  12  12  28  20  25* 27  32  34  17  16   5   1 ",
         " 2* 24   9  22*  1* 16  21* 30   3   6   6*  7   5* 25   1   8   6*",
         " 7  11  27   8  19  24  27   7   3* 29*  8   4  31  26   9  12   5 ",
     }},
    {1, 52647,
     {
         " 6   1  15  26  29  10  20  32*  7  13  15   1  11  15  21   5   8 ",
         "27  32   2   4  16  25   6  13   9  25   7   7  11  19  27  13  17 ",
         " 2  24  25  12  28  12   5  14  21  12  29  34  34   5   8  31   6 ",
         "13  33   7   3  20   9   2   3   2  13  17  30  29  22  32  10   3 ",
         " 8  34  15   4  32   6  19* 31   5   4  21  12  11  14  11   4  31 ",
         " 5  14   6* 23  15  11   8  23  30   7   8   1   2  14  33   3  34 ",
         " 1*  9   9  10  12   3  15  16   4  14  22  24   7  21  11  17   5*",
         "16   9  17  31  18  26   6  17* 28   8  13  23  16  26  30   2  19 ",
         " 9  22  16  20  28  10  18  18  33  27  20  24  26  16  12  24  30 ",
         "28   1   3* 10  10* 17  14  18  19  23  27* 33  25  29   1  22   4 ",
     }},
};

// The same deals in both modes: the deal does not read the mode.
TEST_F(BoardDeal, GoldenDealsFromAFixedStateAndTime) {
    for (const GoldenDeal& golden : kGoldenDeals) {
        for (Mode mode : {Mode::Normal, Mode::Easy}) {
            GameMode = mode;
            RandomState = 204;
            deal(golden.round, golden.seconds);
            for (int row = 0; row < kRows; ++row) {
                std::ostringstream line;
                for (int col = 0; col < kColumns; ++col) {
                    int n = CellNumber(col, row);
                    line.width(2);
                    line << BoardKind[n] << (BoardCover[n] == Cover::FaceDown ? "* " : "  ");
                }
                std::string text = line.str();
                text.pop_back();
                EXPECT_EQ(text, golden.rows[row]) << "at " << golden.seconds << ", mode " << int(mode) << ", row " << row;
            }
        }
    }
}

}  // namespace
