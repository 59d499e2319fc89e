// SPDX-License-Identifier: GPL-3.0-or-later
// Runtime errors, the end of the program and the current host.
#include "program.h"

#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

Host* host = nullptr;  // the one platform for the process's life, set before any program runs

}  // namespace

std::string WorkingFolder() {
    char* cwd = getcwd(nullptr, 0);
    std::string folder = cwd ? cwd : "the working folder";
    std::free(cwd);
    return folder;
}

void RaiseError(int number, std::string what) { throw RuntimeError{number, std::move(what)}; }

void RaiseFileError(int number, std::string file, std::string problem, std::string what) {
    throw RuntimeError{number, std::move(what), std::move(file), std::move(problem)};
}

std::string InWorkingFolder(const std::string& name) { return "\"" + name + "\" in " + WorkingFolder(); }

void EndProgram(int status) { throw ProgramEnd{status}; }

void UseHost(Host& h) { host = &h; }

Host& TheHost() { return *host; }
