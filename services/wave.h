// WAV files read into memory: uncompressed PCM only, the form of the game's sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Wave {
    std::string name;               // file name as opened
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;          // 8 or 16
    std::vector<std::uint8_t> data; // the sample frames as stored in the file
    double seconds() const;         // playing time
};

// Reads a RIFF/WAVE PCM file; false when it is missing, damaged or not PCM.
bool ReadWave(const std::string& path, Wave& wave);
