// Pictures, block copies, message boxes, sound commands, timing, random numbers and number
// text. Text drawing is in text.cpp.
#include "media.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <sstream>

#include "canvas.h"
#include "host.h"
#include "image_file.h"
#include "program.h"
#include "translate.h"
#include "wave.h"

std::uint32_t RandomState = 204;

namespace {

// A bitmap whose pixels would take more than 1 GiB is refused before anything is allocated.
constexpr long long kMaxPicturePixels = 1LL << 28;

std::map<std::string, Wave> openSounds;  // by upper-case alias

// The top byte is made unsigned before its shift, since as an int a value of 128 or more would run
// into the sign bit.
std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Checks what Qt's reader lets through: a truncated file would come back with black rows.
void CheckBitmapHeader(const std::vector<unsigned char>& file) {
    // 26 bytes are the 14-byte file header and the shortest, 12-byte info header, so the reads
    // below stay inside the file; the longer header needs 14 + 40 = 54.
    if (file.size() < 26 || file[0] != 'B' || file[1] != 'M') RaiseError(75);
    std::uint32_t offBits = Le32(&file[10]);
    std::uint32_t headerSize = Le32(&file[14]);
    long long w, h;
    int bitCount;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        w = Le16(&file[18]);
        h = Le16(&file[20]);
        bitCount = Le16(&file[24]);
    } else {
        if (headerSize < 40 || file.size() < 54) RaiseError(75);
        w = std::int32_t(Le32(&file[18]));
        h = std::int32_t(Le32(&file[22]));
        bitCount = Le16(&file[28]);
        compression = Le32(&file[30]);
    }
    // A negative height marks rows stored top-down; only its size matters for the checks below.
    if (h < 0) h = -h;
    if (w <= 0 || h <= 0 || bitCount <= 0 || bitCount > 32) RaiseError(75);
    if (w * h > kMaxPicturePixels) RaiseError(7);
    bool packed = compression == 0 || compression == 3;  // uncompressed, or bit fields
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31)
    // / 32 * 4 gives 12 bytes. Other compressions have no size that follows from the dimensions,
    // so only packed files are measured.
    long long stride = (w * bitCount + 31) / 32 * 4;
    if (packed && offBits + stride * h > (long long)file.size()) RaiseError(75);
}

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void MakePictureEmpty(Picture& picture) { picture = Picture{}; }

// Raises 5 for a name over 128 characters, 1001 when the picture already holds pixels, 63 when the
// file does not open, 7 for lack of memory or too many pixels, and 75 for a bad read or bitmap.
// Decoding goes into a local picture, so a failure leaves the caller's one empty.
void LoadPicture(Picture& picture, const std::string& fileName) {
    if (fileName.size() > 128) RaiseError(5);
    if (!picture.empty()) RaiseError(1001);
    std::ifstream in(fileName, std::ios::binary);
    if (!in) RaiseError(63);
    std::vector<unsigned char> file;
    try {
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::bad_alloc&) {
        RaiseError(7);
    }
    if (in.bad()) RaiseError(75);
    CheckBitmapHeader(file);
    Picture p;
    try {
        if (!DecodeImage(file.data(), file.size(), p, "BMP")) RaiseError(75);
    } catch (const std::bad_alloc&) {
        RaiseError(7);
    }
    picture = std::move(p);
}

void CreatePicture(Picture& picture, int width, int height) {
    if (!picture.empty()) RaiseError(1001);
    if (width <= 0 || height <= 0) RaiseError(5);
    if ((long long)width * height > kMaxPicturePixels) RaiseError(7);
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(std::size_t(width) * height, 0xFFFFFF);
}

void ReleasePicture(Picture& picture) { picture = Picture{}; }

// A null dest or source stands for the canvas. Parts of the block outside either surface are
// dropped, so callers may pass positions that are negative or past the edge.
void CopyBlock(Picture* dest, int dx, int dy, int width, int height, const Picture* source, int sx, int sy) {
    std::uint32_t* dp = dest ? dest->pixels.data() : CanvasPixels();
    int dw = dest ? dest->width : CanvasWidth(), dh = dest ? dest->height : CanvasHeight();
    const std::uint32_t* sp = source ? source->pixels.data() : CanvasPixels();
    int sw = source ? source->width : CanvasWidth(), sh = source ? source->height : CanvasHeight();
    // Clip the block so that it lies inside both surfaces.
    int x0 = std::max({0, -sx, -dx}), y0 = std::max({0, -sy, -dy});
    // The bounds are offsets within the block, shared by both surfaces. With width 10, dx = -3, sx
    // = 0, a source 20 wide and a destination 8 wide, x0 is 3 and x1 is min(10, 20, 11) = 10:
    // source columns 3 to 9 land on 0 to 6.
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
    // The changed area is given by its inclusive corners, hence the - 1.
    if (!dest) MarkCanvasChanged(dx + x0, dy + y0, dx + x1 - 1, dy + y1 - 1);
}

void DrawPicture(Picture* dest, const Picture& picture, int x, int y) {
    CopyBlock(dest, x, y, picture.width, picture.height, &picture, 0, 0);
}

int ShowMessageBox(const std::string& title, const std::string& text, int buttons, int icon) {
    // These ranges match the tables that QtHost::messageBox indexes with both numbers: six button
    // sets and five icons.
    if (buttons < 0 || buttons > 5 || icon < 0 || icon > 4) RaiseError(5);
    FlushCanvas();
    // A text that the caller composed from a translated template is not in the catalogue
    // and shows as it is.
    return TheHost().messageBox(Translate(title), Translate(text), buttons, icon);
}

// Takes OPEN file ALIAS name, PLAY name ... WAIT and CLOSE name, with keywords and aliases in any
// case. Each success returns early with lastError 0; whatever falls through to the end sets it to
// 1.
void SendSoundCommand(SoundDevice& device, const std::string& command) {
    std::istringstream words(command);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    device.lastError = 0;
    device.reply.clear();
    if (w.size() == 4 && Upper(w[0]) == "OPEN" && Upper(w[2]) == "ALIAS") {
        Wave wave;
        if (ReadWave(w[1], wave)) {
            // Opening an alias that is in use replaces its sound.
            openSounds[Upper(w[3])] = std::move(wave);
            return;
        }
    } else if (w.size() >= 2 && Upper(w[0]) == "PLAY" && Upper(w.back()) == "WAIT") {
        auto it = openSounds.find(Upper(w[1]));
        if (it != openSounds.end()) {
            FlushCanvas();
            TheHost().playWave(it->second);
            return;
        }
    } else if (w.size() == 2 && Upper(w[0]) == "CLOSE") {
        if (openSounds.erase(Upper(w[1]))) return;
    }
    device.lastError = 1;  // not understood, or no such file or sound
}

void Pause(int hundredths) {
    if (hundredths < 0 || hundredths > 65535) RaiseError(5);
    FlushCanvas();
    // A hundredth is 10 ms, so the longest pause is 655350 ms. A pause of 0 only flushes the
    // canvas.
    if (hundredths > 0) TheHost().sleepMs(hundredths * 10);
}

void Beep() { TheHost().beep(); }

int SecondsSinceMidnight() { return TheHost().secondsSinceMidnight(); }

double Random() {
    for (;;) {
        // Unsigned arithmetic wraps modulo 2^32. The top 23 bits are then divided by 2^23, so a
        // draw of 4194304 gives 0.5; a draw of 0 is skipped, which keeps the result strictly
        // between 0 and 1.
        RandomState = RandomState * 2058568021u + 1276750819u;
        std::uint32_t m = RandomState >> 9;
        if (m != 0) return m / 8388608.0;
    }
}

// The seed is mixed into the current state, so the sequence that follows also depends on the
// numbers drawn before.
void Randomize(std::int32_t seed) { RandomState ^= std::uint32_t(seed); }

// A number that is not negative gets a space where the minus would stand: 5 becomes " 5" and -5
// becomes "-5".
std::string NumberToText(long n) {
    return n < 0 ? "-" + std::to_string(-(long long)n) : " " + std::to_string(n);
}

// Reads leading spaces, one optional sign and digits up to the first other character: "  -12ab"
// gives -12, and text without digits gives 0.
long TextToNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    // Once value reaches 10^12 further digits are passed over, so it stays below 10^13 and cannot
    // overflow.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value < 1000000000000LL) value = value * 10 + (text[i] - '0');
    return long(negative ? -value : value);
}

void ResetMedia() {
    RandomState = 204;
    openSounds.clear();
}
