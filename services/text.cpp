// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas text in the window's fixed-pitch Mincho font, single bytes read as Shift-JIS,
// scaled to cells of 8 × scaleX by 16 × scaleY pixels. Each character is drawn into its own
// cell, so the advance is exact, and without anti-aliasing, so only the palette colour
// appears.
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "canvas.h"
#include "media.h"
#include "program.h"

namespace {

constexpr const char* kFontFamily = "IPAMincho";
// Under a Japanese locale fontconfig names the same family in Japanese.
constexpr const char* kFontFamilyJapanese = "IPA明朝";

struct Glyph {
    int width, height;
    std::vector<bool> ink;
};

std::map<std::tuple<unsigned char, int, int>, Glyph> glyphs;

QFont CellFont(int scaleY) {
    QFont font(kFontFamily);
    font.setPixelSize(16 * scaleY);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    // Checked once: the font the system gives for the family does not change while it runs.
    static bool checked = false;
    if (!checked) {
        checked = true;
        QString used = QFontInfo(font).family();
        // A platform without fonts, as Qt's minimal one, draws each character as a box.
        if (used.isEmpty())
            std::fprintf(stderr, "zelmora: font %s is missing: the platform \"%s\" has no fonts, so each character "
                         "shows as a box\n", kFontFamily, QGuiApplication::platformName().toUtf8().constData());
        else if (used != kFontFamily && used != kFontFamilyJapanese)
            std::fprintf(stderr, "zelmora: font %s is missing; text uses %s, clipped to its cells\n", kFontFamily,
                         used.toUtf8().constData());
    }
    return font;
}

// Single bytes as the Shift-JIS character set reads them: ASCII, and the half-width
// katakana at 0xA1..0xDF. Every other byte, the lead byte of a double-byte character among
// them, has no character of its own; U+FFFF is in no font, so the font draws it as it draws
// any undefined character.
QChar ShiftJisCharacter(unsigned char c) {
    if (c >= 0x20 && c <= 0x7E) return QChar(c);
    if (c >= 0xA1 && c <= 0xDF) return QChar(char16_t(0xFF61 + (c - 0xA1)));
    return QChar(char16_t(0xFFFF));
}

// The glyph is drawn at the cell height and stretched to the cell width; whatever a
// substitute font draws beyond its cell is cut off.
const Glyph& GlyphFor(unsigned char c, int scaleX, int scaleY) {
    auto key = std::make_tuple(c, scaleX, scaleY);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    int w = 8 * scaleX, h = 16 * scaleY;
    QImage cell(w, h, QImage::Format_RGB32);
    cell.fill(Qt::black);
    {
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = CellFont(scaleY);
        p.setFont(font);
        p.setPen(Qt::white);
        p.scale(double(scaleX) / scaleY, 1.0);
        p.drawText(0, p.fontMetrics().ascent(), QString(ShiftJisCharacter(c)));
    }
    Glyph g{w, h, std::vector<bool>(std::size_t(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g.ink[std::size_t(y) * w + x] = qGray(cell.pixel(x, y)) >= 128;
    return glyphs.emplace(key, std::move(g)).first->second;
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
