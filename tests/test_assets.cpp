// SPDX-License-Identifier: GPL-3.0-or-later
// The data files in assets/, read with the game's own loaders: the layout that the drawing
// code relies on (picture grid, shared lower edge, digit blocks), the sound formats and
// lengths, and the starting score file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "runtime/media.h"
#include "runtime/program.h"
#include "runtime/sound_file.h"

namespace {

const std::filesystem::path kAssets = ZELMORA_ASSETS_DIR;

std::string FileBytes(const std::string& name) {
    std::ifstream in(kAssets / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Loads a picture by bare name from the assets directory, as the game does from its
// working directory.
Picture Load(const std::string& name) {
    HeadlessHost host;  // the decoder
    UseHost(host);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(kAssets);
    Picture picture;
    try {
        LoadPicture(picture, name);
    } catch (const RuntimeError& e) {
        std::filesystem::current_path(previous);
        ADD_FAILURE() << name << ": runtime error " << e.number;
        return picture;
    }
    std::filesystem::current_path(previous);
    return picture;
}

using Block = std::vector<std::uint32_t>;

Block Cut(const Picture& p, int x, int y, int w, int h) {
    Block b;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) b.push_back(p.pixels[std::size_t(row) * p.width + col]);
    return b;
}

int Channel(std::uint32_t c, int shift) { return int(c >> shift & 0xFF); }

// Pixels that differ by more than a trace in some channel: two pictures that only differ by
// rounding would still count as the same.
int PixelsApart(const Block& a, const Block& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(Channel(a[i], shift) - Channel(b[i], shift)) > 24) {
                ++n;
                break;
            }
    return n;
}

struct SheetCell {
    int column, row;  // sheet column 1..9, sheet row 0..3
};

// Kinds 1..34 in order, then the tile back.
std::vector<SheetCell> SheetCells() {
    std::vector<SheetCell> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column <= 9; ++column) cells.push_back({column, row});
    for (int column = 1; column <= 8; ++column) cells.push_back({column, 3});
    return cells;
}

int PictureX(const SheetCell& c) { return 8 + 42 * (c.column - 1); }
int PictureY(const SheetCell& c) { return 8 + 54 * c.row; }

class TileSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sheet = Load("MAJ8B.BMP"); }
    static Picture sheet;
};
Picture TileSheet::sheet;

}  // namespace

// Both bitmaps are plain 24-bit uncompressed bottom-up DIBs, large enough for every block
// the game copies out of them.
TEST(AssetFiles, BitmapsAre24BitUncompressedAndLargeEnough) {
    struct Case {
        const char* name;
        int minWidth, minHeight;
    };
    for (const Case& c : {Case{"MAJ8B.BMP", 381, 224}, Case{"Figure.BMP", 100, 18}}) {
        SCOPED_TRACE(c.name);
        const std::string bytes = FileBytes(c.name);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Le(bytes, 14, 4), 40u);                  // BITMAPINFOHEADER
        EXPECT_GT(std::int32_t(Le(bytes, 22, 4)), 0);      // bottom-up
        EXPECT_EQ(Le(bytes, 28, 2), 24u);                  // bits per pixel
        EXPECT_EQ(Le(bytes, 30, 4), 0u);                   // BI_RGB
        const Picture p = Load(c.name);
        EXPECT_GE(p.width, c.minWidth);
        EXPECT_GE(p.height, c.minHeight);
        EXPECT_EQ(std::int32_t(Le(bytes, 18, 4)), p.width);
        EXPECT_EQ(std::int32_t(Le(bytes, 22, 4)), p.height);
    }
}

// Every face is told apart from every other by more than a few pixels, and the back differs
// from each face over most of its area, so a covered tile reads as covered at a glance.
TEST_F(TileSheet, FacesAreDistinctAndTheBackIsUnlikeAnyFace) {
    ASSERT_GE(sheet.width, 381);
    ASSERT_GE(sheet.height, 224);
    const std::vector<SheetCell> cells = SheetCells();
    std::vector<Block> faces;
    for (const SheetCell& c : cells) faces.push_back(Cut(sheet, PictureX(c), PictureY(c), 37, 47));
    const Block& back = faces.back();
    const int area = 37 * 47;
    for (std::size_t a = 0; a + 1 < faces.size(); ++a) {
        EXPECT_GT(PixelsApart(faces[a], back), area / 2) << "kind " << a + 1 << " looks like the back";
        for (std::size_t b = a + 1; b + 1 < faces.size(); ++b)
            EXPECT_GT(PixelsApart(faces[a], faces[b]), 20) << "kinds " << a + 1 << " and " << b + 1;
    }
}

// Every picture is a drawn tile, not the sheet's background: the middle of its face is not
// the colour of the sheet's top-left corner.
TEST_F(TileSheet, EveryPictureIsDrawn) {
    ASSERT_FALSE(sheet.empty());
    const std::uint32_t background = sheet.pixels[0];
    for (const SheetCell& c : SheetCells()) {
        const Block face = Cut(sheet, PictureX(c), PictureY(c), 37, 47);
        int same = 0;
        for (std::uint32_t px : face) same += px == background;
        EXPECT_LT(same, 37 * 47 / 10) << "sheet column " << c.column << ", row " << c.row;
    }
}

// The lower edge is copied once from (8, 55) and drawn under every removed tile, and each
// bottom-row tile shows its own lower 7 rows: the two must never differ.
TEST_F(TileSheet, LowerEdgeOfEveryPictureIsTheSharedEdge) {
    ASSERT_FALSE(sheet.empty());
    const Block edge = Cut(sheet, 8, 55, 37, 7);
    for (const SheetCell& c : SheetCells())
        EXPECT_EQ(Cut(sheet, PictureX(c), PictureY(c) + 47, 37, 7), edge)
            << "sheet column " << c.column << ", row " << c.row;
}

// The digits are copied into a black field next to each other: each is bright, the rim of
// each block is black so neighbours never touch, and no two look alike.
TEST(DigitImages, TenBrightDistinctDigitsOnBlack) {
    const Picture figures = Load("Figure.BMP");
    ASSERT_GE(figures.width, 100);
    ASSERT_GE(figures.height, 18);
    std::vector<Block> digits;
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        const Block b = Cut(figures, 10 * d, 0, 10, 18);
        int brightest = 0;
        for (std::uint32_t px : b) brightest = std::max(brightest, Channel(px, 16) + Channel(px, 8) + Channel(px, 0));
        EXPECT_GT(brightest, 400);
        int litRim = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 10; ++x)
                if (x == 0 || x == 9 || y == 0 || y == 17) litRim += b[std::size_t(y) * 10 + x] != 0;
        EXPECT_EQ(litRim, 0);
        digits.push_back(b);
    }
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b) EXPECT_GT(PixelsApart(digits[a], digits[b]), 4) << a << " and " << b;
}

// The game waits for every pick sound to end, so the click is short; the game-over phrase
// is a short figure. Both are 16-bit mono PCM that never reach full scale.
TEST(Sounds, FormatAndLength) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    HeadlessHost host;  // the decoder
    UseHost(host);
    for (const Case& c : {Case{"OTO1.WAV", 0.01, 0.120}, Case{"OVER.WAV", 1.0, 2.0}}) {
        SCOPED_TRACE(c.name);
        Wave wave;
        std::string why;
        ASSERT_TRUE(ReadWave((kAssets / c.name).string(), wave, why)) << why;
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.format, (SampleFormat{16, false, true, false}));
        EXPECT_TRUE(wave.rate == 22050 || wave.rate == 44100) << wave.rate;
        EXPECT_GE(wave.seconds(), c.minSeconds);
        EXPECT_LE(wave.seconds(), c.maxSeconds);
        int peak = 0;
        for (std::size_t i = 0; i + 1 < wave.data.size(); i += 2) {
            const int s = std::int16_t(wave.data[i] | wave.data[i + 1] << 8);
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 3000);   // audible
        EXPECT_LT(peak, 32700);  // not clipped
    }
}

// The starting score file: five records of 24 bytes whose score fields are eight blanks
// (an empty table) and whose reserved bytes are blanks too.
TEST(ScoreFile, FiveBlankRecords) {
    EXPECT_EQ(FileBytes("qelvant_sc.dat"), std::string(120, ' '));
}
