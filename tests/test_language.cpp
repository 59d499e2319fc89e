// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the player's language on the headless host: the language chosen
// from the locale, the captions and boxes under Japanese, C, English and German locales
// with the real catalogue, the how-to-play box on F1 and its text in the README and the
// manual page, and the catalogue's completeness.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/translate.h"
#include "shell/startup.h"
#include "tests/program_fixture.h"

namespace {

const char* const kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The four variables in the order above; an empty value leaves the variable unset.
void SetLocale(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].empty())
            unsetenv(kLocaleVariables[i]);
        else
            setenv(kLocaleVariables[i], values[i].c_str(), 1);
}

// Every test leaves the runner's C locale behind it.
class LanguageTest : public ProgramTest {
protected:
    void TearDown() override {
        SetLocale({"C", "C", "C", "C"});
        ProgramTest::TearDown();
    }
};

struct LocaleCase {
    const char* label;
    std::vector<std::string> values;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* language;
};

class LanguageChoice : public LanguageTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LanguageChoice, FollowsTheLocale) {
    SetLocale(GetParam().values);
    EXPECT_EQ(ChosenLanguage(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    ::testing::Values(LocaleCase{"NoneSet", {"", "", "", ""}, ""},
                      LocaleCase{"C", {"", "", "", "C"}, ""},
                      LocaleCase{"Posix", {"", "", "", "POSIX"}, ""},
                      LocaleCase{"CUtf8", {"", "", "", "C.UTF-8"}, ""},
                      LocaleCase{"Japanese", {"", "", "", "ja_JP.UTF-8"}, "ja"},
                      LocaleCase{"English", {"", "", "", "en_US.UTF-8"}, "en"},
                      LocaleCase{"German", {"", "", "", "de_DE.UTF-8"}, "en"},
                      LocaleCase{"FrenchWithModifier", {"", "", "", "fr_FR@euro"}, "en"},
                      LocaleCase{"AllBeforeLang", {"", "de_DE.UTF-8", "", "ja_JP.UTF-8"}, "en"},
                      LocaleCase{"AllCBeforeLang", {"", "C", "", "de_DE.UTF-8"}, ""},
                      LocaleCase{"MessagesBeforeLang", {"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, "ja"},
                      LocaleCase{"AllBeforeMessages", {"", "en_US.UTF-8", "ja_JP.UTF-8", ""}, "en"},
                      LocaleCase{"ListBeforeLocale", {"ja:en", "", "", "de_DE.UTF-8"}, "ja"},
                      LocaleCase{"ListPassesOverUntranslated", {"fr:en_GB", "", "", "ja_JP.UTF-8"}, "en"},
                      LocaleCase{"ListWithoutOursLeavesTheLocale", {"fr", "", "", "ja_JP.UTF-8"}, "ja"},
                      LocaleCase{"ListCMeansOriginals", {"C", "", "", "de_DE.UTF-8"}, ""},
                      LocaleCase{"ListIgnoredUnderC", {"de", "", "", "C"}, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The texts of the shared tables: the original and its English translation.
struct Text {
    std::string original, english;
};
const std::vector<Text> kPopups = {{"ｹﾞｰﾑ(&G)", "&Game"}, {"ﾊｲ ｽｺｱｰ", "&Hi-Scores"}, {"ｵﾌﾟｼｮﾝ(&O)", "&Options"}};
const std::vector<Text> kItems = {
    {"ﾌﾟﾚｲ", "Play"}, {"ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ ", "Play Easy Mode"}, {"", ""}, {"ﾊﾞｰｼﾞｮﾝ情報", "About Zelmora"},
    {"", ""}, {"Zelmoraの終了", "Quit Zelmora"}, {"ﾊｲ ｽｺｱｰの表示", "Show Hi-Scores"}, {"", ""},
    {"ﾊｲ ｽｺｱｰの消去", "Erase Hi-Scores"}, {"ｻｳﾝﾄﾞ", "Sound"}, {"見やすいﾏｰｸ", "Clear Pick Mark"}};
const Text kAboutTitle{"ﾊﾞｰｼﾞｮﾝ情報", "About Zelmora"};
const std::string kAboutText = "Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers";
const Text kHowToPlayTitle{"遊び方", "How to Play"};
const std::string kHowToPlayStart = "同じ種類の牌を2つ、盤のどこからでも続けてクリックすると";
const std::string kHowToPlayEnglish =
    "Click two tiles of the same kind, anywhere on the board, one after the other: the pair is taken away and the "
    "tiles above them drop down. Tiles dealt face down show their face only while they are picked, so remember what "
    "you saw. Each round runs against a clock that is shorter from round to round; clearing the board adds the time "
    "left, times the round number, to your points, and the next round starts at once. The game is over when the "
    "time runs out. Give Up ends the game and enters your points in the table of the five best scores if they are "
    "high enough. The easy mode has no clock and no points. P or the Pause key pauses the game and hides the board; "
    "press it again, or click the board, to go on. Switching to another window or minimising pauses it too. F11 "
    "switches full screen on and off. The arrow keys move a cursor over the board, "
    "and Space or Return picks the tile under it; Ctrl+G gives up. Ctrl+N starts a game, Ctrl+Q quits, and F1 shows "
    "this text while no game runs. In the Options menu, Sound turns the game's sounds off and on, and Clear Pick Mark "
    "rings each picked tile in a colour of its own; both are kept for the next start.";

// Two runs that show every text of the window: the menus, the About box and F1 while idle;
// then a start-up that fails for a missing tile sheet.
class WholeRunTest : public LanguageTest {
protected:
    void runBoth() {
        host.choose("VER");
        host.pressKey(Key::Help);
        ASSERT_EQ(run(), HeadlessHost::kScriptEnded);
        removeFile("MAJ8B.BMP");
        ASSERT_EQ(RunProgram(failed), 1);
    }
    HeadlessHost failed;
};

struct LocaleTexts {
    const char* label;
    const char* lang;
    bool english;
};

class TextsByLocale : public WholeRunTest, public ::testing::WithParamInterface<LocaleTexts> {};

TEST_P(TextsByLocale, CaptionsAndBoxes) {
    SetLocale({"", "", "", GetParam().lang});
    bool english = GetParam().english;
    auto pick = [english](const Text& t) { return english ? t.english : t.original; };
    runBoth();

    ASSERT_EQ(host.window.popups.size(), kPopups.size());
    for (std::size_t i = 0; i < kPopups.size(); ++i) EXPECT_EQ(host.window.popups[i].caption, pick(kPopups[i]));
    ASSERT_EQ(host.window.items.size(), kItems.size());
    for (std::size_t i = 0; i < kItems.size(); ++i) EXPECT_EQ(host.window.items[i].caption, pick(kItems[i]));
    EXPECT_EQ(host.window.title, "Zelmora for Windows");

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].title, pick(kAboutTitle));
    EXPECT_EQ(host.boxes[0].text, kAboutText);
    EXPECT_EQ(host.boxes[1].title, pick(kHowToPlayTitle));
    if (english)
        EXPECT_EQ(host.boxes[1].text, kHowToPlayEnglish);
    else
        EXPECT_EQ(host.boxes[1].text.rfind(kHowToPlayStart, 0), 0u) << host.boxes[1].text;
    EXPECT_EQ(host.boxes[1].buttons, 0);
    EXPECT_EQ(host.boxes[1].icon, 3);

    ASSERT_EQ(failed.boxes.size(), 1u);
    EXPECT_EQ(failed.boxes[0].title, "error");
    EXPECT_EQ(failed.boxes[0].text, english ? "Error 63 has occurred. Click [OK] to quit.\nMAJ8B.BMP in " +
                                                  dir.string() + " is missing."
                                            : "ｴﾗｰ 63が発生しました、[OK]ｸﾘｯｸすると終了します");
}

INSTANTIATE_TEST_SUITE_P(Locales, TextsByLocale,
                         ::testing::Values(LocaleTexts{"Japanese", "ja_JP.UTF-8", false},
                                           LocaleTexts{"C", "C", false},
                                           LocaleTexts{"English", "en_US.UTF-8", true},
                                           LocaleTexts{"German", "de_DE.UTF-8", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Under English the error box names the file that stopped the start-up, and the play
// folder, the home folder shown as ~; under Japanese and C it keeps its one original line.
struct BadFile {
    const char* label;
    const char* name;
    const char* bytes;  // the file's bytes; nullptr: it is missing, unless cut
    std::size_t cutAt;  // else the file as installed, cut after so many bytes
    int error;
    const char* problem;
};

class ErrorBoxLine : public LanguageTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ErrorBoxLine, NamesTheFileAndThePlayFolderUnderEnglishOnly) {
    const BadFile& bad = GetParam();
    std::string installed = fileBytes(bad.name);
    removeFile(bad.name);
    if (bad.bytes) writeFile(bad.name, bad.bytes);
    if (bad.cutAt) writeFile(bad.name, installed.substr(0, bad.cutAt));
    // The play folder lies in the home folder.
    const char* home = std::getenv("HOME");
    std::string previousHome = home ? home : "";
    setenv("HOME", (dir.parent_path().string() + "/").c_str(), 1);
    std::string number = std::to_string(bad.error);
    struct Expected {
        const char* lang;
        std::string text;
    };
    const Expected expected[] = {
        {"en_US.UTF-8", "Error " + number + " has occurred. Click [OK] to quit.\n" + bad.name + " in ~/" +
                            dir.filename().string() + " " + bad.problem + "."},
        {"ja_JP.UTF-8", "ｴﾗｰ " + number + "が発生しました、[OK]ｸﾘｯｸすると終了します"},
        {"C", "ｴﾗｰ " + number + "が発生しました、[OK]ｸﾘｯｸすると終了します"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.lang);
        SetLocale({"", "", "", e.lang});
        host = HeadlessHost{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(), 1);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].title, "error");
        EXPECT_EQ(host.boxes[0].text, e.text);
    }
    setenv("HOME", previousHome.c_str(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, ErrorBoxLine,
    ::testing::Values(BadFile{"TilesNotABitmap", "MAJ8B.BMP", "x\n", 0, 75, "is not a bitmap file"},
                      BadFile{"DigitsMissing", "Figure.BMP", nullptr, 0, 63, "is missing"},
                      BadFile{"DigitsCutShort", "Figure.BMP", nullptr, 1000, 75, "is cut short"},
                      BadFile{"ScoresEmpty", "qelvant_sc.dat", "", 0, 54, "is empty"},
                      BadFile{"ScoresCutShort", "qelvant_sc.dat", nullptr, 100, 54, "is cut short"}),
    [](const auto& info) { return std::string(info.param.label); });

// The English texts are plain ASCII, so a text with any other byte is an original that the
// catalogue has no finished translation for (unfinished ones are left out of it).
TEST_F(WholeRunTest, EveryTextOfTheWindowHasAnEnglishTranslation) {
    SetLocale({"", "", "", "en_US.UTF-8"});
    runBoth();
    std::vector<std::string> texts;
    for (const auto& popup : host.window.popups) texts.push_back(popup.caption);
    for (const auto& item : host.window.items) texts.push_back(item.caption);
    for (const HeadlessHost* h : {&host, &failed})
        for (const auto& box : h->boxes) texts.insert(texts.end(), {box.title, box.text});
    for (const std::string& text : texts)
        for (unsigned char c : text) {
            if (c < 0x80) continue;
            ADD_FAILURE() << "not translated: " << text;
            break;
        }
}

// The README and the manual page explain the game in the words of the English box: the
// README in one paragraph, the manual page's section in one sentence a line.
TEST(HowToPlayText, IsTheSameInTheReadmeAndTheManualPage) {
    const std::filesystem::path source = std::filesystem::path(ZELMORA_ASSETS_DIR).parent_path();
    std::ifstream readme(source / "README.md"), man(source / "packaging/zelmora.6");
    std::stringstream readmeText;
    readmeText << readme.rdbuf();
    EXPECT_NE(readmeText.str().find("\n" + kHowToPlayEnglish + "\n"), std::string::npos);
    std::string line, section;
    while (std::getline(man, line) && line != ".SH HOW TO PLAY") {
    }
    while (std::getline(man, line) && line.rfind(".SH", 0) != 0)
        section += (section.empty() ? "" : " ") + line;
    EXPECT_EQ(section, kHowToPlayEnglish);
}

// F1 during a game is not acted on, neither then nor when the idle program next wakes (for
// a click on the canvas); F1 while idle shows the box at once.
TEST_F(LanguageTest, HowToPlayOnlyWhileIdle) {
    host.choose("PLAY2");
    host.pressKey(Key::Help, 500);
    host.click(50, 518, 500);  // Give Up
    host.click(300, 300, 5000);
    host.pressKey(Key::Help, 5000);
    std::int64_t idlePress = 10'000 + 500'000 + 500'000 + 50'000 + 5'000'000 + 50'000 + 5'000'000;
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_EQ(host.menuLog.size(), 6u);  // one game, greyed and enabled again
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "遊び方");
    EXPECT_EQ(host.boxes[0].at, idlePress);
}

}  // namespace
