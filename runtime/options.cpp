// SPDX-License-Identifier: GPL-3.0-or-later
// The player's options.
#include "options.h"

#include "program.h"

namespace {

constexpr bool kDefaults[kOptionCount] = {true, false};  // Sound, ClearPickMark
bool optionOn[kOptionCount];

}  // namespace

void LoadOptions() {
    for (int i = 0; i < kOptionCount; ++i) {
        auto option = Option(i);
        optionOn[i] = TheHost().keptOption(option, kDefaults[i]);
        TheHost().useOption(option, optionOn[i]);
    }
}

bool OptionOn(Option option) { return optionOn[int(option)]; }

void SetOption(Option option, bool on) {
    optionOn[int(option)] = on;
    TheHost().useOption(option, on);
}

void ResetOptions() {
    for (int i = 0; i < kOptionCount; ++i) optionOn[i] = kDefaults[i];
}
