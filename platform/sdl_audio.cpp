// SPDX-License-Identifier: GPL-3.0-or-later
// SDL audio: each sound opens the device, plays to its end and closes it; a machine without a
// device is found out once, when the first game starts.
#include "sdl_audio.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "end_signals.h"
#include "monotonic_clock.h"
#include "runtime/sound_file.h"
#include "sdl_library.h"

namespace {

SDL_AudioFormat SdlFormat(const SampleFormat& format) {
    return SDL_AudioFormat(format.bits | (format.isFloat ? SDL_AUDIO_MASK_DATATYPE : 0) |
                           (format.bigEndian ? SDL_AUDIO_MASK_ENDIAN : 0) |
                           (format.isSigned ? SDL_AUDIO_MASK_SIGNED : 0));
}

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

SDL_AudioDeviceID Open(const SdlLibrary* sdl, const SDL_AudioSpec& want, SDL_AudioSpec& have) {
    return sdl->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

// The sound library's drivers report a missing device on stderr through ALSA's error
// handler; the program says nothing about it, since it simply stays silent. ALSA is loaded
// with the sound library, when the first game starts.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa(const SdlLibrary* sdl) {
    if (!sdl->alsa) return;
    auto setHandler =
        reinterpret_cast<decltype(&snd_lib_error_set_handler)>(dlsym(sdl->alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(QuietAlsa);
}

bool Probe() {
    const SdlLibrary* sdl = Sdl();
    if (!sdl) return false;
    std::lock_guard hold(sdl->inUse);
    QuietenAlsa(sdl);
    bool found = false;
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec have;
        SDL_AudioDeviceID device = Open(sdl, WantedSpec(22050, AUDIO_S16LSB, 1), have);
        if (device != 0) sdl->CloseAudioDevice(device);
        found = device != 0;
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    // What the library keeps for each thread, as its error text, is freed only when asked,
    // and this may be a thread of its own that ends now.
    sdl->TLSCleanup();
    return found;
}

}  // namespace

SdlAudio::~SdlAudio() {
    finishWorker();
    if (running) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::finishWorker() {
    if (worker.joinable()) worker.join();
}

void SdlAudio::prepare() {
    if (probed) return;
    probed = true;
    worker = std::thread([this] { available = Probe(); });
}

void SdlAudio::rest() {
    if (!running) return;
    running = false;
    worker = std::thread([] {
        std::lock_guard hold(Sdl()->inUse);
        Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
        Sdl()->TLSCleanup();
    });
}

void SdlAudio::play(const Wave& wave) {
    finishWorker();
    if (!probed) {  // a sound before any game
        probed = true;
        available = Probe();
    }
    if (!available || wave.data.empty()) return;
    const SdlLibrary* sdl = Sdl();
    if (!running && sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    running = true;
    SDL_AudioSpec want = WantedSpec(wave.rate, SdlFormat(wave.format), wave.channels);
    SDL_AudioSpec have;
    SDL_AudioDeviceID device = Open(sdl, want, have);
    if (device == 0) return;
    SDL_AudioCVT cvt;
    if (sdl->BuildAudioCVT(&cvt, want.format, want.channels, want.freq, have.format, have.channels, have.freq) >= 0) {
        std::vector<Uint8> buffer(wave.data.size() * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::copy(wave.data.begin(), wave.data.end(), buffer.begin());
        cvt.buf = buffer.data();
        cvt.len = int(wave.data.size());
        if (cvt.needed) sdl->ConvertAudio(&cvt);
        sdl->QueueAudio(device, buffer.data(), Uint32(cvt.needed ? cvt.len_cvt : cvt.len));
        sdl->PauseAudioDevice(device, 0);
        // The device plays the queue at its rate, so the sound has been heard when its length
        // and the last buffer handed to the device have gone by: one sleep, not a watch of
        // the queue that would wake the program every few milliseconds.
        Uint32 tail = Uint32(1000 * have.samples / have.freq) + 5;
        // A signal to end cuts it short.
        SleepUntil(MonotonicNow() + Nanoseconds((wave.seconds() * 1000 + tail) * 1e6), EndSignalled);
    }
    sdl->CloseAudioDevice(device);
}
