// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the player's language on the headless host: the language chosen
// from the locale, the captions and boxes under the originals and English with the real
// catalogue, every catalogue's own words, access keys and boxes, the how-to-play box on F1
// and its rules in the README and the manual page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
                      LocaleCase{"German", {"", "", "", "de_DE.UTF-8"}, "de"},
                      LocaleCase{"GermanOfAustria", {"", "", "", "de_AT.UTF-8"}, "de"},
                      LocaleCase{"FrenchWithModifier", {"", "", "", "fr_FR@euro"}, "fr"},
                      LocaleCase{"Brazilian", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
                      LocaleCase{"PortugueseOfPortugal", {"", "", "", "pt_PT.UTF-8"}, "pt_BR"},
                      LocaleCase{"ChineseOfChina", {"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
                      LocaleCase{"ChineseOfSingapore", {"", "", "", "zh_SG.UTF-8"}, "zh_CN"},
                      LocaleCase{"ChineseOfTaiwan", {"", "", "", "zh_TW.UTF-8"}, "en"},
                      LocaleCase{"Korean", {"", "", "", "ko_KR.UTF-8"}, "ko"},
                      LocaleCase{"Swedish", {"", "", "", "sv_SE.UTF-8"}, "en"},
                      LocaleCase{"AllBeforeLang", {"", "de_DE.UTF-8", "", "ja_JP.UTF-8"}, "de"},
                      LocaleCase{"AllCBeforeLang", {"", "C", "", "de_DE.UTF-8"}, ""},
                      LocaleCase{"MessagesBeforeLang", {"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, "ja"},
                      LocaleCase{"AllBeforeMessages", {"", "en_US.UTF-8", "ja_JP.UTF-8", ""}, "en"},
                      LocaleCase{"ListBeforeLocale", {"ja:en", "", "", "de_DE.UTF-8"}, "ja"},
                      LocaleCase{"ListPassesOverUntranslated", {"sv:nl_BE:en_GB", "", "", "ja_JP.UTF-8"}, "nl"},
                      LocaleCase{"ListWithoutOursLeavesTheLocale", {"sv", "", "", "ja_JP.UTF-8"}, "ja"},
                      LocaleCase{"ListWithoutOursLeavesEnglish", {"sv:zh_TW", "", "", "fi_FI.UTF-8"}, "en"},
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
const Text kTitle{"Zelmora for Windows", "Zelmora"};
const Text kAboutTitle{"ﾊﾞｰｼﾞｮﾝ情報", "About Zelmora"};
const Text kAboutText{"Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers",
                      "Zelmora 1.1.0\n© 2026 the Zelmora developers\n\n"
                      "Free software under the GNU General Public License, version 3 or later."};
const Text kHowToPlayTitle{"遊び方", "How to Play"};
const std::string kHowToPlayStart = "同じ種類の牌を2つ、盤のどこからでも続けてクリックすると";
const std::string kRulesEnglish =
    "Click two tiles of the same kind, anywhere on the board, one after the other: the pair is taken away and the "
    "tiles above them drop down. Tiles dealt face down show their face only while they are picked, so remember what "
    "you saw. Clearing the board adds the time left, times the round number, to your points, and the next round "
    "starts at once, with less time. The game is over when the time runs out or when you give up; the five best "
    "scores are kept. The easy mode has no clock and no points.";
const std::string kHowToPlayEnglish = kRulesEnglish +
                                      "\n\n"
                                      "P, Pause: pause and hide the board; P or a click on it goes on\n"
                                      "Arrow keys: move the cursor over the board\n"
                                      "Space, Return: pick the tile under the cursor\n"
                                      "Ctrl+G: give up\n"
                                      "Ctrl+N: new game\n"
                                      "Ctrl+Q: quit\n"
                                      "F11: full screen on and off\n"
                                      "F1: this text, while no game runs\n\n"
                                      "Options menu: Sound turns the sounds off and on; Clear Pick Mark rings each "
                                      "picked tile in a colour of its own; both are kept for the next start";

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
    // Every text the two runs showed, in the order of the window, the boxes and the error.
    std::vector<std::string> texts() const {
        std::vector<std::string> all{host.window.title};
        for (const auto& popup : host.window.popups) all.push_back(popup.caption);
        for (const auto& item : host.window.items) all.push_back(item.caption);
        for (const HeadlessHost* h : {&host, &failed})
            for (const auto& box : h->boxes) all.insert(all.end(), {box.title, box.text});
        return all;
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
    EXPECT_EQ(host.window.title, pick(kTitle));

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].title, pick(kAboutTitle));
    EXPECT_EQ(host.boxes[0].text, pick(kAboutText));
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
                                           LocaleTexts{"EnglishOfBritain", "en_GB.UTF-8", true},
                                           LocaleTexts{"Swedish", "sv_SE.UTF-8", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Every catalogue with the real program: its own words for the Game popup and the About
// box, the title "Zelmora", the version and the licence in the About box, the rules, the
// keys and the options apart in the how-to-play box, and no text of the window left as its original. Within
// the menu bar and within each popup, no two captions share an access key.
struct Catalogue {
    const char* lang;
    const char* gamePopup;
    const char* aboutTitle;
    const char* missingTiles;  // the error box's second line, the play folder as %1
};

class EveryCatalogue : public WholeRunTest, public ::testing::WithParamInterface<Catalogue> {};

// The access key of a caption, lower-cased for ASCII letters; 0 when it has none.
char32_t AccessKey(const std::string& caption) {
    std::size_t at = caption.find('&');
    if (at == std::string::npos || at + 1 >= caption.size()) return 0;
    unsigned char c = caption[at + 1];
    if (c < 0x80) return std::tolower(c);
    // Cyrillic letters are two bytes; their lower case is not needed, all keys here are capitals.
    return char32_t(c) << 8 | static_cast<unsigned char>(caption[at + 2]);
}

TEST_P(EveryCatalogue, SpeaksItsLanguage) {
    const Catalogue& c = GetParam();
    SetLocale({"", "", "", "ja_JP.UTF-8"});
    runBoth();
    std::vector<std::string> originals = texts();
    host = HeadlessHost{};
    failed = HeadlessHost{};
    std::filesystem::copy_file(std::filesystem::path(ZELMORA_ASSETS_DIR) / "MAJ8B.BMP", dir / "MAJ8B.BMP",
                               std::filesystem::copy_options::overwrite_existing);
    SetLocale({"", "", "", c.lang});
    runBoth();
    std::vector<std::string> translated = texts();

    EXPECT_EQ(host.window.title, "Zelmora");
    ASSERT_EQ(host.window.popups.size(), 3u);
    EXPECT_EQ(host.window.popups[0].caption, c.gamePopup);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].title, c.aboutTitle);
    EXPECT_EQ(host.boxes[0].text.rfind("Zelmora 1.1.0\n", 0), 0u) << host.boxes[0].text;
    EXPECT_NE(host.boxes[0].text.find("GNU"), std::string::npos) << host.boxes[0].text;
    EXPECT_NE(host.boxes[0].text.find(" 3 "), std::string::npos) << host.boxes[0].text;
    // A paragraph, an empty line, one line for each of the eight keys, an empty line and the
    // options' line.
    const std::string& howTo = host.boxes[1].text;
    std::size_t gap = howTo.find("\n\n");
    ASSERT_NE(gap, std::string::npos) << howTo;
    EXPECT_EQ(howTo.find('\n'), gap);
    EXPECT_EQ(std::count(howTo.begin() + gap + 2, howTo.end(), '\n'), 9) << howTo;
    std::string missing = c.missingTiles;
    missing.replace(missing.find("%1"), 2, dir.string());
    ASSERT_EQ(failed.boxes.size(), 1u);
    EXPECT_EQ(failed.boxes[0].text.substr(failed.boxes[0].text.find('\n') + 1), missing);

    ASSERT_EQ(translated.size(), originals.size());
    for (std::size_t i = 0; i < translated.size(); ++i)
        // The error box's title is "error" in every language.
        if (!originals[i].empty() && originals[i] != "error") {
            EXPECT_NE(translated[i], originals[i]) << "not translated";
        }

    std::vector<std::pair<std::string, std::string>> menus;  // the menu, a caption in it
    for (const auto& popup : host.window.popups) menus.push_back({"the menu bar", popup.caption});
    for (const auto& item : host.window.items) menus.push_back({item.popup, item.caption});
    for (std::size_t i = 0; i < menus.size(); ++i)
        for (std::size_t j = i + 1; j < menus.size(); ++j)
            if (menus[i].first == menus[j].first && AccessKey(menus[i].second)) {
                EXPECT_NE(AccessKey(menus[i].second), AccessKey(menus[j].second))
                    << menus[i].second << " and " << menus[j].second << " in " << menus[i].first;
            }
    for (const auto& popup : host.window.popups) EXPECT_NE(AccessKey(popup.caption), 0u) << popup.caption;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EveryCatalogue,
    ::testing::Values(Catalogue{"en_US.UTF-8", "&Game", "About Zelmora", "MAJ8B.BMP in %1 is missing."},
                      Catalogue{"de_DE.UTF-8", "&Spiel", "Über Zelmora", "MAJ8B.BMP in %1 fehlt."},
                      Catalogue{"fr_FR.UTF-8", "&Partie", "À propos de Zelmora", "MAJ8B.BMP dans %1 est introuvable."},
                      Catalogue{"es_ES.UTF-8", "&Juego", "Acerca de Zelmora", "MAJ8B.BMP en %1 no se encuentra."},
                      Catalogue{"it_IT.UTF-8", "&Gioco", "Informazioni su Zelmora", "MAJ8B.BMP in %1 non esiste."},
                      Catalogue{"pt_BR.UTF-8", "&Jogo", "Sobre o Zelmora", "MAJ8B.BMP em %1 não existe."},
                      Catalogue{"nl_NL.UTF-8", "&Spel", "Over Zelmora", "MAJ8B.BMP in %1 ontbreekt."},
                      Catalogue{"pl_PL.UTF-8", "&Gra", "O grze Zelmora", "Plik MAJ8B.BMP w %1 nie istnieje."},
                      Catalogue{"ru_RU.UTF-8", "&Игра", "О программе Zelmora", "Файл MAJ8B.BMP в %1 отсутствует."},
                      Catalogue{"zh_CN.UTF-8", "游戏(&G)", "关于 Zelmora", "%1 中的 MAJ8B.BMP 不存在。"},
                      Catalogue{"ko_KR.UTF-8", "게임(&G)", "Zelmora 정보", "%1 폴더의 MAJ8B.BMP 파일이 없습니다."}),
    [](const auto& info) {
        std::string name = info.param.lang;
        return name.substr(0, name.find('.'));
    });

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

// The README and the manual page explain the rules in the words of the English box's first
// paragraph: the README in one paragraph, the manual page's section in one sentence a line.
TEST(HowToPlayText, IsTheSameInTheReadmeAndTheManualPage) {
    const std::filesystem::path source = std::filesystem::path(ZELMORA_ASSETS_DIR).parent_path();
    std::ifstream readme(source / "README.md"), man(source / "packaging/zelmora.6");
    std::stringstream readmeText;
    readmeText << readme.rdbuf();
    EXPECT_NE(readmeText.str().find("\n" + kRulesEnglish + "\n"), std::string::npos);
    std::string line, section;
    while (std::getline(man, line) && line != ".SH HOW TO PLAY") {
    }
    while (std::getline(man, line) && line.rfind(".SH", 0) != 0)
        section += (section.empty() ? "" : " ") + line;
    EXPECT_EQ(section, kRulesEnglish);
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
