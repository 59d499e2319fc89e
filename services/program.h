// The life of the program: runtime errors, the end of the program and the host it runs on.
#pragma once

#include <string>

class Host;

// A numbered runtime error, raised by a service that fails; the shell's error trap catches it.
// `what` says in English what failed and why, for the line on standard error.
struct RuntimeError {
    int number;
    std::string what;
};
[[noreturn]] void RaiseError(int number, std::string what = {});
// `"name" in /working/folder`: a file by its bare name and the folder it is looked up in,
// for the `what` of errors.
std::string InWorkingFolder(const std::string& name);

// Thrown to end the program; unwinds to the caller of the program's start-up.
struct ProgramEnd {
    int status;
};
[[noreturn]] void EndProgram(int status);

// The platform under the services. Set once before the program starts.
void UseHost(Host& host);
Host& TheHost();

// Puts every service back into its state at program start (palette, pictures, random state,
// mouse, event queue, open files), so one process can run the program many times.
void ResetServices();
