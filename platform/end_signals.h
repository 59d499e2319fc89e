// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP, the requests from outside to end the program (the session
// ending, Ctrl+C, a closed terminal). Their handler only notes the request and writes to a
// pipe that the window's loop watches; a sleep of the program's thread ends early for it,
// on whichever thread the signal arrived.
#pragma once

#include <csignal>

// Installs the handlers for the calling thread, the program's; false when there is no pipe,
// and the signals keep their default action of ending the process at once.
bool CatchEndSignals();
// Readable once a signal has come, until TakeEndSignals.
int EndSignalDescriptor();
void TakeEndSignals();

extern volatile std::sig_atomic_t endSignalled;
// Whether a signal to end has come: it stays so.
inline bool EndSignalled() { return endSignalled != 0; }
