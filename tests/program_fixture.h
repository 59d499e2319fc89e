// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the whole program on the headless host in a fresh working directory that holds
// the game's data files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless_host.h"

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs start-up and the command loop until the program ends; returns its status.
    int run();
    // Starts a game with the menu item `item`; `move` is called whenever the game has run
    // out of scripted input, with the count of earlier calls, and may script more.
    void play(const char* item, std::function<void(HeadlessHost&, int)> move);

    // The working directory's file `name`, as bytes.
    std::string fileBytes(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    void removeFile(const std::string& name) const;

    HeadlessHost host;
    std::filesystem::path dir;

    // Each pause, sound and box of the program, with the game values at that moment.
    struct Stop {
        std::string why;  // "pause", "sound", "box"
        std::int64_t at;
        int round, timeLeft, tickCount, pairs;
        std::int32_t points;
        int clock() const { return timeLeft * 101 - tickCount; }  // 101 steps per unit
    };
    std::vector<Stop> stops;
    std::function<void(const char* why)> watch;  // also called at each stop, after it is kept

private:
    std::filesystem::path previous;
};

// The canvas pixel as 0xRRGGBB.
std::uint32_t Pixel(int x, int y);
// The whole canvas, 0xRRGGBB pixels row by row, as it is now.
using Canvas = std::vector<std::uint32_t>;
Canvas CanvasNow();
