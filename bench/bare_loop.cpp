// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for anything that wakes every 10 ms: a loop that only sleeps, until it is killed.
#include <chrono>
#include <thread>

int main() {
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
