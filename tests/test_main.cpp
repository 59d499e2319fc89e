// SPDX-License-Identifier: GPL-3.0-or-later
// Test runner: the tests run inside an application without a screen, for the canvas font,
// with the program's original texts unless a test chooses a language itself.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless_host.h"
#include "runtime/translate.h"

int main(int argc, char** argv) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) setenv(name, "C", 1);
    UseCatalogueFolder(ZELMORA_TRANSLATIONS_DIR);
    return RunWithoutScreen(argc, argv, [](int argc, char** argv) {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
