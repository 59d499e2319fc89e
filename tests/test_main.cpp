// Test runner: the tests run inside an application without a screen, for the canvas font.
#include <gtest/gtest.h>

#include "services/headless_host.h"

int main(int argc, char** argv) {
    return RunWithoutScreen(argc, argv, [](int argc, char** argv) {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
