// SPDX-License-Identifier: GPL-3.0-or-later
// The palette, the static game screen and the menu bar as the real start-up leaves them.
#include <iterator>
#include <string>
#include <vector>

#include "presentation/regions.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "tests/program_fixture.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kFelt = 0x008200;

std::uint32_t Grey(int level) { return std::uint32_t(level) * 0x010101; }

// Starts the program with nothing to do: it draws its screen, idles and ends.
class ScreenTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_EQ(run(), HeadlessHost::kScriptEnded);
    }
};

// Which pixels of a one-line text the font inks, found by drawing it on a cleared part of
// the felt, away from the panel the tests look at.
std::vector<std::vector<bool>> Ink(const std::string& text, int scale) {
    int width = 8 * scale * int(text.size()), height = 16;
    FillBox(100, 100, 100 + width, 100 + height, 0);
    DrawText(100, 100, text, scale, 1, 15);
    std::vector<std::vector<bool>> ink(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ink[y][x] = CanvasPixel(100 + x, 100 + y) == kWhite;
    return ink;
}

// A text drawn at (x, y) over its shadow one pixel right and down, on `ground`; `columns`
// limits the check to what nothing drawn later covers.
void ExpectShadowedText(int x, int y, const std::string& text, int scale, std::uint32_t face,
                        std::uint32_t shadow, std::uint32_t ground, int columns) {
    std::vector<std::uint32_t> screen;
    for (int dy = 0; dy <= 16; ++dy)
        for (int dx = 0; dx < columns; ++dx) screen.push_back(CanvasPixel(x + dx, y + dy));
    auto ink = Ink(text, scale);
    auto inked = [&](int dx, int dy) {
        return dx >= 0 && dy >= 0 && dy < int(ink.size()) && dx < int(ink[dy].size()) && ink[dy][dx];
    };
    int faces = 0, mismatches = 0;
    for (int dy = 0; dy <= 16; ++dy) {
        for (int dx = 0; dx < columns; ++dx) {
            std::uint32_t expected = inked(dx, dy) ? face : inked(dx - 1, dy - 1) ? shadow : ground;
            std::uint32_t actual = screen[std::size_t(dy) * columns + dx];
            faces += actual == face;
            if (actual != expected && ++mismatches <= 5)
                ADD_FAILURE() << text << " at " << x + dx << "," << y + dy << ": " << std::hex << actual
                              << " instead of " << expected;
        }
    }
    EXPECT_GT(faces, 20) << text;
}

TEST_F(ScreenTest, PaletteHoldsTheGameColoursAndEntry15IsWhiteAgain) {
    const std::uint32_t rgb[16] = {0x000000, 0x000000, 0x147814, 0x008200, 0x6EC86E, 0xC0A060,
                                   0xB09050, 0x808080, 0xC0C0C0, 0x1010F0, 0xF01010, 0xE0E020,
                                   0x00FF00, 0x5080E0, 0xFFFF00, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(PaletteColor(i), rgb[i]) << "entry " << i;
}

TEST_F(ScreenTest, FrameRampDarkensInwardsAndTheFeltCoversItsInnerOutlines) {
    struct Case {
        int x, y;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        // Bottom side at x = 300, outline 0 outermost: it and outline 1 are white.
        {300, 543, kWhite}, {300, 542, kWhite}, {300, 541, Grey(235)}, {300, 540, Grey(215)},
        {300, 539, Grey(195)}, {300, 538, Grey(175)}, {300, 537, Grey(155)}, {300, 536, Grey(135)},
        {300, 535, Grey(115)}, {300, 534, Grey(95)}, {300, 533, Grey(75)}, {300, 532, kBlack},
        // Right side at y = 300: outlines 9 and 10 show beside the felt's black outline.
        {666, 300, kWhite}, {657, 300, Grey(95)}, {656, 300, Grey(75)}, {655, 300, kBlack},
        {654, 300, kFelt},
        // Top-left: outline 5, then the felt and its outline over outlines 9 and 10.
        {0, 0, kWhite}, {5, 5, Grey(175)}, {8, 8, Grey(115)}, {9, 9, kBlack}, {9, 300, kBlack},
        {10, 10, kFelt}, {10, 300, kFelt}, {655, 487, kBlack}, {300, 488, kBlack},
    };
    for (const Case& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
}

TEST_F(ScreenTest, LabelsAndCaptionSitOverTheirShadows) {
    ExpectShadowedText(130, 510, "ROUND:", 2, 0x1010F0, 0xC0C0C0, kBlack, 95);
    ExpectShadowedText(290, 510, "TIME:", 2, 0x1010F0, 0xC0C0C0, kBlack, 79);
    ExpectShadowedText(440, 510, "POINT:", 2, 0x1010F0, 0xC0C0C0, kBlack, 95);
    ExpectShadowedText(30, 511, "Give Up", 1, 0xC0C0C0, kBlack, 0x808080, 57);
}

// The design's field edges: interiors x 225..280, 370..425 and 535..651 over y 509..527, lit
// bottom and right edges one pixel outside them.
TEST_F(ScreenTest, FieldsAreBlackWithLitBottomAndRightEdgesOnly) {
    struct Field {
        int x1, x2, rightEdge;
    };
    for (Field f : {Field{225, 280, 281}, Field{370, 425, 426}, Field{535, 651, 652}}) {
        SCOPED_TRACE(f.x1);
        for (auto [x, y] : {std::pair{f.x1, 509}, {f.x2, 509}, {f.x1, 527}, {f.x2, 527}, {f.x1 + 1, 510}})
            EXPECT_EQ(Pixel(x, y), kBlack) << x << "," << y;
        for (int x = f.x1; x <= f.rightEdge; ++x) EXPECT_EQ(Pixel(x, 528), kWhite) << x << ",528";
        for (int y = 509; y <= 528; ++y) EXPECT_EQ(Pixel(f.rightEdge, y), kWhite) << f.rightEdge << "," << y;
        for (auto [x, y] : {std::pair{f.x1 - 1, 528}, {f.rightEdge + 1, 528}, {f.rightEdge, 508}, {f.x1 - 1, 509},
                            {f.x1, 508}, {f.x2, 508}})
            EXPECT_EQ(Pixel(x, y), kBlack) << x << "," << y;
    }
    // The time and round fields stay empty; the points field shows the points, 0.
    int yellow = 0;
    for (int y = 509; y <= 527; ++y)
        for (int x = 225; x <= 651; ++x)
            if (Pixel(x, y) == 0xFFFF00) {
                ++yellow;
                EXPECT_TRUE(x >= 538 && x <= 553 && y >= 510 && y <= 525) << x << "," << y;
            }
    EXPECT_GT(yellow, 10);
}

// The felt (9, 9)-(655, 487): its black outline on all four sides, green just inside it.
TEST_F(ScreenTest, FeltHasItsFourEdges) {
    for (int x = 9; x <= 655; ++x) {
        EXPECT_EQ(Pixel(x, 9), kBlack) << x << ",9";
        EXPECT_EQ(Pixel(x, 487), kBlack) << x << ",487";
    }
    for (int y = 9; y <= 487; ++y) {
        EXPECT_EQ(Pixel(9, y), kBlack) << "9," << y;
        EXPECT_EQ(Pixel(655, y), kBlack) << "655," << y;
    }
    for (auto [x, y] : {std::pair{10, 10}, {654, 10}, {10, 486}, {654, 486}, {300, 486}, {332, 248}})
        EXPECT_EQ(Pixel(x, y), kFelt) << x << "," << y;
    for (auto [x, y] : {std::pair{300, 488}, {300, 8}, {8, 300}, {656, 300}})
        EXPECT_NE(Pixel(x, y), kFelt) << x << "," << y;
}

// The button (20, 506)-(95, 530): grey, with lit top and left edges only.
TEST_F(ScreenTest, GiveUpButtonIsGreyAndLitOnTopAndLeft) {
    for (auto [x, y] : {std::pair{20, 506}, {95, 506}, {20, 530}, {57, 506}, {20, 518}})
        EXPECT_EQ(Pixel(x, y), kWhite) << x << "," << y;
    for (auto [x, y] : {std::pair{21, 507}, {95, 507}, {95, 530}, {21, 530}, {94, 529}})
        EXPECT_EQ(Pixel(x, y), 0x808080u) << x << "," << y;
    for (auto [x, y] : {std::pair{19, 506}, {96, 506}, {20, 505}, {20, 531}, {96, 530}, {95, 531}})
        EXPECT_EQ(Pixel(x, y), kBlack) << x << "," << y;
}

// The menu bar exactly as the host receives it: the katakana captions, the trailing blank
// of the easy-mode item, the access keys G and O marked in their captions, the separators in
// their places, the check items of the options.
TEST_F(ScreenTest, MenuBarHasItsCaptionsExactly) {
    const WindowSpec::Popup popups[] = {{"PLAY0", "ｹﾞｰﾑ(&G)", 'G'}, {"HI0", "ﾊｲ ｽｺｱｰ", 0}, {"OPT0", "ｵﾌﾟｼｮﾝ(&O)", 'O'}};
    const MenuItemSpec items[] = {
        {"PLAY0", "PLAY1", "ﾌﾟﾚｲ"},        {"PLAY0", "PLAY2", "ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ "},
        {"PLAY0", "SEPA0", ""},            {"PLAY0", "VER", "ﾊﾞｰｼﾞｮﾝ情報"},
        {"PLAY0", "SEPA1", ""},            {"PLAY0", "CLOSE0", "Zelmoraの終了"},
        {"HI0", "HI1", "ﾊｲ ｽｺｱｰの表示"}, {"HI0", "SP101", ""},
        {"HI0", "HI2", "ﾊｲ ｽｺｱｰの消去"}, {"OPT0", "OPT1", "ｻｳﾝﾄﾞ", "", nullptr, true},
        {"OPT0", "OPT2", "見やすいﾏｰｸ", "", nullptr, true},
    };
    ASSERT_EQ(host.window.popups.size(), std::size(popups));
    for (std::size_t i = 0; i < std::size(popups); ++i) {
        EXPECT_EQ(host.window.popups[i].name, popups[i].name);
        EXPECT_EQ(host.window.popups[i].caption, popups[i].caption);
        EXPECT_EQ(host.window.popups[i].accessKey, popups[i].accessKey) << popups[i].name;
    }
    ASSERT_EQ(host.window.items.size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        EXPECT_EQ(host.window.items[i].popup, items[i].popup);
        EXPECT_EQ(host.window.items[i].name, items[i].name);
        EXPECT_EQ(host.window.items[i].caption, items[i].caption) << items[i].name;
        EXPECT_EQ(host.window.items[i].checkable, items[i].checkable) << items[i].name;
    }
}

}  // namespace
