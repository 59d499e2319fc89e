// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a score file of the input's bytes loaded, shown and saved as the game does.
// A file that loads keeps every byte through a save, an erase changes only the score
// fields, and a file cut short since it was read gets its table back whole.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "hiscores/hifile.h"
#include "hiscores/hitable.h"
#include "runtime/program.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetForInput();
    const std::string file(reinterpret_cast<const char*>(data), size);
    WriteWorkingFile("qelvant_sc.dat", data, size);
    try {
        LoadHiScores();
    } catch (const RuntimeError& e) {
        if (size >= 120 || e.number != 54) std::abort();  // only a short file fails
        return 0;
    }
    try {
        ShowHiScores();
        ChangeHiScores([] { return true; });
        if (ReadWorkingFile("qelvant_sc.dat") != file) std::abort();
        EraseHiScores();
        std::string erased = file;
        for (int k = 0; k < 5; ++k) erased.replace(std::size_t(k) * 24, 8, 8, ' ');
        if (ReadWorkingFile("qelvant_sc.dat") != erased) std::abort();
        InsertScore(std::int32_t(size));
        // Cut short since it was read: the ranks the file lacks come back from the table.
        std::string table = ReadWorkingFile("qelvant_sc.dat").substr(0, 120);
        if (truncate("qelvant_sc.dat", off_t(size % 121)) != 0) std::abort();
        ChangeHiScores([] { return false; });
        if (ReadWorkingFile("qelvant_sc.dat") != table) std::abort();
        ShowHiScores();
    } catch (const RuntimeError&) {
        std::abort();
    }
    return 0;
}
