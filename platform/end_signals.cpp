// SPDX-License-Identifier: GPL-3.0-or-later
// The handler of the signals to end.
#include "end_signals.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <pthread.h>
#include <unistd.h>

volatile std::sig_atomic_t endSignalled = 0;

namespace {

int signalPipe[2] = {-1, -1};
pthread_t programThread;

// A signal that another thread took is passed on to the program's thread, so that the
// program's sleep ends with an interruption rather than at its planned end. errno is given
// back as it was, since the code interrupted may be about to read it.
void SignalArrived(int number) {
    int interruptedErrno = errno;
    endSignalled = 1;
    char one = 1;
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &one, 1);
    if (!pthread_equal(pthread_self(), programThread)) pthread_kill(programThread, number);
    errno = interruptedErrno;
}

}  // namespace

bool CatchEndSignals() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    programThread = pthread_self();
    struct sigaction action {};
    action.sa_handler = SignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
    return true;
}

int EndSignalDescriptor() { return signalPipe[0]; }

void TakeEndSignals() {
    char taken;
    while (read(signalPipe[0], &taken, 1) > 0) {
    }
}
