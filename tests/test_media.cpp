// Pictures and block copies, text, pauses, sound commands, the random generator and the
// number/text conversions.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "services/media.h"
#include "services/sdl_audio.h"
#include "services/wave.h"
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

// Writes a file in the temp directory and returns its path.
std::string TempFile(const std::string& name, const std::string& bytes) {
    auto path = fs::temp_directory_path() / ("zelmora-media-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// A 24-bit bitmap header that claims `width` × `height` pixels, and `pixelBytes` bytes of data.
std::string Bitmap(std::int32_t width, std::int32_t height, std::size_t pixelBytes) {
    std::string info = Le32(40) + Le32(width) + Le32(std::uint32_t(height)) + std::string("\x01\x00\x18\x00", 4) +
                       Le32(0) + Le32(0) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    return "BM" + Le32(std::uint32_t(54 + pixelBytes)) + Le32(0) + Le32(54) + info + std::string(pixelBytes, '\x40');
}

TEST_F(MediaTest, LoadPictureErrors) {
    Picture p;
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, "NoSuchFile.BMP"); }), 63);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, TempFile("text.bmp", "not a bitmap at all, just text")); }), 75);
    // 4 × 4 at 24 bits needs 4 rows of 12 bytes; the file stops after two.
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, TempFile("short.bmp", Bitmap(4, 4, 24))); }), 75);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, TempFile("huge.bmp", Bitmap(60000, 60000, 16))); }), 7);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, std::string(129, 'a')); }), 5);
    ASSERT_EQ(ErrorOf([&] { LoadPicture(p, TempFile("good.bmp", Bitmap(4, 4, 48))); }), 0);
    EXPECT_EQ(p.width, 4);
    EXPECT_EQ(p.pixels[0], 0x404040u);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(p, "Figure.BMP"); }), 1001);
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

TEST_F(MediaTest, SoundCommandsPlayToTheEndOrStaySilent) {
    SoundDevice device;
    SendSoundCommand(device, "OPEN OTO1.WAV ALIAS WAVE1");
    SendSoundCommand(device, "play wave1 notify wait");
    SendSoundCommand(device, "CLOSE WAVE1");
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0].name, "OTO1.WAV");
    EXPECT_EQ(host.now, host.sounds[0].length);
    SendSoundCommand(device, "PLAY WAVE1 NOTIFY WAIT");  // closed: nothing plays
    SendSoundCommand(device, "OPEN NOSUCH.WAV ALIAS WAVE6");
    SendSoundCommand(device, "PLAY WAVE6 NOTIFY WAIT");
    SendSoundCommand(device, "CLOSE WAVE6");
    EXPECT_EQ(host.sounds.size(), 1u);
    EXPECT_NE(device.lastError, 0);
}

TEST_F(MediaTest, RandomGeneratorFollowsItsConstants) {
    EXPECT_EQ(RandomState, 204u);
    EXPECT_EQ(Random(), 0.07400095462799072);
    EXPECT_EQ(Random(), 0.9264730215072632);
    EXPECT_EQ(Random(), 0.08916664123535156);
    RandomState = 204;
    Random();
    std::uint32_t state = RandomState;
    Randomize(5);
    EXPECT_EQ(RandomState, state ^ 5u);
    Randomize(-1);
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
// before the sound has been heard.
TEST(SdlAudio, PlayReturnsWhenTheSoundHasPlayedToItsEnd) {
    auto out = fs::temp_directory_path() / "zelmora-disk-audio.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    Wave wave;
    ASSERT_TRUE(ReadWave(std::string(ZELMORA_ASSETS_DIR) + "/OVER.WAV", wave));
    {
        SdlAudio audio;
        auto start = std::chrono::steady_clock::now();
        audio.play(wave);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(seconds, 0.95 * wave.seconds());
    }
    EXPECT_GE(fs::file_size(out), wave.data.size());
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove(out);
}

}  // namespace
