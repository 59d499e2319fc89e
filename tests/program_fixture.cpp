// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture for whole-program tests.
#include "tests/program_fixture.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

#include "runtime/canvas.h"
#include "state/game_state.h"
#include "shell/gameflow.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

void ProgramTest::SetUp() {
    previous = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zelmora-test-XXXXXX").string();
    // mkdtemp fills in the X's of the pattern in place, so the folder's real name can be taken
    // from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // Tests work on copies, so a score file they rewrite or remove leaves the assets as they were.
    for (const auto& entry : fs::directory_iterator(ZELMORA_ASSETS_DIR))
        if (entry.is_regular_file() && entry.path().extension() != ".md")
            fs::copy_file(entry.path(), dir / entry.path().filename());
    fs::current_path(dir);
    host.onBlock = [this](const char* why) {
        // The stop is kept before the watcher runs, so a watcher finds the current one at
        // stops.back().
        stops.push_back({why, host.now, Round, TimeLeft, TickCount, PairsCleared, Points});
        if (watch) watch(why);
    };
}

void ProgramTest::TearDown() {
    // Steps out of the folder before it is deleted, and leaves the next test a working directory
    // that exists.
    fs::current_path(previous);
    fs::remove_all(dir);
}

int ProgramTest::run() { return RunProgram(host); }

void ProgramTest::play(const char* item, std::function<void(HeadlessHost&, int)> move) {
    host.choose(item);
    // Round is 0 outside a game, so idle calls then neither reach the move nor advance its count,
    // which starts at 0.
    host.whenIdle = [move, calls = 0](HeadlessHost& h) mutable {
        if (Round != 0) move(h, calls++);
    };
}

// A missing file reads as an empty string.
std::string ProgramTest::fileBytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ProgramTest::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

void ProgramTest::removeFile(const std::string& name) const { fs::remove(dir / name); }

std::uint32_t Pixel(int x, int y) { return CanvasPixel(x, y); }

Canvas CanvasNow() { return Canvas(CanvasPixels(), CanvasPixels() + CanvasWidth() * CanvasHeight()); }
