// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and block copies, text, pauses, sound commands, the random generator and the
// number/text conversions.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <new>

#include "platform/image_file.h"
#include "runtime/media.h"
#include "platform/sdl_audio.h"
#include "runtime/sound_file.h"
#include "tests/program_fixture.h"
#include "tests/services_fixture.h"

namespace fs = std::filesystem;

namespace {

class MediaTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        previous = fs::current_path();
        fs::current_path(ZELMORA_ASSETS_DIR);
    }
    void TearDown() override { fs::current_path(previous); }
    fs::path previous;
};

std::string Le16(std::uint16_t v) { return {char(v), char(v >> 8)}; }
std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// A bitmap header that claims `width` × `height` pixels of `bits` bits, with `compression`,
// then `pixelBytes` bytes of data.
std::string Bitmap(std::int32_t width, std::int32_t height, std::size_t pixelBytes, int bits = 24,
                   std::uint32_t compression = 0) {
    std::uint32_t palette = bits <= 8 ? 4u << bits : 0;
    std::string info = Le32(40) + Le32(width) + Le32(std::uint32_t(height)) + Le16(1) + Le16(std::uint16_t(bits)) +
                       Le32(compression) + Le32(0) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    return "BM" + Le32(std::uint32_t(54 + palette + pixelBytes)) + Le32(0) + Le32(54 + palette) + info +
           std::string(palette, '\x20') + std::string(pixelBytes, '\x40');
}

// A file of `size` bytes that begins with `head` and holds nothing else on the disk.
void SparseFile(const std::string& name, const std::string& head, off_t size) {
    std::ofstream(name, std::ios::binary) << head;
    ASSERT_EQ(truncate(name.c_str(), size), 0);
}

// Makes `name` one of the things that are no data file.
enum class Odd { Directory, Fifo, LinkToZero };
void MakeOdd(const std::string& name, Odd odd) {
    fs::remove_all(name);
    if (odd == Odd::Directory) fs::create_directory(name);
    if (odd == Odd::Fifo) {
        ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
    }
    if (odd == Odd::LinkToZero) fs::create_symlink("/dev/zero", name);
}

// In a scratch working directory of its own, so that bad files can be laid out by name.
class DataFileTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseBareCanvas(host);
    }
};

TEST_F(DataFileTest, LoadPictureRefusesEveryBadFileByItsHeaderAlone) {
    struct Case {
        const char* what;
        std::function<void()> make;  // lays out "x.bmp"
        int error;
        const char* says;     // part of the error's text
        std::uint32_t pixel;  // of a picture that loads
    };
    const std::string name = "x.bmp";
    auto bytes = [&](std::string b) { return [=] { std::ofstream("x.bmp", std::ios::binary) << b; }; };
    auto odd = [&](Odd o) { return [=] { MakeOdd(name, o); }; };
    const Case cases[] = {
        {"missing", [] {}, 63, "cannot open \"x.bmp\" in /", 0},
        {"a directory", odd(Odd::Directory), 63, "a directory", 0},
        {"a FIFO, which must not block", odd(Odd::Fifo), 63, "not a regular file", 0},
        {"a link to /dev/zero", odd(Odd::LinkToZero), 63, "not a regular file", 0},
        {"text", bytes("not a bitmap at all, just text"), 75, "\"x.bmp\" is not a bitmap file", 0},
        {"empty", bytes(""), 75, "not a bitmap file", 0},
        // 4 × 4 at 24 bits needs 4 rows of 12 bytes; the file stops after two.
        {"pixels cut short", bytes(Bitmap(4, 4, 24)), 75, "holds 78 bytes: its 4 × 4 pixels need 102", 0},
        {"no pixels at all", bytes(Bitmap(4, 4, 0)), 75, "need 102", 0},
        {"zero width", bytes(Bitmap(0, 4, 48)), 75, "0 × 4", 0},
        {"7 bits per pixel", bytes(Bitmap(4, 4, 48, 7)), 75, "7 bits per pixel", 0},
        {"RLE8 that ends early", bytes(Bitmap(64, 64, 100, 8, 1)), 75, "compressed", 0},
        {"RLE8 of 5790 × 5790 in 1 KB", bytes(Bitmap(5790, 5790, 1000, 8, 1)), 75, "compressed", 0},
        {"RLE4", bytes(Bitmap(4, 4, 16, 4, 2)), 75, "compressed", 0},
        {"pixels beyond any header", bytes(Bitmap(4, 4, 48).replace(10, 4, Le32(0xFFFFFF00u))), 75, "pixels at byte", 0},
        {"header size that wraps", bytes(Bitmap(4, 4, 48).replace(14, 4, Le32(0xFFFFFFF8u))), 75, "header of", 0},
        {"a header of no known version", bytes(Bitmap(4, 4, 48).replace(14, 4, Le32(56))), 75, "header of 56 bytes", 0},
        {"a colour table of 1000 colours", bytes(Bitmap(4, 4, 16, 8).replace(46, 4, Le32(1000))), 75, "1000 colours", 0},
        // Too large is one number, whether the image reader would refuse it or not.
        {"60000 × 60000", bytes(Bitmap(60000, 60000, 16)), 7, "60000 × 60000 pixels, too large", 0},
        {"9000 × 9000 at 1 bit", bytes(Bitmap(9000, 9000, 16, 1)), 7, "too large", 0},
        {"5000 × 4000 in 805 MB", [] { SparseFile("x.bmp", Bitmap(5000, 4000, 0, 24).substr(0, 54), 805000000); }, 7,
         "too large", 0},
        {"a 3 GiB file of 4 × 4 pixels", [] { SparseFile("x.bmp", Bitmap(4, 4, 48), 3LL << 30); }, 0, "", 0x404040},
        {"top-down", bytes(Bitmap(4, -4, 48)), 0, "", 0x404040},
        {"8 bits with a colour table", bytes(Bitmap(4, 4, 16, 8)), 0, "", 0x202020},
    };
    // Read ahead on a thread of its own, a file is refused or loaded as it is when read at
    // once, and only the load that takes it raises the error.
    for (bool ahead : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ahead ? ", read ahead" : ""));
            fs::remove_all(name);
            c.make();
            if (ahead) ReadPicturesAhead({name});
            Picture p;
            int error = 0;
            std::string what;
            try {
                LoadPicture(p, name);
            } catch (const RuntimeError& e) {
                error = e.number;
                what = e.what;
            }
            EXPECT_EQ(error, c.error) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_EQ(p.empty(), c.error != 0);
            if (c.error == 0) {
                EXPECT_EQ(p.pixels[0], c.pixel);
            }
        }
}

// A bitmap whose every pixel is 0x306090, laid out with a `headerSize`-byte header, then
// `tables` (bit masks, colour table), then the pixels: `pixel` repeated over its rows. Left
// `without` its tables, its pixels stand where they would have begun.
std::string EvenBitmap(std::uint32_t headerSize, std::int32_t width, std::int32_t height, int bits,
                       std::uint32_t compression, const std::string& tables, const std::string& pixel,
                       bool without = false) {
    std::string header = headerSize == 12 ? Le32(12) + Le16(std::uint16_t(width)) + Le16(std::uint16_t(height)) +
                                                Le16(1) + Le16(std::uint16_t(bits))
                                          : Le32(40) + Le32(width) + Le32(std::uint32_t(height)) + Le16(1) +
                                                Le16(std::uint16_t(bits)) + Le32(compression) + Le32(0) +
                                                Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
    std::string pixels;
    while (pixels.size() < stride * std::size_t(std::abs(height))) pixels += pixel;
    std::string before = header + (without ? "" : tables);
    return "BM" + Le32(std::uint32_t(14 + before.size() + pixels.size())) + Le32(0) +
           Le32(std::uint32_t(14 + before.size())) + before + pixels;
}

// Where the pixels begin must leave room for the header, the masks and the colour table,
// which the image reader takes from behind the header, whatever the offset says: pixels
// laid over them would leave rows the reader never gets to. Each shape with its tables
// decodes to its colour in every pixel; without them it is refused.
TEST_F(DataFileTest, PixelsLaidOverTheColourTableOrTheMasksAreRefused) {
    const std::string colour = "\x90\x60\x30";  // blue, green, red
    auto table = [&](int entries, int entryBytes) {
        std::string t(std::size_t(entries * entryBytes), '\0');
        t.replace(std::size_t(entryBytes), 3, colour);  // entry 1; entry 0 stays black
        return t;
    };
    const std::string masks = Le32(0xFF0000) + Le32(0xFF00) + Le32(0xFF);
    struct Shape {
        const char* what;
        std::uint32_t headerSize;
        std::int32_t width, height;
        int bits;
        std::uint32_t compression;
        std::string tables, pixel;
    };
    const Shape shapes[] = {
        {"8 bits, 100 × 18", 40, 100, 18, 8, 0, table(256, 4), "\x01"},
        {"8 bits, top-down", 40, 100, -18, 8, 0, table(256, 4), "\x01"},
        {"1 bit", 40, 9, 3, 1, 0, table(2, 4), "\xFF"},
        {"4 bits, 12-byte header", 12, 3, 3, 4, 0, table(16, 3), "\x11"},
        {"32 bits, bit fields", 40, 20, 18, 32, 3, masks, colour + '\0'},
        {"16 bits, bit fields", 40, 20, 18, 16, 3, Le32(0xF800) + Le32(0x7E0) + Le32(0x1F), Le16(0x0862)},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.what);
        for (bool without : {false, true}) {
            std::ofstream("x.bmp", std::ios::binary)
                << EvenBitmap(s.headerSize, s.width, s.height, s.bits, s.compression, s.tables, s.pixel, without);
            Picture p;
            int error = 0;
            std::string what;
            try {
                LoadPicture(p, "x.bmp");
            } catch (const RuntimeError& e) {
                error = e.number;
                what = e.what;
            }
            if (without) {
                EXPECT_EQ(error, 75);
                EXPECT_NE(what.find("within its header, masks and colour table"), std::string::npos) << what;
                continue;
            }
            ASSERT_EQ(error, 0) << what;
            ASSERT_EQ(p.width, s.width);
            ASSERT_EQ(p.height, std::abs(s.height));
            // 16 bits hold 5, 6 and 5 bits of red, green and blue: 0x0862 is 1, 3 and 2, which
            // widen to 0x08, 0x0C and 0x10 whether or not a reader repeats the high bits below.
            std::uint32_t expected = s.bits == 16 ? 0x080C10 : 0x306090;
            std::size_t wrong = 0;
            for (std::uint32_t pixel : p.pixels) wrong += pixel != expected;
            EXPECT_EQ(wrong, 0u) << std::hex << "first pixel " << p.pixels[0];
        }
    }
}

// The fuzz corpus holds a bitmap of every form the game reads: each loads, with every pixel
// decoded (the same when decoded over other bytes), and the run-length-encoded one is refused.
TEST_F(DataFileTest, EveryBitmapOfTheFuzzCorpusLoadsWhole) {
    const fs::path corpus = fs::path(ZELMORA_ASSETS_DIR).parent_path() / "tests/fuzz/corpus/bitmap";
    ASSERT_TRUE(fs::is_directory(corpus));
    for (const auto& entry : fs::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        fs::copy_file(entry.path(), "x.bmp", fs::copy_options::overwrite_existing);
        Picture p;
        int error = ErrorOf([&] { LoadPicture(p, "x.bmp"); });
        EXPECT_EQ(error, entry.path().filename().string().rfind("rle", 0) == 0 ? 75 : 0);
        if (error) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Picture again;
        ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), again, "BMP", 0xFF));
        EXPECT_EQ(again.pixels, p.pixels);
    }
}

TEST_F(DataFileTest, LoadPictureArgumentErrors) {
    Picture p;
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, std::string(129, 'a')); }), 5);
    ASSERT_EQ(ErrorOf([&] { LoadPicture(p, "Figure.BMP"); }), 0);
    EXPECT_EQ(p.width, 100);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, "MAJ8B.BMP"); }), 1001);
}

TEST_F(MediaTest, CreateAndReleasePictures) {
    Picture p;
    CreatePicture(p, 37, 7);
    EXPECT_EQ(p.pixels.size(), 37u * 7);
    EXPECT_EQ(p.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(ErrorOf([&] { CreatePicture(p, 37, 7); }), 1001);
    ReleasePicture(p);
    EXPECT_EQ(ErrorOf([&] { CreatePicture(p, 5, 5); }), 0);
}

TEST_F(MediaTest, CopyBlockIsExactAndClippedToBothSurfaces) {
    Picture figures;
    LoadPicture(figures, "Figure.BMP");
    CopyBlock(0, 375, 510, 10, 18, &figures, 30, 0);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(CanvasPixel(375 + x, 510 + y), figures.pixels[std::size_t(y) * figures.width + 30 + x]);

    // A block that reaches past the source and past the canvas copies only what both hold.
    FillBox(0, 0, 800, 600, 0);
    Picture small;
    CreatePicture(small, 10, 10);
    CopyBlock(0, 660, 540, 20, 20, &small, 5, 5);
    EXPECT_EQ(CanvasPixel(660, 540), 0xFFFFFFu);
    EXPECT_EQ(CanvasPixel(664, 543), 0xFFFFFFu);
    EXPECT_EQ(CanvasPixel(665, 540), 0x000000u);  // beyond the source's width
    CopyBlock(&small, -3, -3, 8, 8, 0, 0, 0);       // canvas to picture, clipped at the top left
    EXPECT_EQ(small.pixels[0], 0x000000u);
    EXPECT_EQ(small.pixels[5], 0xFFFFFFu);
}

TEST_F(MediaTest, TextFillsItsCellsInOneColourOnATransparentGround) {
    SetPaletteEntry(8, 192, 192, 192);
    SetPaletteEntry(10, 16, 240, 16);
    FillBox(0, 0, 800, 600, 8);
    DrawText(240, 65, "HI-SCORE", 3, 2, 10);
    int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < CanvasHeight(); ++y)
        for (int x = 0; x < CanvasWidth(); ++x) {
            colours.insert(CanvasPixel(x, y));
            if (CanvasPixel(x, y) != 0xC0C0C0u) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0xC0C0C0u, 0xF01010u}));
    EXPECT_GE(minX, 240);
    EXPECT_LE(maxX, 431);
    EXPECT_GE(minY, 65);
    EXPECT_LE(maxY, 96);
    EXPECT_GT(maxX, 420);  // the last letter lands in the eighth cell

    // Drawn again one pixel up and left in another colour: the second wins where both ink.
    SetPaletteEntry(9, 16, 16, 240);
    FillBox(0, 0, 800, 600, 8);
    DrawText(131, 511, "ROUND:", 2, 1, 8);
    FillBox(0, 0, 800, 600, 0);
    DrawText(131, 511, "ROUND:", 2, 1, 14);
    auto shadow = std::vector<std::uint32_t>(CanvasPixels(), CanvasPixels() + CanvasWidth() * CanvasHeight());
    DrawText(130, 510, "ROUND:", 2, 1, 9);
    int both = 0, shadowOnly = 0;
    for (int i = 0; i < CanvasWidth() * CanvasHeight(); ++i) {
        if (shadow[i] == 0xFFFF00u && CanvasPixels()[i] == 0x1010F0u) ++both;
        if (shadow[i] == 0xFFFF00u && CanvasPixels()[i] == 0xFFFF00u) ++shadowOnly;
    }
    EXPECT_GT(both, 0);
    EXPECT_GT(shadowOnly, 0);
}

TEST_F(MediaTest, PausesMoveTheClockAndRejectBadLengths) {
    Pause(300);
    EXPECT_EQ(host.now, 3000000);
    Pause(0);
    EXPECT_EQ(host.now, 3000000);
    EXPECT_EQ(ErrorOf([] { Pause(65536); }), 5);
    EXPECT_EQ(ErrorOf([] { Pause(-1); }), 5);
}

// A WAV file: a "fmt " chunk of the given format tag and fields, then `data` bytes; the
// RIFF and data sizes as if the file held `claimed` data bytes.
std::string WaveFile(int tag, int channels, int rate, int bits, int blockAlign, const std::string& data,
                     const std::string& extra = "", std::size_t claimed = 0) {
    if (!claimed) claimed = data.size();
    std::string fmt = Le16(std::uint16_t(tag)) + Le16(std::uint16_t(channels)) + Le32(std::uint32_t(rate)) +
                      Le32(std::uint32_t(rate * blockAlign)) + Le16(std::uint16_t(blockAlign)) +
                      Le16(std::uint16_t(bits)) + extra;
    std::string body = "WAVEfmt " + Le32(std::uint32_t(fmt.size())) + fmt + "data" + Le32(std::uint32_t(claimed));
    return "RIFF" + Le32(std::uint32_t(body.size() + claimed)) + body + data;
}

TEST_F(DataFileTest, EverySoundTheLoaderReadsPlaysForItsLengthAndOthersAreSilent) {
    struct Case {
        const char* what;
        std::function<void()> make;  // lays out "x.wav"
        std::int64_t lengthUs;       // 0: silent
    };
    auto bytes = [](std::string b) { return [=] { std::ofstream("x.wav", std::ios::binary) << b; }; };
    auto odd = [](Odd o) { return [=] { MakeOdd("x.wav", o); }; };
    // One block of IMA ADPCM: a 4-byte header and 252 bytes of 4-bit codes, 505 frames.
    const std::string adpcm = std::string(4, '\0') + std::string(252, '\x11');
    auto adpcmBlocks = [&](std::size_t blocks) {
        return [=] {
            std::ofstream out("x.wav", std::ios::binary);
            out << WaveFile(0x11, 1, 5050, 4, 256, "", Le16(2) + Le16(505), blocks * adpcm.size());
            for (std::size_t i = 0; i < blocks; ++i) out << adpcm;
        };
    };
    const Case cases[] = {
        {"8-bit PCM", bytes(WaveFile(1, 1, 8000, 8, 1, std::string(800, '\x90'))), 100000},
        {"16-bit stereo PCM", bytes(WaveFile(1, 2, 22050, 16, 4, std::string(4 * 2205, '\x10'))), 100000},
        {"24-bit PCM", bytes(WaveFile(1, 1, 48000, 24, 3, std::string(3 * 4800, '\x10'))), 100000},
        {"32-bit float", bytes(WaveFile(3, 1, 10000, 32, 4, std::string(4 * 1000, '\0'))), 100000},
        {"µ-law", bytes(WaveFile(7, 1, 8000, 8, 1, std::string(4000, '\x7f'))), 500000},
        {"IMA ADPCM", adpcmBlocks(1), 100000},
        // A long sound plays its first 5 seconds, however long or large it is.
        {"600 s of 8-bit PCM at 1 kHz", bytes(WaveFile(1, 1, 1000, 8, 1, std::string(600000, '\x90'))), 5000000},
        {"64 MiB of IMA ADPCM, 7 hours", adpcmBlocks(262000), 5000000},
        {"cut short in its data", bytes(WaveFile(1, 1, 8000, 16, 2, std::string(1601, '\x10'), "", 16000)), 100000},
        {"1 Hz", bytes(WaveFile(1, 1, 1, 8, 1, std::string(3000, '\x80'))), 0},
        {"not a WAV", bytes("RIFF, then nothing"), 0},
        {"missing", [] {}, 0},
        {"a directory", odd(Odd::Directory), 0},
        {"a FIFO, which must not block", odd(Odd::Fifo), 0},
        {"a link to /dev/zero", odd(Odd::LinkToZero), 0},
        {"3 GiB", [] { SparseFile("x.wav", WaveFile(1, 1, 8000, 8, 1, std::string(800, '\x90')), 3LL << 30); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("x.wav");
        c.make();
        host = HeadlessHost{};
        bool played = PlaySound("x.wav");
        EXPECT_EQ(played, c.lengthUs != 0);
        if (c.lengthUs) {
            ASSERT_EQ(host.sounds.size(), 1u);
            EXPECT_EQ(host.sounds[0].name, "x.wav");
            EXPECT_NEAR(double(host.sounds[0].length), double(c.lengthUs), 1.0);
            EXPECT_EQ(host.now, host.sounds[0].length);  // the play waited for its end
        } else {
            EXPECT_TRUE(host.sounds.empty());
            EXPECT_EQ(host.now, 0);
        }
    }
}

// A pick sound that cannot be read leaves the running game going, silently.
TEST_F(DataFileTest, APickSoundThatCannotBeReadLeavesTheGameGoing) {
    for (Odd odd : {Odd::Directory, Odd::Fifo, Odd::LinkToZero}) {
        SCOPED_TRACE(int(odd));
        MakeOdd("OTO1.WAV", odd);
        host = HeadlessHost{};
        host.choose("PLAY1");
        host.click(20, 20, 500);   // a pick
        host.click(50, 518, 500);  // the Give Up button
        EXPECT_EQ(ProgramTest::run(), HeadlessHost::kScriptEnded);
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_TRUE(host.sounds.empty());
        EXPECT_TRUE(host.menuEnabled["PLAY0"]);  // the game ended by its Give Up
        EXPECT_GE(host.menuLog.size(), 4u);
    }
}

// A pick sound of ten minutes holds the game for its first 5 seconds only: closing the
// window right after the pick ends the program then.
TEST_F(DataFileTest, ALongPickSoundHoldsTheGameAFewSecondsOnly) {
    std::ofstream("OTO1.WAV", std::ios::binary) << WaveFile(1, 1, 1000, 8, 1, std::string(600000, '\x90'));
    host.choose("PLAY1");
    host.click(20, 20, 500);  // a pick
    host.closeWindow(10);
    std::int64_t pick = -1;
    host.onBlock = [&](const char* why) {
        if (std::string(why) == "sound" && pick < 0) pick = host.now;
    };
    EXPECT_EQ(ProgramTest::run(), 0);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0].length, 5000000);
    EXPECT_LT(host.now, pick + 5100000);
}

// A sound that finds no memory, in its reading or its play, is one that cannot be played:
// silent, and the game goes on.
TEST_F(DataFileTest, ASoundWithoutMemoryLeavesTheGameGoing) {
    host.onBlock = [](const char* why) {
        if (std::string(why) == "sound") throw std::bad_alloc();
    };
    host.choose("PLAY1");
    host.click(20, 20, 500);   // a pick
    host.click(50, 518, 500);  // the Give Up button
    EXPECT_EQ(ProgramTest::run(), HeadlessHost::kScriptEnded);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.menuEnabled["PLAY0"]);  // the game ended by its Give Up
}

TEST_F(MediaTest, RandomGeneratorFollowsItsConstants) {
    EXPECT_EQ(RandomState, 204u);
    EXPECT_EQ(Random(RandomState), 0.07400095462799072);
    EXPECT_EQ(Random(RandomState), 0.9264730215072632);
    EXPECT_EQ(Random(RandomState), 0.08916664123535156);
    RandomState = 204;
    Random(RandomState);
    std::uint32_t state = RandomState;
    Randomize(RandomState, 5);
    EXPECT_EQ(RandomState, state ^ 5u);
    Randomize(RandomState, -1);
    EXPECT_EQ(RandomState, ~(state ^ 5u));
}

TEST_F(MediaTest, NumberText) {
    EXPECT_EQ(NumberToText(7), " 7");
    EXPECT_EQ(NumberToText(1234), " 1234");
    EXPECT_EQ(NumberToText(0), " 0");
    EXPECT_EQ(NumberToText(-12), "-12");
    for (auto [text, value] : std::vector<std::pair<std::string, long>>{
             {" 512    ", 512}, {" ", 0}, {"        ", 0}, {"-40", -40}, {"  7x9", 7}, {"x7", 0}, {"", 0}})
        EXPECT_EQ(TextToNumber(text), value) << '"' << text << '"';
}

// SDL's file-writing driver consumes the sound at about its real pace (it waits a whole
// number of milliseconds per buffer, a few per cent quick); the play must not return
// before the sound has been heard, nor wait much longer. The sounds of every form reach
// the device through the same conversion: the game's own, a float one, and one of ten
// minutes, of which the first 5 seconds are played.
TEST(SdlAudio, PlayReturnsWhenTheSoundHasPlayedToItsEnd) {
    std::string folder = (fs::temp_directory_path() / "zelmora-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    auto out = fs::path(folder) / "disk-audio.raw";
    auto floatSound = fs::path(folder) / "float.wav";
    std::ofstream(floatSound, std::ios::binary) << WaveFile(3, 2, 32000, 32, 8, std::string(8 * 16000, '\0'));
    auto longSound = fs::path(folder) / "long.wav";
    std::ofstream(longSound, std::ios::binary) << WaveFile(1, 1, 1000, 8, 1, std::string(600000, '\x90'));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    HeadlessHost host;  // the decoder
    UseHost(host);
    for (std::string path : {std::string(ZELMORA_ASSETS_DIR) + "/OVER.WAV", floatSound.string(), longSound.string()}) {
        SCOPED_TRACE(path);
        Wave wave;
        std::string why;
        ASSERT_TRUE(ReadWave(path, wave, why)) << why;
        {
            SdlAudio audio;
            auto start = std::chrono::steady_clock::now();
            audio.play(wave);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_GE(seconds, 0.95 * wave.seconds());
            EXPECT_LE(seconds, wave.seconds() + 0.5);  // waits no longer than the sound, give or take start-up
            EXPECT_LE(seconds, 5.5);
        }
        // The device writes a byte or more for each of the sound's frames.
        EXPECT_GE(fs::file_size(out), std::size_t(wave.seconds() * 0.95 * wave.rate));
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove_all(folder);
}

}  // namespace
