// SPDX-License-Identifier: GPL-3.0-or-later
// Blocking WAV playback through SDL's audio subsystem.
#pragma once

#include <thread>

struct Wave;

// While the audio subsystem runs, its device-watching thread wakes the process several
// times a second, and stopping it can take a tenth of a second. Only games make sounds: so
// the library is loaded and the device probed in the background when the first game starts,
// long before its first sound; the subsystem is started again by the first sound of each
// game and stopped in the background when the program goes idle.
class SdlAudio {
public:
    ~SdlAudio();
    // A game runs: the first time, the probe starts.
    void prepare();
    // Returns when the sound has been heard to its end (at once when there is no device).
    void play(const Wave& wave);
    // The program is idle: the subsystem may stop.
    void rest();

private:
    std::thread worker;   // the probe, or a stop
    bool probed = false;
    bool available = false;
    bool running = false;
    void finishWorker();
};
