// SDL audio: the device is opened for each sound and closed after it, so an idle program
// has no audio thread waking it; a machine without a device is found out once, at start.
#include "sdl_audio.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "wave.h"

namespace {

SDL_AudioSpec WantedSpec(const Wave& wave) {
    SDL_AudioSpec want{};
    want.freq = wave.sampleRate;
    want.format = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = Uint8(wave.channels);
    want.samples = 512;  // a small buffer keeps a blocking play close to the sound's length
    return want;
}

SDL_AudioDeviceID Open(const SDL_AudioSpec& want, SDL_AudioSpec& have) {
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

}  // namespace

// The sound library's drivers print their complaints about a missing device on stderr;
// the program says nothing about it, since it simply stays silent.
SdlAudio::SdlAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    int savedStderr = dup(STDERR_FILENO);
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDERR_FILENO);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Wave probe;
        probe.sampleRate = 22050;
        probe.channels = 1;
        probe.bitsPerSample = 16;
        SDL_AudioSpec have;
        SDL_AudioDeviceID device = Open(WantedSpec(probe), have);
        if (device != 0) {
            SDL_CloseAudioDevice(device);
            available_ = true;
        }
    }
    if (savedStderr >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
    if (devNull >= 0) close(devNull);
}

SdlAudio::~SdlAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(const Wave& wave) {
    if (!available_ || wave.data.empty()) return;
    SDL_AudioSpec want = WantedSpec(wave), have;
    SDL_AudioDeviceID device = Open(want, have);
    if (device == 0) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, want.format, want.channels, want.freq, have.format, have.channels, have.freq) < 0) {
        SDL_CloseAudioDevice(device);
        return;
    }
    std::vector<Uint8> buffer(wave.data.size() * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(wave.data.begin(), wave.data.end(), buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = int(wave.data.size());
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    SDL_QueueAudio(device, buffer.data(), Uint32(bytes));
    SDL_PauseAudioDevice(device, 0);
    while (SDL_GetQueuedAudioSize(device) > 0) SDL_Delay(2);
    // The last buffer handed to the device is still playing.
    SDL_Delay(Uint32(1000 * have.samples / have.freq) + 5);
    SDL_CloseAudioDevice(device);
}
