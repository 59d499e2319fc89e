// SPDX-License-Identifier: GPL-3.0-or-later
// WAV files, checked and read here and decoded by the host, for the sounds of media.cpp and
// the hosts that play them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How one sample of a decoded sound is stored.
struct SampleFormat {
    int bits = 0;  // 8, 16 or 32
    bool isFloat = false;
    bool isSigned = false;
    bool bigEndian = false;
    bool operator==(const SampleFormat&) const = default;
};

// A whole sound, decoded: PCM, integer or float.
struct Wave {
    std::string name;               // file name as opened
    int rate = 0;                   // frames per second
    int channels = 0;
    SampleFormat format;
    std::vector<std::uint8_t> data; // the sample frames
    double seconds() const;         // playing time
};

// Reads a sound file by name: a regular file, opened without blocking, of at most
// kMaxSoundFileBytes, in any form the host's decoder reads (PCM of 8 to 32 bits, float, ADPCM,
// µ-law, A-law); a file cut short gives what it holds. False, with `why` in English, when it
// is missing, not a file, too large, damaged or of a rate no sound file uses. Only the
// start of a long sound is kept (kMaxSoundSeconds), and only so much of the file is read
// that its decoding stays small whatever its form.
bool ReadWave(const std::string& path, Wave& wave, std::string& why);

constexpr std::size_t kMaxSoundFileBytes = 64u << 20;
// The game's sounds last under a second; a play holds the program for the whole sound.
constexpr int kMaxSoundSeconds = 5;

