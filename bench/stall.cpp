// SPDX-License-Identifier: GPL-3.0-or-later
// Load on one core: keeps it busy for 25 ms twice a second, until killed. bench/run starts it
// on the game's core at a real-time priority, so that each burst stalls the game.
#include <chrono>
#include <thread>

int main() {
    using Clock = std::chrono::steady_clock;
    for (auto next = Clock::now();; next += std::chrono::milliseconds(500)) {
        std::this_thread::sleep_until(next);
        for (auto end = Clock::now() + std::chrono::milliseconds(25); Clock::now() < end;) {
        }
    }
}
