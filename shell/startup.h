// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the command loop, the menu and its selection handlers, and the error trap.
#pragma once

#include <string>

class Host;
struct RuntimeError;

// Runs the whole program on `host`: start-up, then the command loop until the program ends.
// Returns the exit status.
int RunProgram(Host& host);

void CommandLoop();
// Shows the error box and ends the program; the error's `what` also goes to standard error.
[[noreturn]] void ErrorTrap(const RuntimeError& error);

void FE_PLAY1_ON();
void FE_PLAY2_ON();
void FE_VER_ON();
void FE_CLOSE0_ON();
void FE_HI1_ON();
void FE_HI2_ON();
// The options popup's check items flip Sound and the clear pick mark.
void FE_OPT1_ON();
void FE_OPT2_ON();
// The rules in a box, for F1 while the program is idle.
void ShowHowToPlay();
