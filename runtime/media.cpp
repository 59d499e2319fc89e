// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures, block copies, message boxes, sounds, timing, random numbers and number
// text. Text drawing is in text.cpp.
#include "media.h"

#include <algorithm>
#include <cerrno>
#include <future>
#include <map>
#include <new>
#include <system_error>

#include <sys/stat.h>

#include "canvas.h"
#include "host.h"
#include "options.h"
#include "data_file.h"
#include "program.h"
#include "service_state.h"
#include "sound_file.h"
#include "translate.h"
#include "window.h"

namespace {

// No sheet could sensibly be larger than 16384 × 1024 pixels (64 MiB of image), well below
// what the image reader refuses by itself, so every picture too large is refused here,
// from its header alone, as error 7.
constexpr long long kMaxPicturePixels = 1LL << 24;
// The headers, colour table and any gap before the pixels of a bitmap file.
constexpr std::uint32_t kMaxPixelOffset = 1u << 16;

// A read ahead that is dropped waits for its thread.
struct MediaValues {
    std::map<std::string, std::future<Picture>> picturesAhead;  // by file name
};
ServiceState<MediaValues> media;

std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Checks a bitmap's header against the file's size before its pixels are read, and returns
// how many bytes of the file the image takes. Only uncompressed bitmaps are read: their
// size is fixed by the header, so a file that ends early is found out here, where a
// run-length-encoded one would leave the image reader with pixels it never wrote. The
// reader takes the bit masks and the colour table from behind the header, goes on to the
// pixels only when they lie further on, and stops at the end of the file: pixels placed
// within the header, the masks or the colour table would leave the last rows unread.
std::size_t CheckBitmapHeader(const std::string& name, const std::vector<unsigned char>& head, std::size_t fileSize) {
    // Every refusal names the file, for standard error and for the player.
    auto refuse = [&](int number, const char* problem, const std::string& what) {
        RaiseFileError(number, name, problem, "\"" + name + "\" " + what);
    };
    auto damaged = [&](const std::string& what) { refuse(75, Zelmora::Text("is a damaged bitmap file"), what); };
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') refuse(75, Zelmora::Text("is not a bitmap file"), "is not a bitmap file");
    std::uint32_t offBits = Le32(&head[10]);
    std::uint32_t headerSize = Le32(&head[14]);
    long long w, h;
    int bitCount;
    std::uint32_t compression = 0, colorsUsed = 0;
    if (headerSize == 12) {
        w = Le16(&head[18]);
        h = Le16(&head[20]);
        bitCount = Le16(&head[24]);
    } else {
        // The sizes of the header's versions; the reader takes any other for the oldest one.
        bool known = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
        if (!known || head.size() < 54) damaged("has a bitmap header of " + std::to_string(headerSize) + " bytes");
        w = std::int32_t(Le32(&head[18]));
        h = std::int32_t(Le32(&head[22]));
        bitCount = Le16(&head[28]);
        compression = Le32(&head[30]);
        colorsUsed = Le32(&head[46]);
    }
    if (h < 0) h = -h;  // drawn top-down
    std::string size = std::to_string(w) + " × " + std::to_string(h);
    if (w <= 0 || h <= 0) damaged("is a bitmap of " + size + " pixels");
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        damaged("has " + std::to_string(bitCount) + " bits per pixel");
    bool bitFields = compression == 3 && (bitCount == 16 || bitCount == 32);
    if (compression != 0 && !bitFields)
        refuse(75, Zelmora::Text("is a compressed bitmap file, which the game does not read"),
               "is compressed (method " + std::to_string(compression) + "), not read");
    if (w * h > kMaxPicturePixels) refuse(7, Zelmora::Text("is too large a picture"), "is a bitmap of " + size + " pixels, too large");
    long long colors = bitCount > 8 ? 0 : colorsUsed ? colorsUsed : 1 << bitCount;
    if (colors > 256) damaged("has a colour table of " + std::to_string(colors) + " colours");
    // The newer headers hold the masks; the first two are followed by them.
    long long masks = bitFields && headerSize < 108 ? 12 : 0;
    long long tablesEnd = 14 + headerSize + masks + colors * (headerSize == 12 ? 3 : 4);
    std::string pixelsAt = "has its pixels at byte " + std::to_string(offBits);
    if (offBits < tablesEnd)
        damaged(pixelsAt + ", within its header, masks and colour table of " + std::to_string(tablesEnd) + " bytes");
    if (offBits > kMaxPixelOffset) damaged(pixelsAt + ", beyond any header");
    long long stride = (w * bitCount + 31) / 32 * 4;
    auto needed = std::size_t(offBits + stride * h);
    if (needed > fileSize)
        refuse(75, Zelmora::Text("is cut short"),
               "holds " + std::to_string(fileSize) + " bytes: its " + size + " pixels need " + std::to_string(needed));
    return needed;
}

}  // namespace

void MakePictureEmpty(Picture& picture) { picture = Picture{}; }

namespace {

// Touches nothing but the file and the picture it returns, so that it can run on a thread
// of its own.
Picture ReadPictureFile(const std::string& fileName) {
    DataFile file;
    std::string why;
    if (!file.open(fileName, why)) {
        // The player's line keeps to the plain cases; the system's words for the others,
        // which may be in another language, go to standard error.
        struct stat st;
        bool found = stat(fileName.c_str(), &st) == 0;
        const char* problem = !found && errno == ENOENT        ? Zelmora::Text("is missing")
                              : found && S_ISDIR(st.st_mode) ? Zelmora::Text("is a folder, not a file")
                                                             : Zelmora::Text("cannot be opened");
        RaiseFileError(63, fileName, problem, "cannot open " + InWorkingFolder(fileName) + ": " + why);
    }
    auto unreadable = [&] {
        RaiseFileError(75, fileName, Zelmora::Text("cannot be read"), "cannot read " + InWorkingFolder(fileName) + ": " + why);
    };
    std::vector<unsigned char> bytes;
    constexpr std::size_t kHeaderBytes = 54;  // the file header and the common part of the info header
    if (!file.read(0, kHeaderBytes, bytes, why)) unreadable();
    std::size_t needed = CheckBitmapHeader(fileName, bytes, file.size());
    Picture p;
    try {
        if (!file.read(bytes.size(), needed - bytes.size(), bytes, why)) unreadable();
        if (bytes.size() < needed)
            RaiseFileError(75, fileName, Zelmora::Text("is cut short"),
                           InWorkingFolder(fileName) + " became shorter while it was read");
        if (!TheHost().decodeImage(bytes.data(), bytes.size(), "BMP", p))
            RaiseFileError(75, fileName, Zelmora::Text("is a damaged bitmap file"),
                           "\"" + fileName + "\" is a bitmap file that cannot be decoded");
    } catch (const std::bad_alloc&) {
        RaiseFileError(7, fileName, Zelmora::Text("is too large a picture"), "no memory for the image of \"" + fileName + "\"");
    }
    return p;
}

}  // namespace

void LoadPicture(Picture& picture, const std::string& fileName) {
    if (fileName.size() > 128) RaiseError(5, "bad argument: a picture name of " + std::to_string(fileName.size()) + " bytes");
    if (!picture.empty()) RaiseError(1001, "a picture for \"" + fileName + "\" already holds an image");
    auto ahead = media.picturesAhead.find(fileName);
    if (ahead == media.picturesAhead.end()) {
        picture = ReadPictureFile(fileName);
        return;
    }
    std::future<Picture> read = std::move(ahead->second);
    media.picturesAhead.erase(ahead);
    picture = read.get();
}

void ReadPicturesAhead(const std::vector<std::string>& fileNames) {
    for (const auto& name : fileNames) {
        if (name.size() > 128 || media.picturesAhead.count(name)) continue;
        try {
            media.picturesAhead[name] = std::async(std::launch::async, ReadPictureFile, name);
        } catch (const std::system_error&) {
            media.picturesAhead.erase(name);  // no thread to be had: LoadPicture reads it itself
        }
    }
}

void EndReadsAhead() { media.picturesAhead.clear(); }  // each future waits for its thread

void CreatePicture(Picture& picture, int width, int height) {
    std::string size = std::to_string(width) + " × " + std::to_string(height);
    if (!picture.empty()) RaiseError(1001, "a picture of " + size + " on one that already holds an image");
    if (width <= 0 || height <= 0) RaiseError(5, "bad argument: a picture of " + size + " pixels");
    if ((long long)width * height > kMaxPicturePixels) RaiseError(7, "no memory for a picture of " + size + " pixels");
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(std::size_t(width) * height, 0xFFFFFF);
}

void ReleasePicture(Picture& picture) { picture = Picture{}; }

void CopyBlock(Picture* dest, int dx, int dy, int width, int height, const Picture* source, int sx, int sy) {
    std::uint32_t* dp = dest ? dest->pixels.data() : CanvasPixels();
    int dw = dest ? dest->width : CanvasWidth(), dh = dest ? dest->height : CanvasHeight();
    const std::uint32_t* sp = source ? source->pixels.data() : CanvasPixels();
    int sw = source ? source->width : CanvasWidth(), sh = source ? source->height : CanvasHeight();
    // Clip the block so that it lies inside both surfaces.
    int x0 = std::max({0, -sx, -dx}), y0 = std::max({0, -sy, -dy});
    int x1 = std::min({width, sw - sx, dw - dx}), y1 = std::min({height, sh - sy, dh - dy});
    if (x0 >= x1 || y0 >= y1) return;
    int n = x1 - x0;
    std::vector<std::uint32_t> rows;  // a copy within one surface may overlap itself
    if (dp == sp) {
        rows.resize(std::size_t(n) * (y1 - y0));
        for (int y = y0; y < y1; ++y)
            std::copy_n(sp + std::size_t(sy + y) * sw + sx + x0, n, rows.begin() + std::size_t(y - y0) * n);
        for (int y = y0; y < y1; ++y)
            std::copy_n(rows.begin() + std::size_t(y - y0) * n, n, dp + std::size_t(dy + y) * dw + dx + x0);
    } else {
        for (int y = y0; y < y1; ++y)
            std::copy_n(sp + std::size_t(sy + y) * sw + sx + x0, n, dp + std::size_t(dy + y) * dw + dx + x0);
    }
    if (!dest) MarkCanvasChanged(dx + x0, dy + y0, dx + x1 - 1, dy + y1 - 1);
}

void DrawPicture(Picture* dest, const Picture& picture, int x, int y) {
    CopyBlock(dest, x, y, picture.width, picture.height, &picture, 0, 0);
}

int ShowMessageBox(const std::string& title, const std::string& text, int buttons, int icon,
                   const std::vector<std::string>& args) {
    if (buttons < 0 || buttons > 5 || icon < 0 || icon > 4)
        RaiseError(5, "bad argument: message box buttons " + std::to_string(buttons) + ", icon " + std::to_string(icon));
    FlushCanvas();
    // A text that the caller composed from a translated template is not in the catalogue
    // and shows as it is.
    return TheHost().messageBox(Translate(title), Translate(text, args), buttons, icon);
}

bool PlaySound(const std::string& fileName) {
    // A sound that finds no memory stays silent, as any sound that cannot be played.
    try {
        Wave wave;
        std::string why;
        if (!ReadWave(fileName, wave, why)) return false;
        FlushCanvas();
        // Without sound the game keeps its timing: the wait lasts as long as the sound.
        if (OptionOn(Option::Sound))
            TheHost().playWave(wave);
        else
            TheHost().waitOutWave(wave);
        EndIfCloseRequested();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void Pause(int hundredths) {
    if (hundredths < 0 || hundredths > 65535) RaiseError(5, "bad argument: a pause of " + std::to_string(hundredths));
    FlushCanvas();
    if (hundredths > 0) TheHost().sleepMs(hundredths * 10, 0);
    EndIfCloseRequested();
}

void PauseQuietly(int quietPasses) {
    FlushCanvas();
    TheHost().sleepMs(10, quietPasses);
    EndIfCloseRequested();
}

// The beep is a sound too, and takes no time.
void Beep() {
    if (OptionOn(Option::Sound)) TheHost().beep();
}

int SecondsSinceMidnight() { return TheHost().secondsSinceMidnight(); }

double Random(std::uint32_t& state) {
    for (;;) {
        state = state * 2058568021u + 1276750819u;
        std::uint32_t m = state >> 9;
        if (m != 0) return m / 8388608.0;
    }
}

void Randomize(std::uint32_t& state, std::int32_t seed) { state ^= std::uint32_t(seed); }

std::string NumberToText(long n) {
    std::string text(1, n < 0 ? '-' : ' ');
    text += std::to_string(n < 0 ? -(long long)n : (long long)n);
    return text;
}

long TextToNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value < 1000000000000LL) value = value * 10 + (text[i] - '0');
    return long(negative ? -value : value);
}
