// SPDX-License-Identifier: GPL-3.0-or-later
// The list of every service's values, filled as the program's static objects are made.
#include "service_state.h"

#include <vector>

namespace {

// Made at its first use, which may come before this file's own static objects are made.
std::vector<ResettableState*>& Listed() {
    static std::vector<ResettableState*> listed;
    return listed;
}

}  // namespace

ResettableState::ResettableState() { Listed().push_back(this); }

void ResetServices() {
    for (ResettableState* state : Listed()) state->reset();
}
