// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a sound file played to its end, as the game plays "OTO1.WAV". Nothing fails visibly; a play lasts as long as the sound it decoded, and
// at most 5 seconds.
#include <cstdlib>

#include "runtime/media.h"
#include "runtime/program.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetForInput();
    InputFile file(data, size);
    try {
        PlaySound(file.name());
    } catch (const ProgramEnd&) {
        return 0;  // the headless host's time limit: a sound of hours
    }
    const HeadlessHost& host = FuzzHost();
    if (host.sounds.size() > 1 || host.now != (host.sounds.empty() ? 0 : host.sounds[0].length)) std::abort();
    if (host.now > 5000000) std::abort();  // no sound plays longer than 5 seconds
    return 0;
}
