// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the sound library by its versioned name, as its package installs it.
#include "sdl_library.h"

#include <dlfcn.h>

#include <type_traits>

namespace {

constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

SdlLibrary library;
const SdlLibrary* loaded = nullptr;
std::string failure;

void Load() {
    // ALSA is opened before the sound library: opened first as the library's dependency and
    // then again by the library itself, the loader would drop, unfreed, its list of what ALSA
    // depends on.
    library.alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        failure = std::string("the sound library cannot be loaded: ") + dlerror();
        return;
    }
    bool complete = true;
    auto take = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && complete) {
            complete = false;
            failure = std::string(kLibraryName) + " lacks " + name + ": it is older than 2.0.18";
        }
    };
    take(library.SetHint, "SDL_SetHint");
    take(library.GetError, "SDL_GetError");
    take(library.InitSubSystem, "SDL_InitSubSystem");
    take(library.QuitSubSystem, "SDL_QuitSubSystem");
    take(library.RWFromConstMem, "SDL_RWFromConstMem");
    take(library.LoadWAV_RW, "SDL_LoadWAV_RW");
    take(library.FreeWAV, "SDL_FreeWAV");
    take(library.OpenAudioDevice, "SDL_OpenAudioDevice");
    take(library.CloseAudioDevice, "SDL_CloseAudioDevice");
    take(library.PauseAudioDevice, "SDL_PauseAudioDevice");
    take(library.BuildAudioCVT, "SDL_BuildAudioCVT");
    take(library.ConvertAudio, "SDL_ConvertAudio");
    take(library.QueueAudio, "SDL_QueueAudio");
    take(library.TLSCleanup, "SDL_TLSCleanup");
    if (!complete) return;
    // The program's own handlers end it on SIGTERM and SIGINT.
    library.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    loaded = &library;
}

}  // namespace

const SdlLibrary* Sdl(std::string& why) {
    static std::once_flag once;
    std::call_once(once, Load);
    if (!loaded) why = failure;
    return loaded;
}

const SdlLibrary* Sdl() {
    std::string ignored;
    return Sdl(ignored);
}
