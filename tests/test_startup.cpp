// The whole start-up and command loop on the headless host: the error trap, the About box,
// the commands acted on once each, quitting.
#include "presentation/tiles.h"
#include "services/canvas.h"
#include "shell/startup.h"
#include "tests/program_fixture.h"

namespace {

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

struct BrokenFile {
    const char* label;
    const char* name;
    const char* bytes;  // nullptr: the file is missing
    int error;
};

class StartupErrorTest : public ProgramTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(StartupErrorTest, EndsThroughTheErrorTrap) {
    const BrokenFile& broken = GetParam();
    if (broken.bytes)
        writeFile(broken.name, broken.bytes);
    else
        removeFile(broken.name);
    host.choose("PLAY1");  // never reached
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "error");
    EXPECT_EQ(host.boxes[0].text, "ｴﾗｰ " + std::to_string(broken.error) + kErrorTail);
    EXPECT_EQ(host.boxes[0].buttons, 0);
    EXPECT_EQ(host.boxes[0].icon, 0);
    EXPECT_TRUE(host.menuLog.empty());
    // The box stands over the canvas as the first clearing left it, in the default
    // palette's colour 10.
    EXPECT_EQ(host.screen[300 * 667 + 300], 0x00FF00u);
}

INSTANTIATE_TEST_SUITE_P(BadDataFiles, StartupErrorTest,
                         ::testing::Values(BrokenFile{"DigitsMissing", "Figure.BMP", nullptr, 63},
                                           BrokenFile{"TilesMissing", "MAJ8B.BMP", nullptr, 63},
                                           BrokenFile{"TilesNotABitmap", "MAJ8B.BMP", "BM but no bitmap", 75},
                                           BrokenFile{"DigitsNotABitmap", "Figure.BMP", "GIF89a", 75}),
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
    for (auto [x, y] : {std::pair{5, 5}, {300, 300}, {50, 518}, {666, 543}})
        EXPECT_EQ(host.screen[y * 667 + x], 0x000000u) << x << "," << y;
}

TEST_F(StartupTest, AboutBoxStartsNothingAndQuitEndsWithoutWriting) {
    std::string scores = fileBytes("qelvant_sc.dat");
    host.choose("VER");
    host.choose("VER");
    host.choose("CLOSE0");
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].title, "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(host.boxes[0].text.rfind("Zelmora for Windows  version 1.1   ", 0), 0u);
    EXPECT_EQ(host.boxes[0].icon, 3);
    EXPECT_TRUE(host.menuLog.empty());  // no game was started
    EXPECT_EQ(fileBytes("qelvant_sc.dat"), scores);
}

TEST_F(StartupTest, ClosingTheWindowEndsTheIdleProgram) {
    host.closeWindow();
    EXPECT_EQ(run(), 0);
}

}  // namespace
