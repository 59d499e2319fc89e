// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the game on the real host.
#include "platform/qt_host.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    QtApplication app(argc, argv);
    QtHost host;
    return RunProgram(host);
}
