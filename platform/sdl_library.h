// SPDX-License-Identifier: GPL-3.0-or-later
// The sound library, loaded when the program first needs a sound, not with the program: with
// the clients of the sound servers it brings some thirty libraries, whose loading would
// lengthen every start-up and whose pages would stay in a program that is only looked at.
#pragma once

#include <SDL.h>

#include <mutex>
#include <string>

struct SdlLibrary {
    // The library's hints and subsystems are not for two threads at once: the device probe
    // and the stop run in the background while the WAV loader may decode. Held around each.
    mutable std::mutex inUse;
    // ALSA's library, which the sound library links and opens once more itself; nullptr
    // without it.
    void* alsa;

    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_TLSCleanup) TLSCleanup;
};

// The library, loaded at the first call from any thread; nullptr when it cannot be loaded,
// and then `why` says why in English.
const SdlLibrary* Sdl(std::string& why);
const SdlLibrary* Sdl();
