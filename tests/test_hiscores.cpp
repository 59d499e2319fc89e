// SPDX-License-Identifier: GPL-3.0-or-later
// The hi-scores: the panel, the entry of a score, the erase command, the score file at
// start-up, and saves that survive being killed at any moment.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "hiscores/hifile.h"
#include "hiscores/hitable.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "state/game_state.h"
#include "shell/gameflow.h"
#include "tests/program_fixture.h"
#include "tests/services_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kScoreFile = "qelvant_sc.dat";
using Scores = std::vector<std::string>;
const Scores kTable = {" 500", " 400", " 300", " 200", " 100"};
const Scores kBlank = {" ", " ", " ", " ", " "};

// The reserved bytes of record k, with zero bytes and bytes that are not text among them.
std::string Reserved(int k) {
    std::string bytes = "rsv" + std::to_string(k) + std::string("\0\xff\x01\x7f\n\t\0\xfe", 8);
    bytes.resize(16, char(0x80 + k));
    return bytes;
}

// Five records of a score text padded to 8 bytes and the reserved bytes of the record,
// then `tail`.
std::string ScoreFile(const Scores& scores, const std::string& tail = "") {
    std::string bytes;
    for (int k = 1; k <= 5; ++k) {
        std::string score = scores[k - 1];
        score.resize(8, ' ');
        bytes += score + Reserved(k);
    }
    return bytes + tail;
}

// The text drawn in palette colour `color` in `cells` character cells from (x, y), read by
// comparing each cell with what the text service draws for the characters of `alphabet`
// (drawn below the panel, where nothing is read); trailing blanks dropped, '?' for a cell
// that matches none.
std::string ReadText(int x, int y, int cells, int scaleX, int scaleY, int color, const std::string& alphabet) {
    const int w = 8 * scaleX, h = 16 * scaleY, scratchY = 500;
    auto ink = [&](int x0, int y0) {
        std::vector<bool> mask;
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx) mask.push_back(Pixel(x0 + dx, y0 + dy) == PaletteColor(color));
        return mask;
    };
    std::vector<std::pair<char, std::vector<bool>>> glyphs;
    for (char c : " " + alphabet) {
        FillBox(0, scratchY, w - 1, scratchY + h - 1, 0);
        DrawText(0, scratchY, std::string(1, c), scaleX, scaleY, color);
        glyphs.emplace_back(c, ink(0, scratchY));
    }
    std::string text;
    for (int i = 0; i < cells; ++i) {
        auto mask = ink(x + i * w, y);
        char found = '?';
        for (const auto& [c, glyph] : glyphs)
            if (glyph == mask) found = c;
        text += found;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Rank row k of the panel as text: "1: 500".
std::string RankRow(int k) { return ReadText(170, 80 + 40 * k, 10, 2, 2, 14, "0123456789:-"); }

Scores RankRows() {
    Scores rows;
    for (int k = 1; k <= 5; ++k) rows.push_back(RankRow(k));
    return rows;
}

// What the panel shows for `scores`.
Scores RowsOf(const Scores& scores) {
    Scores rows;
    for (int k = 1; k <= 5; ++k) {
        std::string row = std::to_string(k) + ":" + scores[k - 1];
        rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    }
    return rows;
}

// Whether every pixel of `color` in the box has, one pixel right and down, its own colour
// or the black of its shadow, and there is some shadow.
bool Shadowed(int x1, int y1, int x2, int y2, int color) {
    bool shadow = false;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            if (Pixel(x, y) != PaletteColor(color) || Pixel(x + 1, y + 1) == PaletteColor(color)) continue;
            if (Pixel(x + 1, y + 1) != PaletteColor(0)) return false;
            shadow = true;
        }
    return shadow;
}

// Whether another open of the file could take its lock now.
bool Unlocked(const fs::path& path) {
    int fd = open(path.c_str(), O_RDWR);
    bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) close(fd);
    return free;
}

// Another program that holds the lock of a file until it lets go, or for 20 seconds at most,
// so that a game that waits for it for good is seen to fail rather than hang.
class ForeignLock {
public:
    explicit ForeignLock(const fs::path& path) {
        int ready[2], hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(hold[1]);
            int fd = open(path.c_str(), O_RDWR);
            char byte = 0;
            if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], &byte, 1) != 1) _exit(1);
            pollfd until{hold[0], POLLIN, 0};
            poll(&until, 1, 20000);
            _exit(0);
        }
        close(ready[1]);
        close(hold[0]);
        char byte;
        held = pid > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        letGo = hold[1];
    }
    ~ForeignLock() { release(); }
    void release() {
        if (pid <= 0) return;
        close(letGo);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    bool held = false;

private:
    pid_t pid = -1;
    int letGo = -1;
};

// What this process has read from files so far, in bytes.
long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

std::string ErrorBoxText(int error) {
    return "ｴﾗｰ " + std::to_string(error) + "が発生しました、[OK]ｸﾘｯｸすると終了します";
}

Scores TableScores() {
    Scores scores;
    for (const auto& entry : HiScoreTable) scores.push_back(entry.ScoreText);
    return scores;
}

// The table's routines called directly, on a canvas filled with palette colour 3.
class HiScoreTableTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseBareCanvas(host);
    }
    void start(const Scores& scores) {
        writeFile(kScoreFile, ScoreFile(scores, kTail));
        LoadHiScores();
        FillBox(0, 0, 666, 543, 3);
    }
    const std::string kTail = "after 119\n";
};

TEST_F(HiScoreTableTest, ThePanelIsDrawnAsLaidOut) {
    start(kTable);
    ShowHiScores();
    struct Spot {
        int x, y, color;
    };
    const Spot spots[] = {
        {100, 300, 8}, {617, 429, 8}, {51, 51, 8},                 // the grey face
        {618, 240, 0}, {300, 430, 0}, {618, 430, 0},               // the black outline, right and bottom
        {300, 50, 15}, {50, 240, 15}, {618, 50, 15}, {50, 430, 15}, // the white edges over it, top and left
        {49, 240, 3}, {619, 240, 3}, {300, 49, 3}, {300, 431, 3},  // nothing outside
    };
    for (const Spot& s : spots) EXPECT_EQ(Pixel(s.x, s.y), PaletteColor(s.color)) << s.x << "," << s.y;
    EXPECT_EQ(ReadText(240, 65, 8, 3, 2, 10, "HISCORE-"), "HI-SCORE");
    EXPECT_TRUE(Shadowed(240, 65, 431, 96, 10));
    EXPECT_EQ(RankRows(), RowsOf(kTable));
    EXPECT_TRUE(Shadowed(170, 120, 330, 311, 14));
}

TEST_F(HiScoreTableTest, AScoreEntersBelowTheFirstEntryItIsGreaterThan) {
    struct Case {
        Scores start;
        std::int32_t points;
        Scores after;  // empty: nothing entered
    };
    // Scores read from the file are 8 bytes long, entered ones have their natural length,
    // so a new 400 is told from the old one.
    const Case cases[] = {
        {kTable, 350, {" 500    ", " 400    ", " 350", " 300    ", " 200    "}},
        {kTable, 400, {" 500    ", " 400    ", " 400", " 300    ", " 200    "}},
        {kTable, 9000000, {" 9000000", " 500    ", " 400    ", " 300    ", " 200    "}},
        {kTable, 101, {" 500    ", " 400    ", " 300    ", " 200    ", " 101"}},
        {kTable, 100, {}},
        {kTable, 0, {}},
        {kBlank, 1, {" 1", "        ", "        ", "        ", "        "}},
        {kBlank, 0, {}},
        {{"-20", "-30", " ", " ", " "}, -25, {"-20     ", "-25", "-30     ", "        ", "        "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start[0] << "... with " << c.points);
        start(c.start);
        Scores before = TableScores();
        struct stat was, is;
        ASSERT_EQ(stat(kScoreFile, &was), 0);
        InsertScore(c.points);
        if (c.after.empty()) {
            EXPECT_EQ(TableScores(), before);
            ASSERT_EQ(stat(kScoreFile, &is), 0);
            EXPECT_EQ(is.st_ino, was.st_ino);  // not written
            EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(c.start, kTail));
            EXPECT_EQ(Pixel(100, 300), PaletteColor(3));  // nothing drawn
        } else {
            EXPECT_EQ(TableScores(), c.after);
            EXPECT_EQ(RankRows(), RowsOf(c.after));
            // Only the scores moved: every record keeps its reserved bytes, the tail stays.
            EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(c.after, kTail));
        }
    }
}

// On a full disk (a limit on file sizes below the score file's) the save fails.
TEST_F(HiScoreTableTest, TheTableIsDrawnBeforeTheFileIsWritten) {
    start(kTable);
    rlimit saved, full{60, RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &saved);
    full.rlim_max = saved.rlim_max;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int error = ErrorOf([] { InsertScore(350); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(error, 67);
    EXPECT_EQ(RankRow(3), "3: 350");
    EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(kTable, kTail));
    EXPECT_TRUE(Unlocked(dir / kScoreFile)) << "the failed save still holds the file";
}

// A change that fails half-way, in the change itself or in its save, leaves the file as it
// was and nothing open or locked: the error box that follows holds up no other game.
TEST_F(HiScoreTableTest, AFailedChangeLeavesTheFileAsItWasAndUnlocked) {
    start(kTable);
    EXPECT_EQ(ErrorOf([] {
                  ChangeHiScores([]() -> bool {
                      HiScoreTable[0].ScoreText = " 1";
                      RaiseError(6);
                  });
              }),
              6);
    EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(kTable, kTail));
    EXPECT_TRUE(Unlocked(dir / kScoreFile));
    EraseHiScores();
    EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(kBlank, kTail));
}

// Another game running at the same time changes the file between this game's start-up and
// its change of the table: the change goes into the table as the file holds it then.
TEST_F(HiScoreTableTest, AChangeGoesIntoTheTableAsTheFileHoldsItNow) {
    struct Case {
        const char* what;
        Scores otherGame;       // what the other game left in the file
        std::int32_t points;    // 0: this game erases the table
        Scores after;
    };
    const Case cases[] = {
        {"the other erased it", kBlank, 350, {" 350", "        ", "        ", "        ", "        "}},
        {"the other erased it, and this game's points are below the table it read", kBlank, 50,
         {" 50", "        ", "        ", "        ", "        "}},
        {"the other entered a top score", {" 900", " 500", " 400", " 300", " 200"}, 450,
         {" 900    ", " 500    ", " 450", " 400    ", " 300    "}},
        {"the other's scores now beat this one", {" 900", " 800", " 700", " 600", " 550"}, 450,
         {" 900    ", " 800    ", " 700    ", " 600    ", " 550    "}},
        {"the other entered one, this game erases", {" 900", " 500", " 400", " 300", " 200"}, 0, kBlank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kTable);
        writeFile(kScoreFile, ScoreFile(c.otherGame, kTail));
        if (c.points) InsertScore(c.points);
        else EraseHiScores();
        EXPECT_EQ(TableScores(), c.after);
        EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(c.after, kTail));
    }
}

// The file removed or cut short since start-up: the ranks it no longer holds come from the
// table in memory, all five are written, and the change goes in as usual.
TEST_F(HiScoreTableTest, ASaveAfterTheFileWasRemovedOrCutShortWritesAllFiveRanks) {
    const Scores other = {" 900", " 800", " 700", " 600", " 550"};
    const Scores kept = {" 500    ", " 400    ", " 300    ", " 200    ", " 100    "};
    struct Case {
        const char* what;
        std::string leftInFile;  // none: removed
        std::int32_t points;     // 0: an erase
        Scores after;
    };
    const Case cases[] = {
        {"removed, then erased", "-", 0, kBlank},
        {"removed, then points that do not enter", "-", 50, kept},
        {"emptied, then 350", "", 350, {" 500    ", " 400    ", " 350", " 300    ", " 200    "}},
        {"cut to 60 bytes by another game, then 850", ScoreFile(other).substr(0, 60), 850,
         {" 900    ", " 850", " 800    ", " 300    ", " 200    "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kTable);
        if (c.leftInFile == "-") removeFile(kScoreFile);
        else writeFile(kScoreFile, c.leftInFile);
        EXPECT_EQ(ErrorOf([&c] { c.points ? InsertScore(c.points) : EraseHiScores(); }), 0);
        EXPECT_EQ(TableScores(), c.after);
        EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(c.after));
    }
    // Where the name is a link to a file no longer there, nothing is made at the far end.
    start(kTable);
    removeFile(kScoreFile);
    fs::create_directory(dir / "gone");
    fs::create_symlink("gone/qelvant_sc.dat", dir / kScoreFile);
    EXPECT_EQ(ErrorOf([] { EraseHiScores(); }), 75);
    EXPECT_TRUE(fs::is_empty(dir / "gone"));
}

using HiScoreProgramTest = ProgramTest;

// Another game changes the file while this one is idle; the show command draws what the
// file holds then, and a file that can no longer be read ends the program as at start-up.
TEST_F(HiScoreProgramTest, TheShowCommandShowsTheFileAsItIsNow) {
    const Scores other = {" 900", " 800", " 700", " 600", " 550"};
    struct Case {
        const char* what;
        std::string changedTo;
        int error;
    };
    const Case cases[] = {
        {"another game entered scores", ScoreFile(other, "tail"), 0},
        {"cut short", ScoreFile(other).substr(0, 100), 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(kScoreFile, ScoreFile(kTable, "tail"));
        host = HeadlessHost{};
        HeadlessHost::Input idle{};  // a move that comes when the game is idle
        idle.at = 100000;
        host.schedule(idle);
        host.whenIdle = [this, &c, changed = false](HeadlessHost& h) mutable {
            if (std::exchange(changed, true)) return;
            writeFile(kScoreFile, c.changedTo);
            h.choose("HI1");
        };
        int status = run();
        if (c.error) {
            EXPECT_EQ(status, 1);
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, ErrorBoxText(c.error));
            EXPECT_NE(Pixel(100, 300), PaletteColor(8));  // no panel
        } else {
            EXPECT_EQ(status, HeadlessHost::kScriptEnded);
            EXPECT_EQ(RankRows(), RowsOf(other));
            EXPECT_EQ(fileBytes(kScoreFile), c.changedTo);
        }
    }
}

// Another program holds the score file's lock at start-up: the game waits about 5 seconds
// for it with the window alive, so a close ends it meanwhile, then reads the table without it.
TEST_F(HiScoreProgramTest, AtStartUpAForeignLockIsWaitedForAboutFiveSecondsThenTheFileIsRead) {
    const std::string file = ScoreFile(kTable, "tail");
    writeFile(kScoreFile, file);
    {
        ForeignLock lock(dir / kScoreFile);
        ASSERT_TRUE(lock.held);
        host.choose("HI1");
        EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_EQ(RankRows(), RowsOf(kTable));
        // Waited for at start-up and again for the show.
        EXPECT_GE(host.now, 10000000);
        EXPECT_LT(host.now, 10500000);
    }
    ForeignLock lock(dir / kScoreFile);
    host = HeadlessHost{};
    host.closeWindow(1000);
    EXPECT_EQ(run(), 0);
    EXPECT_LT(host.now, 1100000);
    EXPECT_EQ(Pixel(100, 300), PaletteColor(0));  // ended in the wait, before the game screen
    EXPECT_EQ(fileBytes(kScoreFile), file);
}

// A give-up with points that enter while another program holds the lock: the game waits
// about 5 seconds with the window alive, saves once the other lets go, and otherwise ends
// with the error box; a close or Ctrl+Q during the wait ends it without a save.
TEST_F(HiScoreProgramTest, ASaveWaitsForAForeignLockAboutFiveSeconds) {
    const std::string file = ScoreFile(kTable, "tail");
    const std::int64_t givenUp = 5060000;  // the release on the Give Up button
    struct Case {
        const char* what;
        std::int64_t letGoAfter;  // of the wait; -1 never
        bool quit;
        int status, error;
        bool entered;
    };
    const Case cases[] = {
        {"the other keeps it", -1, false, 1, 75, false},
        {"the other lets go after 2 s", 2000000, false, HeadlessHost::kScriptEnded, 0, true},
        {"Ctrl+Q during the wait", -1, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(kScoreFile, file);
        host = HeadlessHost{};
        std::optional<ForeignLock> lock;
        host.onBlock = [&](const char*) {
            if (Round == 0) return;
            Points = 350;
            if (!lock) lock.emplace(dir / kScoreFile);
        };
        host.whenIdle = [&](HeadlessHost& h) {
            if (lock && c.letGoAfter >= 0 && h.now > givenUp + c.letGoAfter) lock->release();
        };
        host.choose("PLAY1");
        host.click(50, 518, 5000);
        if (c.quit) host.pressShortcut("CLOSE0", 1000);
        EXPECT_EQ(run(), c.status);
        ASSERT_TRUE(lock && lock->held);
        EXPECT_EQ(fileBytes(kScoreFile), c.entered ? ScoreFile({" 500", " 400", " 350", " 300", " 200"}, "tail") : file);
        if (c.error) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, ErrorBoxText(c.error));
            EXPECT_GE(host.boxes[0].at - givenUp, 5000000);
            EXPECT_LT(host.boxes[0].at - givenUp, 5500000);
        } else {
            EXPECT_TRUE(host.boxes.empty());
            EXPECT_LT(host.now, givenUp + 5000000);
        }
    }
}

// The error box of a save that failed is shown with the file closed and unlocked, so it
// holds up no other game while it waits for the player.
TEST_F(HiScoreProgramTest, TheErrorBoxOfAFailedSaveHoldsNoLock) {
    const std::string file = ScoreFile(kTable, "tail");
    writeFile(kScoreFile, file);
    bool unlockedAtBox = false;
    host.onBlock = [&](const char* why) {
        if (std::string(why) == "box") unlockedAtBox = Unlocked(dir / kScoreFile);
    };
    host.choose("HI2");
    rlimit saved, full{60, RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &saved);
    full.rlim_max = saved.rlim_max;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int status = run();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, ErrorBoxText(67));
    EXPECT_TRUE(unlockedAtBox);
    EXPECT_EQ(fileBytes(kScoreFile), file);
}

// A score file of 3 GiB whose table is valid and the rest a hole: the game reads and writes
// its 120 bytes alone, and the hole stays a hole.
TEST_F(HiScoreProgramTest, AHugeSparseScoreFileIsReadAndWrittenOnlyInItsTable) {
    const long long length = 3LL << 30;
    const fs::path path = dir / kScoreFile;
    writeFile(kScoreFile, ScoreFile(kTable));
    fs::resize_file(path, std::uintmax_t(length));
    int fd = open(path.c_str(), O_RDWR);
    ASSERT_EQ(pwrite(fd, "end", 3, off_t(length - 3)), 3);
    struct stat was, is;
    ASSERT_EQ(fstat(fd, &was), 0);
    host.choose("HI2");
    long long before = BytesRead();
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_LT(BytesRead() - before, 64LL << 20);  // the pictures and sounds, and the table
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(RankRows(), RowsOf(kBlank));
    std::string table(120, '\0'), end(3, '\0');
    ASSERT_EQ(pread(fd, table.data(), 120, 0), 120);
    ASSERT_EQ(pread(fd, end.data(), 3, off_t(length - 3)), 3);
    ASSERT_EQ(fstat(fd, &is), 0);
    close(fd);
    EXPECT_EQ(table, ScoreFile(kBlank));
    EXPECT_EQ(end, "end");
    EXPECT_EQ(is.st_ino, was.st_ino);
    EXPECT_EQ(is.st_size, length);
    EXPECT_LE(is.st_blocks, was.st_blocks);
}

TEST_F(HiScoreProgramTest, StartUpLoadsTheFileAndTheShowCommandDrawsIt) {
    const Scores scores = {" 512", " 9000000", " ", "-3", " 7"};
    std::string file = ScoreFile(scores, "0123456789");
    writeFile(kScoreFile, file);
    host.choose("HI1");
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(HiScoreTable[0].ScoreText, " 512    ");
    EXPECT_EQ(TextToNumber(HiScoreTable[0].ScoreText), 512);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(HiScoreTable[k - 1].ReservedText, Reserved(k));
    EXPECT_EQ(RankRows(), RowsOf(scores));
    EXPECT_EQ(fileBytes(kScoreFile), file);  // showing writes nothing
}

TEST_F(HiScoreProgramTest, TheEraseCommandBlanksEveryScoreWithoutAQuestionThenShowsTheTable) {
    writeFile(kScoreFile, ScoreFile(kTable, "tail"));
    host.choose("HI2");
    EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(kBlank, "tail"));
    EXPECT_EQ(RankRows(), RowsOf(kBlank));
}

TEST_F(HiScoreProgramTest, AStartWithoutAUsableScoreFileEndsInTheErrorTrap) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int error;
        std::optional<std::string> after;  // the file's bytes afterwards; none for a directory
    };
    const std::string shortFile = ScoreFile(kTable).substr(0, 100);
    const Case cases[] = {
        {"missing", [this] { removeFile(kScoreFile); }, 54, ""},
        {"left empty by the start before", [] {}, 54, ""},
        {"100 bytes", [&] { writeFile(kScoreFile, shortFile); }, 54, shortFile},
        {"a directory", [this] { removeFile(kScoreFile); fs::create_directory(dir / kScoreFile); }, 75, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        host.choose("HI2");  // never reached
        EXPECT_EQ(run(), 1);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().title, "error");
        EXPECT_EQ(host.boxes.back().text, "ｴﾗｰ " + std::to_string(c.error) + "が発生しました、[OK]ｸﾘｯｸすると終了します");
        if (c.after) EXPECT_EQ(fileBytes(kScoreFile), *c.after);
        else EXPECT_TRUE(fs::is_directory(dir / kScoreFile));
    }
}

TEST_F(HiScoreProgramTest, OnlyAGameThatIsGivenUpOffersItsPoints) {
    struct Case {
        const char* what;
        const char* play;    // the menu item that starts the game
        std::int32_t earned; // points the game holds while it runs
        bool givenUp;        // otherwise its time runs out
        Scores start, after; // after empty: nothing entered
    };
    const Case cases[] = {
        {"350 given up", "PLAY1", 350, true, kTable, {" 500    ", " 400    ", " 350", " 300    ", " 200    "}},
        {"100 given up", "PLAY1", 100, true, kTable, {}},
        {"400 given up", "PLAY1", 400, true, kTable, {" 500    ", " 400    ", " 400", " 300    ", " 200    "}},
        {"5000 out of time", "PLAY1", 5000, false, kTable, {}},
        {"round 1 given up", "PLAY1", 0, true, kBlank, {}},
        {"easy game given up", "PLAY2", 0, true, kBlank, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = ScoreFile(c.start, "tail");
        writeFile(kScoreFile, file);
        host = HeadlessHost{};
        // A script cannot clear rounds quickly, so the points are handed to the game while
        // it waits for picks.
        if (c.earned) host.onBlock = [&c](const char*) { if (Round > 0) Points = c.earned; };
        host.choose(c.play);
        if (c.givenUp) host.click(50, 518, 5000);  // the Give Up button
        EXPECT_EQ(run(), HeadlessHost::kScriptEnded);
        bool gameOver = std::any_of(host.sounds.begin(), host.sounds.end(),
                                    [](const HeadlessHost::Sound& s) { return s.name == "OVER.WAV"; });
        EXPECT_EQ(gameOver, !c.givenUp);  // the game ended the way the case means
        if (c.after.empty()) {
            EXPECT_EQ(fileBytes(kScoreFile), file);
        } else {
            EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(c.after, "tail"));
            EXPECT_EQ(RankRows(), RowsOf(c.after));
        }
        EXPECT_TRUE(host.boxes.empty());
    }
}

// Starts the saver, waits for its first save, kills it after `delayUs`; its exit status.
int KillSaverAfter(int delayUs) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(KILL_SAVER_PATH), nullptr};
    pid_t pid;
    int spawned = posix_spawn(&pid, KILL_SAVER_PATH, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char byte;
    bool started = spawned == 0 && read(out[0], &byte, 1) == 1;
    close(out[0]);
    if (spawned != 0) return -1;
    if (started) usleep(useconds_t(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Games running at the same time each change the table as the file holds it, one after
// the other: no change is lost, whether the save replaces the file or writes it in place.
TEST_F(HiScoreProgramTest, ChangesOfGamesRunningAtOnceAreNeverLost) {
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced");
        const std::string tail = inPlace ? "tail" : "";
        writeFile(kScoreFile, ScoreFile(kBlank, tail));
        if (inPlace) fs::create_hard_link(dir / kScoreFile, dir / "second-link.dat");
        const int games = 3, changes = 150;
        std::vector<pid_t> pids;
        std::string count = std::to_string(changes);
        for (int g = 0; g < games; ++g) {
            char* argv[] = {const_cast<char*>(KILL_SAVER_PATH), const_cast<char*>("add"), count.data(), nullptr};
            pid_t pid;
            ASSERT_EQ(posix_spawn(&pid, KILL_SAVER_PATH, nullptr, nullptr, argv, environ), 0);
            pids.push_back(pid);
        }
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        Scores expected = kBlank;
        expected[0] = NumberToText(games * changes);
        EXPECT_EQ(fileBytes(kScoreFile), ScoreFile(expected, tail));
        fs::remove(dir / "second-link.dat");
    }
}

// A file of the table alone is replaced by a new one, a longer one is written in place.
TEST_F(HiScoreProgramTest, KilledInTheMiddleOfSavesTheFileHoldsOneWholeTable) {
    const std::string leftover = ".qelvant_sc.dat.saving";
    auto others = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename() != kScoreFile && entry.path().extension() != ".BMP" &&
                entry.path().extension() != ".WAV")
                names.push_back(entry.path().filename().string());
        return names;
    };
    std::mt19937 random(5);
    for (std::string tail : {"tail kept\n", ""}) {
        SCOPED_TRACE(tail.empty() ? "replaced" : "in place");
        const std::string tables[2] = {ScoreFile({" 500", " 400", " 300", " 200", " 100"}, tail),
                                       ScoreFile({" 9000000", " 80000", " 7000", " 600", " 50"}, tail)};
        writeFile(kScoreFile, ScoreFile(kBlank, tail));
        int found[2] = {0, 0};
        for (int i = 0; i < 100; ++i) {
            int status = KillSaverAfter(int(random() % 4000));
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver ended by itself: " << status;
            std::string bytes = fileBytes(kScoreFile);
            ASSERT_TRUE(bytes == tables[0] || bytes == tables[1]) << "after kill " << i;
            ++found[bytes == tables[1]];
            // A kill between naming the new file and its rename leaves it; the next save
            // removes it, so at most that one is ever there.
            auto names = others();
            ASSERT_TRUE(names.empty() || names == std::vector<std::string>{leftover}) << "after kill " << i;
        }
        // Kills came both after the first table and after the second: saves were under way.
        EXPECT_GT(found[0], 0);
        EXPECT_GT(found[1], 0);
    }
    UseBareCanvas(host);
    ChangeHiScores([] { return true; });
    EXPECT_TRUE(others().empty());
}

}  // namespace
