// Fuzz target: a score file of the input's bytes loaded, shown and saved as the game does.
// A file that loads keeps every byte through a save, and an erase changes only the score
// fields.
#include <cstdlib>
#include <string>

#include "hiscores/hifile.h"
#include "hiscores/hitable.h"
#include "services/program.h"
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
        ChangeHiScores([] {});
        if (ReadWorkingFile("qelvant_sc.dat") != file) std::abort();
        EraseHiScores();
        std::string erased = file;
        for (int k = 0; k < 5; ++k) erased.replace(std::size_t(k) * 24, 8, 8, ' ');
        if (ReadWorkingFile("qelvant_sc.dat") != erased) std::abort();
        InsertScore(std::int32_t(size));
        ShowHiScores();
    } catch (const RuntimeError&) {
        std::abort();
    }
    return 0;
}
