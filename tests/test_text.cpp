// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas text drawn with the Shift-JIS single-byte characters: ASCII, the half-width
// katakana, and the font's undefined character for every byte that has no character.
#include <string>
#include <vector>

#include "runtime/media.h"
#include "tests/services_fixture.h"

namespace {

using TextTest = ServicesTest;

// The 8 × 16 cell of one byte at scale 1, '#' for ink.
std::string Cell(unsigned char byte) {
    FillBox(0, 0, 7, 15, 0);
    DrawText(0, 0, std::string(1, char(byte)), 1, 1, 15);
    std::string cell;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) cell += CanvasPixel(x, y) == 0 ? '.' : '#';
    return cell;
}

// Half-width katakana A of the Mincho font; Latin-1 would show a plus-minus sign here.
const std::string kKatakanaA =
    "........"
    "........"
    "......#."
    ".######."
    ".....#.."
    "....#..."
    "...##..."
    "....#..."
    "...#...."
    "...#...."
    "...#...."
    "...#...."
    "..#....."
    "..#....."
    ".#......"
    "........";

// A score text of the bytes B1 B2 B3 shows the katakana A, I, U, one cell each.
TEST_F(TextTest, ScoreBytesB1B2B3AreHalfWidthKatakana) {
    DrawText(100, 100, "\xB1\xB2\xB3", 1, 1, 15);
    std::vector<std::string> shown(3);
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) shown[i] += CanvasPixel(100 + 8 * i + x, 100 + y) == 0 ? '.' : '#';
    EXPECT_EQ(shown[0], kKatakanaA);
    EXPECT_EQ(shown[1], Cell(0xB2));
    EXPECT_EQ(shown[2], Cell(0xB3));
    EXPECT_NE(shown[1], shown[2]);
}

// The bytes without a single-byte character (0x80, 0xA0, 0xE0..0xFF, the lead bytes
// 0x81..0x9F standing alone, control bytes) all draw one and the same glyph, the font's
// undefined character; each of the 63 katakana has a glyph of its own.
TEST_F(TextTest, BytesWithoutACharacterDrawTheUndefinedGlyph) {
    const std::string undefined = Cell(0x80);
    EXPECT_NE(undefined.find('#'), std::string::npos);
    for (int byte : {0x01, 0x7F, 0x81, 0x9F, 0xA0, 0xE0, 0xE9, 0xFC, 0xFD, 0xFF})
        EXPECT_EQ(Cell(byte), undefined) << std::hex << byte;

    std::vector<std::string> katakana;
    for (int byte = 0xA1; byte <= 0xDF; ++byte) {
        std::string cell = Cell(byte);
        EXPECT_NE(cell, undefined) << std::hex << byte;
        for (const std::string& other : katakana) EXPECT_NE(cell, other) << std::hex << byte;
        katakana.push_back(cell);
    }
    EXPECT_NE(Cell('A'), undefined);
}

}  // namespace
