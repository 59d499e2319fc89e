// SPDX-License-Identifier: GPL-3.0-or-later
// A bare canvas on the headless host, for tests of the services alone.
#pragma once

#include <gtest/gtest.h>

#include "tests/bare_canvas.h"

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { UseBareCanvas(host); }
    HeadlessHost host;
};

// The number of the runtime error that `body` raises, or 0.
template <typename F>
int ErrorOf(F body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        return e.number;
    }
    return 0;
}
