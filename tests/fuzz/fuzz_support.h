// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch working folder, the headless host with a canvas,
// and fuzz input handed to the services as a file by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless_host.h"

// Every target's LLVMFuzzerInitialize (in fuzz_support.cpp) makes an offscreen Qt
// application (for the text font), a scratch working folder of our own, and puts the
// headless host in use.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
HeadlessHost& FuzzHost();
// Puts every service back to its state at program start, with a 667 × 544 canvas.
void ResetForInput();
// An unnamed file in memory holding the input, and the name that opens it ("/proc/self/fd/N").
class InputFile {
public:
    InputFile(const std::uint8_t* data, std::size_t size);
    ~InputFile();
    const std::string& name() const { return path; }

private:
    int fd;
    std::string path;
};
// Writes the input as a file of the working folder.
void WriteWorkingFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string ReadWorkingFile(const std::string& name);
