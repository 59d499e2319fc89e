// Blocking WAV playback through SDL's audio subsystem.
#pragma once

struct Wave;

class SdlAudio {
public:
    SdlAudio();   // probes for an audio device once; without one every play is silent
    ~SdlAudio();
    bool available() const { return available_; }
    // Returns when the sound has been heard to its end (at once when there is no device).
    void play(const Wave& wave);

private:
    bool available_ = false;
};
