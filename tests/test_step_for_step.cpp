// SPDX-License-Identifier: GPL-3.0-or-later
// One whole session on the headless host's virtual clock, kept as a trace of everything the
// player sees and the program leaves behind: each showing of the canvas and of the board
// cursor, each sound, box and menu state, at its virtual time, and the files at the end. The
// trace is compared with the one kept in tests/golden, so that a change to how the program
// waits shows itself by the first moment it differs. ZELMORA_WRITE_GOLDEN=1 writes the file
// anew instead (only for a change that is meant to alter what the player sees).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "presentation/tiles.h"
#include "state/game_state.h"
#include "tests/program_fixture.h"

namespace {

constexpr int kGiveUpX = 57, kGiveUpY = 518;  // the middle of the Give Up button

std::uint64_t Fnv(const void* data, std::size_t bytes, std::uint64_t h = 14695981039346656037ull) {
    for (std::size_t i = 0; i < bytes; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    return h;
}

int Column(int cell) { return (cell - 1) % kColumns; }
int Row(int cell) { return (cell - 1) / kColumns; }
int MiddleX(int cell) { return CellX(Column(cell)) + 18; }
int MiddleY(int cell) { return CellY(Row(cell)) + 22; }

// The first tile on the board and the next one of its kind; 0 when the board is empty.
std::pair<int, int> NextPair() {
    int first = 1;
    while (first <= kCells && BoardKind[first] == 0) ++first;
    int second = first + 1;
    while (second <= kCells && BoardKind[second] != BoardKind[first]) ++second;
    return second > kCells ? std::pair{0, 0} : std::pair{first, second};
}

// Arrow keys from the cursor's cell `from` to `to`, then the pick key, `gapMs` apart; the
// first arrow only shows the cursor when it is hidden (`shown` false).
void KeysTo(HeadlessHost& h, bool shown, int from, int to, int firstMs, int gapMs) {
    h.pressKey(Key::Left, firstMs);
    if (shown && Column(from) > 0) h.pressKey(Key::Right, gapMs);  // undo the Left
    for (int c = Column(from); c < Column(to); ++c) h.pressKey(Key::Right, gapMs);
    for (int r = Row(from); r < Row(to); ++r) h.pressKey(Key::Down, gapMs);
    h.pressKey(Key::Pick, gapMs);
}

class StepForStep : public ProgramTest {
protected:
    std::ostringstream trace;

    void note(const std::string& line) { trace << line << '\n'; }

    std::string files() const {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        std::ostringstream out;
        for (const auto& name : names) {
            std::string bytes = fileBytes(name.string());
            out << "file " << name.string() << ' ' << bytes.size() << ' ' << std::hex << Fnv(bytes.data(), bytes.size())
                << std::dec << '\n';
        }
        return out.str();
    }
};

// The session: a normal game whose first round has a miss by two quick taps, a pick by a
// held click and one by keys, a look away and two pauses, then is cleared by a scripted
// player; the second round waits and is given up by its button. Then an easy game played
// from the keyboard and given up by its key, the About box, and a normal game left alone
// until its clock runs out.
TEST_F(StepForStep, SessionMatchesItsTrace) {
    host.onShow = [this](const char* what) {
        std::ostringstream line;
        line << what << ' ' << host.now;
        if (std::string(what) == "canvas")
            line << ' ' << std::hex << Fnv(host.screen.data(), host.screen.size() * sizeof host.screen[0]) << std::dec;
        else
            line << ' ' << host.cursor.x1 << ',' << host.cursor.y1 << ',' << host.cursor.x2 << ',' << host.cursor.y2;
        note(line.str());
    };
    host.choose("PLAY1");
    int stage = 0;
    host.whenIdle = [&stage](HeadlessHost& h) {
        auto [a, b] = NextPair();
        switch (stage) {
        case 0: {  // a miss by two taps quicker than a pass
            if (Round != 1) return;
            int other = 2;
            while (BoardKind[other] == BoardKind[1]) ++other;
            h.click(MiddleX(1), MiddleY(1), 313, 1);
            h.click(MiddleX(other), MiddleY(other), 207, 2);
            break;
        }
        case 1:  // a pick held for 1.5 s, and its match by keys
            h.click(MiddleX(a), MiddleY(a), 251, 1500);
            KeysTo(h, false, CellNumber(CursorCol, CursorRow), b, 613, 37);
            break;
        case 2:  // a look away, resumed by P; then P, resumed by a click on the felt
            h.minimize(333);
            h.pressKey(Key::Hold, 707);
            h.pressKey(Key::Hold, 419);
            h.click(300, 300, 523, 31);
            break;
        case 3:
            if (Round == 1) {
                h.click(MiddleX(a), MiddleY(a), 203, 1);
                h.click(MiddleX(b), MiddleY(b), 211, 3);
                return;
            }
            h.click(kGiveUpX, kGiveUpY, 3517);
            break;
        case 4:
            if (Round != 0) return;
            h.choose("PLAY2", 509);
            break;
        case 5:  // the easy game: a pair by keys, then Ctrl+G
            if (Round != 1) return;
            KeysTo(h, false, CellNumber(CursorCol, CursorRow), a, 401, 43);
            KeysTo(h, true, a, b, 557, 41);
            h.pressKey(Key::GiveUp, 1201);
            break;
        case 6:
            if (Round != 0) return;
            h.choose("VER", 307);
            h.choose("PLAY1", 311);
            h.moveTo(5, 5, 400 * 1000);  // long after the clock has run out
            break;
        default: return;
        }
        ++stage;
    };
    int status = run();
    EXPECT_EQ(stage, 7);
    for (const auto& s : host.sounds) note("sound " + std::to_string(s.at) + ' ' + s.name + ' ' + std::to_string(s.length));
    for (const auto& b : host.boxes)
        note("box " + std::to_string(b.at) + ' ' + b.title + " | " + b.text + ' ' + std::to_string(b.buttons) + ' ' +
             std::to_string(b.icon));
    for (const auto& [popup, enabled] : host.menuLog) note("menu " + popup + (enabled ? " on" : " off"));
    trace << files();
    note("end " + std::to_string(status) + ' ' + std::to_string(host.now));

    std::filesystem::path golden = std::filesystem::path(ZELMORA_GOLDEN_DIR) / "session.trace";
    if (std::getenv("ZELMORA_WRITE_GOLDEN")) {
        std::ofstream(golden) << trace.str();
        return;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << golden << " is missing";
    std::istringstream got(trace.str());
    std::string want, line;
    for (int n = 1; std::getline(in, want); ++n) {
        ASSERT_TRUE(std::getline(got, line)) << "the trace ends before line " << n << ": " << want;
        ASSERT_EQ(line, want) << "line " << n;
    }
    EXPECT_FALSE(std::getline(got, line)) << "the trace goes on: " << line;
}

}  // namespace
