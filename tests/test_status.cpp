// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel: round and points with their clamps, and the clock step with its digits.
#include <string>
#include <vector>

#include "presentation/regions.h"
#include "presentation/status.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "state/game_state.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"

namespace {

// Pixels come row by row with both box edges included, so (x, y) lies at (y - y1) * (x2 - x1 + 1)
// + (x - x1). The clock test indexes by this order.
std::vector<std::uint32_t> Block(ScreenBox box) {
    std::vector<std::uint32_t> pixels;
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
}

// Whether the canvas at (x, 510) shows digit d of the digit sheet.
bool ShowsDigit(int x, int digit) {
    // The digits stand side by side in the sheet, ten pixels apart: digit 4 is compared with sheet
    // columns 40 to 49, over canvas rows 510 to 527.
    for (int dy = 0; dy < 18; ++dy)
        for (int dx = 0; dx < 10; ++dx)
            if (Pixel(x + dx, 510 + dy) != FigureSheet.pixels[std::size_t(dy) * FigureSheet.width + 10 * digit + dx])
                return false;
    return true;
}

// After the real start-up has drawn the screen and loaded the digit sheet.
class StatusTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_EQ(run(), HeadlessHost::kScriptEnded);
        // The idle run started no game, so the state the clock depends on is set by hand, and only
        // after the run. In easy mode ClockTick would merely wait.
        GameMode = Mode::Normal;
        GameOver = 0;
    }

    // The time field's interior in another colour, to see what the clock leaves alone.
    static void PaintTimeField() { FillBox(TimeField, 5); }
    static std::vector<std::uint32_t> TimeFieldPixels() { return Block(TimeField); }
};

TEST_F(StatusTest, RoundAndPointsArePrintedAfterTheSignCellAndClamped) {
    struct Case {
        bool round;
        long value, stored;
        const char* digits;
    };
    const Case cases[] = {
        {true, 5, 5, "5"},       {true, 101, 100, "100"},
        {true, 100, 100, "100"}, {false, 0, 0, "0"},
        {false, 9000001, 9000000, "9000000"}, {false, 9000000, 9000000, "9000000"},
        {false, 1234, 1234, "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.round ? "round " : "points ") << c.value);
        ScreenBox field = c.round ? RoundField : PointsField;
        // Digits are 16 pixels wide at scale 2, so "100" covers x 226 to 273 and "9000000" covers
        // x 538 to 649.
        int firstDigit = c.round ? 226 : 538;
        FillBox(field, 5);  // the field is cleared before the value is printed
        if (c.round) {
            Round = std::int16_t(c.value);
            ShowRound();
            // The clamp must reach the stored value too, not just the picture: 101 becomes 100 in
            // Round itself.
            EXPECT_EQ(Round, c.stored);
        } else {
            Points = std::int32_t(c.value);
            ShowPoints();
            EXPECT_EQ(Points, c.stored);
        }
        // Copied before the expected picture is drawn, because that goes into the same field.
        auto shown = Block(field);
        FillBox(field, 0);
        DrawText(firstDigit, 510, c.digits, 2, 1, 14);
        EXPECT_EQ(shown, Block(field));
    }
}

TEST_F(StatusTest, ClockTakesAUnitOnEveryHundredAndFirstCall) {
    TickCount = 0;
    TimeLeft = 50;
    PaintTimeField();
    auto field = TimeFieldPixels();
    for (int call = 1; call <= 100; ++call) {
        auto before = host.now;
        ClockTick();
        // Every call waits the same time on the virtual clock, whether or not it takes a unit of
        // time.
        ASSERT_EQ(host.now - before, 10000) << "call " << call;
        ASSERT_EQ(TickCount, call);
    }
    // A count of 100 is not yet enough; the next call takes the unit and sets the count back to 0.
    EXPECT_EQ(TimeLeft, 50);
    EXPECT_EQ(TimeFieldPixels(), field);

    ClockTick();
    EXPECT_EQ(TimeLeft, 49);
    EXPECT_EQ(TickCount, 0);
    EXPECT_EQ(GameOver, 0);
    EXPECT_TRUE(ShowsDigit(375, 0));
    EXPECT_TRUE(ShowsDigit(385, 4));
    EXPECT_TRUE(ShowsDigit(395, 9));
    // The digits replace their blocks only; the rest of the interior is as it was.
    auto now = TimeFieldPixels();
    for (int y = TimeField.y1; y <= TimeField.y2; ++y)
        for (int x = TimeField.x1; x <= TimeField.x2; ++x)
            if (x < 375 || x > 404 || y < 510) {
                // Both copies hold the whole field, so one index finds the same pixel before and
                // after the tick.
                std::size_t i = std::size_t(y - TimeField.y1) * (TimeField.x2 - TimeField.x1 + 1) + (x - TimeField.x1);
                EXPECT_EQ(now[i], field[i]) << x << "," << y;
            }
}

TEST_F(StatusTest, TimeIsShownAsThreeDigitsPaddedWithZeros) {
    struct Case {
        int from, hundreds, tens, units, gameOver;
    };
    const Case cases[] = {
        {260, 2, 5, 9, 0}, {101, 1, 0, 0, 0}, {100, 0, 9, 9, 0}, {46, 0, 4, 5, 0},
        {11, 0, 1, 0, 0},  {10, 0, 0, 9, 0},  {2, 0, 0, 1, 0},   {1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Repainting removes the digits of the case before, so they cannot pass for new ones.
        PaintTimeField();
        GameOver = 0;
        // With the count already at 100 a single call takes a unit: 260 becomes 259, shown as 2,
        // 5, 9. Only the step from 1 to 0 ends the game.
        TickCount = 100;
        TimeLeft = std::int16_t(c.from);
        ClockTick();
        EXPECT_EQ(TimeLeft, c.from - 1);
        EXPECT_EQ(GameOver, c.gameOver);
        EXPECT_TRUE(ShowsDigit(375, c.hundreds));
        EXPECT_TRUE(ShowsDigit(385, c.tens));
        EXPECT_TRUE(ShowsDigit(395, c.units));
    }
}

TEST_F(StatusTest, EasyModeClockOnlyWaits) {
    GameMode = Mode::Easy;
    // In a normal game the very next call would take a unit from this count, so any counting in
    // easy mode would show at once.
    TickCount = 100;
    TimeLeft = 0;
    PaintTimeField();
    auto field = TimeFieldPixels();
    auto start = host.now;
    for (int call = 0; call < 300; ++call) ClockTick();
    EXPECT_EQ(host.now - start, 300 * 10000);
    EXPECT_EQ(TickCount, 100);
    EXPECT_EQ(TimeLeft, 0);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(TimeFieldPixels(), field);
}

}  // namespace
