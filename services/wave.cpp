// WAV reading: walks the RIFF chunks, takes "fmt " and "data".
#include "wave.h"

#include <fstream>
#include <iterator>

namespace {

// The top byte is widened to unsigned before its shift, because as an int a byte of 0x80 or more
// would run into the sign bit. The bytes 10 27 00 00 (hex) give 10000.
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

double Wave::seconds() const {
    // Bytes per frame: 2 channels of 16 bits make 4, so 176400 bytes at 44100 Hz last 1.0 second.
    // An empty Wave has frame 0 and yields 0.0 instead of dividing by zero.
    int frame = channels * bitsPerSample / 8;
    return frame > 0 && sampleRate > 0 ? double(data.size() / frame) / sampleRate : 0.0;
}

bool ReadWave(const std::string& path, Wave& wave) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 12 || std::string(file.begin(), file.begin() + 4) != "RIFF" ||
        std::string(file.begin() + 8, file.begin() + 12) != "WAVE")
        return false;
    // Filled apart from the caller's wave, which stays untouched on every failure.
    Wave w;
    w.name = path;
    bool haveFormat = false, haveData = false;
    std::size_t pos = 12;
    while (pos + 8 <= file.size()) {
        std::string id(file.begin() + pos, file.begin() + pos + 4);
        std::size_t size = Le32(&file[pos + 4]);
        std::size_t body = pos + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > file.size() - body) return false;
        if (id == "fmt " && size >= 16) {
            if (Le16(&file[body]) != 1) return false;  // PCM only
            w.channels = Le16(&file[body + 2]);
            w.sampleRate = int(Le32(&file[body + 4]));
            w.bitsPerSample = Le16(&file[body + 14]);
            haveFormat = true;
        } else if (id == "data") {
            w.data.assign(file.begin() + body, file.begin() + body + size);
            haveData = true;
        }
        // An odd body is followed by a pad byte: 5 bytes at offset 20 put the next header at 26.
        pos = body + size + (size & 1);
    }
    if (!haveFormat || !haveData || w.channels < 1 || w.channels > 2 || w.sampleRate <= 0 ||
        (w.bitsPerSample != 8 && w.bitsPerSample != 16))
        return false;
    wave = std::move(w);
    return true;
}
