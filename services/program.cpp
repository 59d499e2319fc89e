// Runtime errors, the end of the program and the current host.
#include "program.h"

#include "canvas.h"
#include "media.h"
#include "recordfile.h"
#include "translate.h"
#include "window.h"

#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {
// Not owned; UseHost must set it before TheHost dereferences it.
Host* host = nullptr;
}

void RaiseError(int number, std::string what) { throw RuntimeError{number, std::move(what)}; }

std::string InWorkingFolder(const std::string& name) {
    // With a null buffer getcwd allocates the text itself, so it is freed here; freeing the null
    // of a failed call does nothing.
    char* cwd = getcwd(nullptr, 0);
    std::string where = "\"" + name + "\" in " + (cwd ? cwd : "the working folder");
    std::free(cwd);
    return where;
}

void EndProgram(int status) { throw ProgramEnd{status}; }

void UseHost(Host& h) { host = &h; }

Host& TheHost() { return *host; }

// The host stays set, so another run needs no new UseHost.
void ResetServices() {
    ResetCanvas();
    ResetMedia();
    ResetWindow();
    ResetRecordFiles();
    ResetTranslation();
}
