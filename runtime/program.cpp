// SPDX-License-Identifier: GPL-3.0-or-later
// Runtime errors, the end of the program and the current host.
#include "program.h"

#include "canvas.h"
#include "media.h"
#include "options.h"
#include "recordfile.h"
#include "translate.h"
#include "window.h"

#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

Host* host = nullptr;

std::string WorkingFolder() {
    char* cwd = getcwd(nullptr, 0);
    std::string folder = cwd ? cwd : "the working folder";
    std::free(cwd);
    return folder;
}

}  // namespace

void RaiseError(int number, std::string what) { throw RuntimeError{number, std::move(what)}; }

void RaiseFileError(int number, std::string file, std::string problem, std::string what) {
    throw RuntimeError{number, std::move(what), std::move(file), std::move(problem)};
}

std::string PlayerLine(const RuntimeError& error) {
    if (error.file.empty() || ChosenLanguage() != "en") return "";
    std::string folder = WorkingFolder();
    const char* home = std::getenv("HOME");
    std::string prefix = home && *home ? home : "";
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    if (prefix.size() > 1 && (folder == prefix || folder.rfind(prefix + "/", 0) == 0))
        folder = "~" + folder.substr(prefix.size());
    return error.file + " in " + folder + " " + error.problem + ".";
}

std::string InWorkingFolder(const std::string& name) { return "\"" + name + "\" in " + WorkingFolder(); }

void EndProgram(int status) { throw ProgramEnd{status}; }

void UseHost(Host& h) { host = &h; }

Host& TheHost() { return *host; }

void ResetServices() {
    ResetCanvas();
    ResetMedia();
    ResetWindow();
    ResetRecordFiles();
    ResetTranslation();
    ResetOptions();
}
