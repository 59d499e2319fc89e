// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas text in the window's fixed-pitch Mincho font, single bytes read as Shift-JIS,
// scaled to cells of 8 × scaleX by 16 × scaleY pixels. Each character is drawn into its own
// cell, so the advance is exact, and without anti-aliasing, so only the palette colour
// appears. The host draws each glyph once; the text is put together here.
#include <map>
#include <tuple>
#include <vector>

#include "canvas.h"
#include "host.h"
#include "media.h"
#include "program.h"
#include "service_state.h"

namespace {

struct Glyph {
    int width, height;
    std::vector<bool> ink;
};

struct TextValues {
    std::map<std::tuple<unsigned char, int, int>, Glyph> glyphs;  // by byte and scales
};
ServiceState<TextValues> text;

// Single bytes as the Shift-JIS character set reads them: ASCII, and the half-width
// katakana at 0xA1..0xDF. Every other byte, the lead byte of a double-byte character among
// them, has no character of its own; U+FFFF is in no font, so the font draws it as it draws
// any undefined character.
char16_t ShiftJisCharacter(unsigned char c) {
    if (c >= 0x20 && c <= 0x7E) return c;
    if (c >= 0xA1 && c <= 0xDF) return char16_t(0xFF61 + (c - 0xA1));
    return 0xFFFF;
}

const Glyph& GlyphFor(unsigned char c, int scaleX, int scaleY) {
    auto key = std::make_tuple(c, scaleX, scaleY);
    auto it = text.glyphs.find(key);
    if (it != text.glyphs.end()) return it->second;
    int w = 8 * scaleX, h = 16 * scaleY;
    return text.glyphs.emplace(key, Glyph{w, h, TheHost().drawGlyph(ShiftJisCharacter(c), w, h)}).first->second;
}

}  // namespace

void DrawText(int x, int y, const std::string& text, int scaleX, int scaleY, int color) {
    std::uint32_t rgb = PaletteColor(color);
    if (scaleX < 1 || scaleY < 1 || scaleX > 64 || scaleY > 64)
        RaiseError(5, "bad argument: text scale " + std::to_string(scaleX) + " × " + std::to_string(scaleY));
    std::uint32_t* pixels = CanvasPixels();
    int cw = CanvasWidth(), ch = CanvasHeight();
    int cx = x;
    for (char ch8 : text) {
        if (ch8 == '\0') break;
        auto c = static_cast<unsigned char>(ch8);
        if (c != ' ') {
            const Glyph& g = GlyphFor(c, scaleX, scaleY);
            for (int gy = 0; gy < g.height; ++gy) {
                int py = y + gy;
                if (py < 0 || py >= ch) continue;
                for (int gx = 0; gx < g.width; ++gx) {
                    int px = cx + gx;
                    if (px >= 0 && px < cw && g.ink[std::size_t(gy) * g.width + gx])
                        pixels[std::size_t(py) * cw + px] = rgb;
                }
            }
        }
        cx += 8 * scaleX;
    }
    MarkCanvasChanged(x, y, cx - 1, y + 16 * scaleY - 1);
}
