// SPDX-License-Identifier: GPL-3.0-or-later
// WAV reading: the file is checked and read here and decoded by the host, which needs no
// audio device for it.
#include "sound_file.h"

#include "data_file.h"
#include "host.h"
#include "program.h"

#include <algorithm>

namespace {

// Sample rates outside these are no sound anyone made: a 1 Hz file of a few thousand frames
// would hold the game for an hour.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
// The game opens and decodes its sound anew at every pick, so a file is read no further than
// this: no form widens its data more than fourfold (four-bit ADPCM to 16-bit samples), so
// its decoding takes at most 16 MiB. A longer file is taken as cut short there.
constexpr std::size_t kMaxBytesRead = 4u << 20;

// The decoder takes a chunk's size from its header and allocates that much before it reads:
// a 73-byte file that claims 2 GB of data costs 2 GB. A claim beyond the end of the file is
// cut to what the file holds, which is what a cut file plays anyway.
void CutClaimsToTheFile(std::vector<std::uint8_t>& bytes) {
    auto claim = [&](std::size_t at, std::size_t most) {
        std::uint8_t* p = &bytes[at];
        std::size_t size = p[0] | p[1] << 8 | p[2] << 16 | std::size_t(p[3]) << 24;
        if (size <= most) return size;
        for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(most >> (8 * i));
        return most;
    };
    if (bytes.size() < 12) return;
    claim(4, bytes.size() - 8);  // RIFF
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::size_t size = claim(at + 4, bytes.size() - at - 8);
        at += 8 + size + (size & 1);
    }
}

// Decodes the bytes of a whole file, which it may change (CutClaimsToTheFile).
bool DecodeWave(std::vector<std::uint8_t>& file, Wave& wave, std::string& why) {
    CutClaimsToTheFile(file);
    Wave decoded;
    if (!TheHost().decodeWave(file, decoded, why)) return false;
    if (decoded.rate < kMinRate || decoded.rate > kMaxRate || decoded.channels <= 0) {
        why = "a sample rate of " + std::to_string(decoded.rate) + " Hz";
        return false;
    }
    std::size_t frame = std::size_t(decoded.format.bits / 8 * decoded.channels);
    decoded.data.resize(std::min<std::size_t>(decoded.data.size(), frame * decoded.rate * kMaxSoundSeconds));
    wave = std::move(decoded);
    return true;
}

}  // namespace

double Wave::seconds() const {
    int frame = format.bits / 8 * channels;
    return frame > 0 && rate > 0 ? double(data.size() / std::size_t(frame)) / rate : 0.0;
}

bool ReadWave(const std::string& path, Wave& wave, std::string& why) {
    DataFile file;
    if (!file.open(path, why)) return false;
    if (file.size() > kMaxSoundFileBytes) {
        why = "holds " + std::to_string(file.size()) + " bytes, more than any sound file";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!file.read(0, std::min(file.size(), kMaxBytesRead), bytes, why) || !DecodeWave(bytes, wave, why)) return false;
    wave.name = path;
    return true;
}
