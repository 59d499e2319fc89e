// The program: the game on the real host.
#include "services/qt_host.h"
#include "shell/startup.h"

int main(int argc, char** argv) { return RunOnQtHost(argc, argv, RunProgram); }
