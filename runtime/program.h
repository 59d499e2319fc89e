// SPDX-License-Identifier: GPL-3.0-or-later
// The life of the program: runtime errors, the end of the program and the host it runs on.
// Every service reports through it; it calls none of them.
#pragma once

#include <string>

class Host;

// A numbered runtime error, raised by a service that fails; the shell's error trap catches it.
// `what` says in English what failed and why, for the line on standard error. An error of a
// data file or the score file also names the file by its bare name, and says in a few plain
// words for the player what is wrong with it ("is not a bitmap file", a text of the catalogues).
struct RuntimeError {
    int number;
    std::string what;
    std::string file{}, problem{};
};
[[noreturn]] void RaiseError(int number, std::string what = {});
[[noreturn]] void RaiseFileError(int number, std::string file, std::string problem, std::string what);
// The folder in which files are found by their bare names; `"name" in /working/folder`, for
// the `what` of errors.
std::string WorkingFolder();
std::string InWorkingFolder(const std::string& name);

// Thrown to end the program; unwinds to the caller of the program's start-up.
struct ProgramEnd {
    int status;
};
[[noreturn]] void EndProgram(int status);

// The platform under the services. Set once before the program starts.
void UseHost(Host& host);
Host& TheHost();
