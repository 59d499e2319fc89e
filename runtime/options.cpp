// SPDX-License-Identifier: GPL-3.0-or-later
// The player's options.
#include "options.h"

#include "program.h"
#include "service_state.h"

namespace {

// Indexed by an Option's number, so the order must follow that enumeration: swapped values would
// start Sound off and ClearPickMark on.
constexpr bool kDefaults[kOptionCount] = {true, false};  // Sound, ClearPickMark

struct OptionValues {
    bool on[kOptionCount] = {kDefaults[0], kDefaults[1]};
};
ServiceState<OptionValues> options;

}  // namespace

void LoadOptions() {
    for (int i = 0; i < kOptionCount; ++i) {
        auto option = Option(i);
        // Replaces the starting default, which OptionOn would return before this call.
        options.on[i] = TheHost().keptOption(option, kDefaults[i]);
        TheHost().useOption(option, options.on[i]);
    }
}

bool OptionOn(Option option) { return options.on[int(option)]; }

void SetOption(Option option, bool on) {
    // OptionOn reads this copy and never asks the host, so both must be set together.
    options.on[int(option)] = on;
    TheHost().useOption(option, on);
}
