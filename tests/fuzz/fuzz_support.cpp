// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' scratch folder, host and input files.
#include "tests/fuzz/fuzz_support.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/program.h"
#include "tests/bare_canvas.h"

namespace {

HeadlessHost* host;

}  // namespace

// libFuzzer calls it once before the first input, in every target.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    std::string folder = (std::filesystem::temp_directory_path() / "zelmora-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
    // The folder goes with the process; nothing in it is worth keeping.
    static struct Remove {
        std::string folder;
        ~Remove() { std::filesystem::remove_all(folder); }
    } remove{folder};
    host = new HeadlessHost;
    UseHost(*host);
    return 0;
}

HeadlessHost& FuzzHost() { return *host; }

void ResetForInput() {
    *host = HeadlessHost{};
    UseBareCanvas(*host);
}

InputFile::InputFile(const std::uint8_t* data, std::size_t size) : fd(memfd_create("input", MFD_CLOEXEC)) {
    if (fd < 0 || write(fd, data, size) != ssize_t(size)) std::abort();
    path = "/proc/self/fd/" + std::to_string(fd);
}

InputFile::~InputFile() { close(fd); }

void WriteWorkingFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream(name, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

std::string ReadWorkingFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
