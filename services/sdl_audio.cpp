// SPDX-License-Identifier: GPL-3.0-or-later
// SDL audio: each sound opens the device, plays to its end and closes it; a machine without a
// device is found out once, when the program first goes idle.
#include "sdl_audio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <vector>

#include "sound_file.h"

namespace {

SDL_AudioSpec WantedSpec(int frequency, SDL_AudioFormat format, int channels) {
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = format;
    want.channels = Uint8(channels);
    // A small buffer keeps a blocking play close to the sound's length: 512 frames, or
    // fewer for a low rate, so that no buffer lasts longer than 25 ms.
    want.samples = 512;
    while (want.samples > 16 && want.samples * 40 > frequency) want.samples /= 2;
    return want;
}

SDL_AudioDeviceID Open(const SDL_AudioSpec& want, SDL_AudioSpec& have) {
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

// The sound library's drivers report a missing device on stderr through ALSA's error
// handler; the program says nothing about it, since it simply stays silent.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

bool Probe() {
    snd_lib_error_set_handler(QuietAlsa);
    bool found = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec have;
        SDL_AudioDeviceID device = Open(WantedSpec(22050, AUDIO_S16LSB, 1), have);
        if (device != 0) SDL_CloseAudioDevice(device);
        found = device != 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return found;
}

}  // namespace

SdlAudio::SdlAudio() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

SdlAudio::~SdlAudio() {
    finishWorker();
    if (running) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::finishWorker() {
    if (worker.joinable()) worker.join();
}

void SdlAudio::rest() {
    if (!probed) {
        probed = true;
        worker = std::thread([this] { available = Probe(); });
        return;
    }
    if (!running) return;
    running = false;
    worker = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
}

void SdlAudio::play(const Wave& wave) {
    finishWorker();
    if (!probed) {  // a sound before the program was ever idle
        probed = true;
        available = Probe();
    }
    if (!available || wave.data.empty()) return;
    if (!running && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    running = true;
    SDL_AudioSpec want = WantedSpec(wave.spec.freq, wave.spec.format, wave.spec.channels);
    SDL_AudioSpec have;
    SDL_AudioDeviceID device = Open(want, have);
    if (device == 0) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, want.format, want.channels, want.freq, have.format, have.channels, have.freq) >= 0) {
        std::vector<Uint8> buffer(wave.data.size() * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::copy(wave.data.begin(), wave.data.end(), buffer.begin());
        cvt.buf = buffer.data();
        cvt.len = int(wave.data.size());
        if (cvt.needed) SDL_ConvertAudio(&cvt);
        SDL_QueueAudio(device, buffer.data(), Uint32(cvt.needed ? cvt.len_cvt : cvt.len));
        SDL_PauseAudioDevice(device, 0);
        // The last buffer handed to the device is still playing when the queue is empty.
        Uint32 tail = Uint32(1000 * have.samples / have.freq) + 5;
        // However the device consumes it, the program waits no longer than the sound lasts.
        Uint64 deadline = SDL_GetTicks64() + Uint64(wave.seconds() * 1000) + tail;
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline) SDL_Delay(2);
        Uint64 now = SDL_GetTicks64();
        if (now < deadline) SDL_Delay(Uint32(std::min<Uint64>(tail, deadline - now)));
    }
    SDL_CloseAudioDevice(device);
}
