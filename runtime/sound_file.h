// SPDX-License-Identifier: GPL-3.0-or-later
// WAV files read with the sound library's own loader, for the sound commands of media.cpp
// and the hosts that play them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// A whole sound, decoded: PCM, integer or float, in the format `spec` names.
struct Wave {
    std::string name;               // file name as opened
    SDL_AudioSpec spec{};           // freq, format, channels of `data`
    std::vector<std::uint8_t> data; // the sample frames
    double seconds() const;         // playing time
};

// Reads a sound file by name: a regular file, opened without blocking, of at most
// kMaxSoundFileBytes, in any form the loader reads (PCM of 8 to 32 bits, float, ADPCM,
// µ-law, A-law); a file cut short gives what it holds. False, with `why` in English, when it
// is missing, not a file, too large, damaged or of a rate no sound file uses. Only the
// start of a long sound is kept (kMaxSoundSeconds), and only so much of the file is read
// that its decoding stays small whatever its form.
bool ReadWave(const std::string& path, Wave& wave, std::string& why);

constexpr std::size_t kMaxSoundFileBytes = 64u << 20;
// The game's sounds last under a second; a play holds the program for the whole sound.
constexpr int kMaxSoundSeconds = 5;
