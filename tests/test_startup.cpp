// SPDX-License-Identifier: GPL-3.0-or-later
// The whole start-up and command loop on the headless host: the error trap, the About box,
// the commands acted on once each, quitting.
#include <sys/stat.h>

#include <filesystem>

#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "state/game_state.h"
#include "shell/startup.h"
#include "tests/program_fixture.h"

namespace {

// Each test prepares the data folder and queues menu commands on the headless host, then calls
// run() for a complete pass from start-up to exit. What happened is read back afterwards from the
// return status, the recorded window, boxes and menu log, the screen pixels and the program's
// globals. Files have to be broken and commands queued before run(), because nothing can step in
// once it has started. The parameterised test feeds one table of damaged files through the error
// trap, and the later tests cover the order of loading and the ways to quit.
const std::string kErrorTail = "が発生しました、[OK]ｸﾘｯｸすると終了します";

using StartupTest = ProgramTest;

TEST_F(StartupTest, OpensTheMainWindowAndIdlesUntilTheScriptEnds) {
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(host.window.title, "Zelmora for Windows");
    EXPECT_EQ(host.window.x, 37);
    EXPECT_EQ(host.window.y, 44);
    EXPECT_EQ(CanvasWidth(), 667);
    EXPECT_EQ(CanvasHeight(), 544);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.menuEnabled["PLAY0"]);
    EXPECT_TRUE(host.menuEnabled["HI0"]);
}

// A data file as it is found at start-up.
enum class Form { Missing, Bytes, Directory, Fifo };

struct BrokenFile {
    const char* label;
    // Relative to the test's data folder. The same string also picks the expected screen colour,
    // so it must match the program's spelling.
    const char* name;
    Form form;
    std::string bytes;
    // Expected twice: in the text of the box and in the line on standard error.
    int error;
    std::string says;  // the line on standard error after "zelmora: error N: ", "{dir}" for the folder
};

// Least significant byte first, as bitmap headers store numbers: 5790 is 0x169E and gives 9E 16 00
// 00. The braces build the string from four characters, so zero bytes are kept.
std::string Le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// A bitmap header of `width` × `height` at 8 bits with `compression`, and no pixels.
std::string BitmapHeader(std::int32_t width, std::int32_t height, std::uint32_t compression) {
    // 14 bytes of file header and 40 of info header make the 54 given both as file size and as
    // pixel offset. The literal with the plane and bit counts needs its explicit length 4, or it
    // would end at its first zero byte.
    return "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(width) + Le32(std::uint32_t(height)) +
           std::string("\x01\x00\x08\x00", 4) + Le32(compression) + std::string(20, '\0');
}

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of a dump of the struct's bytes.
void PrintTo(const BrokenFile& broken, std::ostream* out) { *out << broken.label; }

class StartupErrorTest : public ProgramTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(StartupErrorTest, EndsThroughTheErrorTrapNamingWhatFailed) {
    const BrokenFile& broken = GetParam();
    removeFile(broken.name);
    if (broken.form == Form::Bytes) writeFile(broken.name, broken.bytes);
    if (broken.form == Form::Directory) std::filesystem::create_directory(dir / broken.name);
    if (broken.form == Form::Fifo) {
        ASSERT_EQ(mkfifo((dir / broken.name).c_str(), 0644), 0);
    }
    host.choose("PLAY1");  // never reached
    testing::internal::CaptureStderr();
    int status = run();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "error");
    EXPECT_EQ(host.boxes[0].text, "ｴﾗｰ " + std::to_string(broken.error) + kErrorTail);
    EXPECT_EQ(host.boxes[0].buttons, 0);
    EXPECT_EQ(host.boxes[0].icon, 0);
    EXPECT_TRUE(host.menuLog.empty());
    std::string says = broken.says;
    if (auto at = says.find("{dir}"); at != std::string::npos) says.replace(at, 5, std::filesystem::current_path());
    EXPECT_EQ(said, "zelmora: error " + std::to_string(broken.error) + ": " + says + "\n");
    // The box stands over the canvas as the first clearing left it, in the default
    // palette's colour 10; the score file is read after the window was blackened.
    EXPECT_EQ(host.screen[300 * 667 + 300], broken.name == std::string("qelvant_sc.dat") ? 0x000000u : 0x00FF00u);

    // Under a translation the box adds a line for the player in that language: the German
    // line differs from the English one, though both say "%1 in %2 %3.", only where the
    // problem itself is translated.
    std::string lines[2];
    const char* locales[2] = {"en_US.UTF-8", "de_DE.UTF-8"};
    for (int i = 0; i < 2; ++i) {
        setenv("LANGUAGE", locales[i], 1);
        setenv("LC_ALL", locales[i], 1);
        host = HeadlessHost{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(), 1);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(host.boxes.size(), 1u);
        std::size_t second = host.boxes[0].text.find('\n');
        ASSERT_NE(second, std::string::npos) << host.boxes[0].text;
        lines[i] = host.boxes[0].text.substr(second + 1);
    }
    setenv("LANGUAGE", "C", 1);
    setenv("LC_ALL", "C", 1);
    EXPECT_NE(lines[0], lines[1]);
}

// The labels become part of the test names, so they must be unique and alphanumeric. Both made-up
// bitmaps are headers without pixels, so they have to be refused on the header alone. In
// ScoresShort four records fit into 100 bytes and the fifth does not.
INSTANTIATE_TEST_SUITE_P(
    BadDataFiles, StartupErrorTest,
    ::testing::Values(
        BrokenFile{"DigitsMissing", "Figure.BMP", Form::Missing, "", 63,
                   "cannot open \"Figure.BMP\" in {dir}: No such file or directory"},
        BrokenFile{"TilesMissing", "MAJ8B.BMP", Form::Missing, "", 63,
                   "cannot open \"MAJ8B.BMP\" in {dir}: No such file or directory"},
        BrokenFile{"DigitsADirectory", "Figure.BMP", Form::Directory, "", 63,
                   "cannot open \"Figure.BMP\" in {dir}: a directory, not a file"},
        BrokenFile{"TilesAFifo", "MAJ8B.BMP", Form::Fifo, "", 63,
                   "cannot open \"MAJ8B.BMP\" in {dir}: not a regular file"},
        BrokenFile{"TilesNotABitmap", "MAJ8B.BMP", Form::Bytes, "BM but no bitmap", 75,
                   "\"MAJ8B.BMP\" is not a bitmap file"},
        BrokenFile{"DigitsNotABitmap", "Figure.BMP", Form::Bytes, "GIF89a", 75, "\"Figure.BMP\" is not a bitmap file"},
        BrokenFile{"DigitsRunLengthEncoded", "Figure.BMP", Form::Bytes, BitmapHeader(5790, 5790, 1), 75,
                   "\"Figure.BMP\" is compressed (method 1), not read"},
        BrokenFile{"TilesTooLarge", "MAJ8B.BMP", Form::Bytes, BitmapHeader(60000, 60000, 0), 7,
                   "\"MAJ8B.BMP\" is a bitmap of 60000 × 60000 pixels, too large"},
        BrokenFile{"ScoresMissing", "qelvant_sc.dat", Form::Missing, "", 54,
                   "\"qelvant_sc.dat\" holds 0 bytes: record 1 is not wholly inside it"},
        BrokenFile{"ScoresShort", "qelvant_sc.dat", Form::Bytes, std::string(100, ' '), 54,
                   "\"qelvant_sc.dat\" holds 100 bytes: record 5 is not wholly inside it"},
        BrokenFile{"ScoresADirectory", "qelvant_sc.dat", Form::Directory, "", 75,
                   "cannot open \"qelvant_sc.dat\" in {dir}: Is a directory"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StartupTest, MissingTileSheetFailsAfterTheDigitsLoaded) {
    removeFile("MAJ8B.BMP");
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(FigureSheet.empty());
    EXPECT_TRUE(TileSheet.empty());
}

// The score file is read after the palette is set and the window blackened, and before
// the game screen is drawn.
TEST_F(StartupTest, MissingScoreFileStopsOnTheBlackenedWindow) {
    removeFile("qelvant_sc.dat");
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "ｴﾗｰ 54" + kErrorTail);
    // One point each in what later becomes the frame, the felt and the button, and the last pixel
    // of the canvas; all still black, so none of the game screen has been drawn.
    for (auto [x, y] : {std::pair{5, 5}, {300, 300}, {50, 518}, {666, 543}})
        EXPECT_EQ(host.screen[y * 667 + x], 0x000000u) << x << "," << y;
}

TEST_F(StartupTest, AboutBoxStartsNothingAndQuitEndsWithoutWriting) {
    // Taken before the run, so that the comparison at the end shows any write to the file.
    std::string scores = fileBytes("qelvant_sc.dat");
    host.choose("VER");
    host.choose("VER");
    host.choose("CLOSE0");
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].title, "ﾊﾞｰｼﾞｮﾝ情報");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; the rest of the text is left open.
    EXPECT_EQ(host.boxes[0].text.rfind("Zelmora for Windows  version 1.1   ", 0), 0u);
    EXPECT_EQ(host.boxes[0].icon, 3);
    EXPECT_TRUE(host.menuLog.empty());  // no game was started
    EXPECT_EQ(fileBytes("qelvant_sc.dat"), scores);
}

// The close request is queued before the run and yields status 0, the same as choosing CLOSE0, not
// kScriptEnded.
TEST_F(StartupTest, ClosingTheWindowEndsTheIdleProgram) {
    host.closeWindow();
    EXPECT_EQ(run(), 0);
}

}  // namespace
