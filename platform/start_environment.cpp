// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_environment.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kBaseFolders[] = {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                        "XDG_STATE_HOME"};
constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";

// A whole number or decimal fraction above 0, as a scale is: Qt would take 0, -3 or "nan" as
// given and show no window, or one a pixel wide.
bool PositiveNumber(const char* text) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value) && value > 0;
}

}  // namespace

void MendStartEnvironment() {
    for (const char* name : kBaseFolders) {
        const char* value = std::getenv(name);
        if (value && value[0] != '/') unsetenv(name);
    }
    const char* scale = std::getenv(kScaleFactor);
    if (scale && *scale && !PositiveNumber(scale)) {
        std::fprintf(stderr, "zelmora: %s=%s is not a positive number; it is ignored\n", kScaleFactor, scale);
        unsetenv(kScaleFactor);
    }
}

void KeepOneHeap() { mallopt(M_ARENA_MAX, 1); }
