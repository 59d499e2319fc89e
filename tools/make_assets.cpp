// SPDX-License-Identifier: GPL-3.0-or-later
// make_assets: draws every picture and synthesises every sound that the game reads, and writes
// the starting score file. Usage: make_assets [output directory]; run with
// QT_QPA_PLATFORM=offscreen where there is no display.
//
// Files written:
//   MAJ8B.BMP      tile sheet, 24-bit: pictures of 37 x 54 (47 rows of face, 7 rows of lower
//                  edge) at (8 + 42 (c - 1), 8 + 54 r), columns c 1..9, rows r 0..3
//   Figure.BMP     the digits 0..9, 10 x 18 each, side by side
//   OTO1.WAV       the click of a picked tile
//   OVER.WAV       the game-over phrase
//   qelvant_sc.dat an empty hi-score table: five records of 24 blanks
//   icons/<n>.png  the program's icon, n x n pixels for n = 16, 24, 32, 48, 64, 128, 256
//   icons/scalable.svg  the same icon as a drawing, for any size

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QString>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef MAKE_ASSETS_DEFAULT_DIR
#define MAKE_ASSETS_DEFAULT_DIR "assets"
#endif

namespace {

// ---------------------------------------------------------------------------------------------
// File writers

void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

// Windows bitmap, 24 bits per pixel, BI_RGB, rows bottom-up, each row padded to 4 bytes.
void WriteBmp24(const QImage& image, const std::string& path) {
    const int w = image.width(), h = image.height();
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> out;
    out.reserve(54 + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLE(out, 54 + imageSize, 4);  // file size
    PutLE(out, 0, 4);               // reserved
    PutLE(out, 54, 4);              // offset of the pixels
    PutLE(out, 40, 4);              // BITMAPINFOHEADER
    PutLE(out, static_cast<std::uint32_t>(w), 4);
    PutLE(out, static_cast<std::uint32_t>(h), 4);  // positive: bottom-up
    PutLE(out, 1, 2);               // planes
    PutLE(out, 24, 2);              // bits per pixel
    PutLE(out, 0, 4);               // BI_RGB
    PutLE(out, imageSize, 4);
    PutLE(out, 2835, 4);            // 72 dpi
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);               // colours used
    PutLE(out, 0, 4);               // important colours
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(qBlue(c)));
            out.push_back(static_cast<std::uint8_t>(qGreen(c)));
            out.push_back(static_cast<std::uint8_t>(qRed(c)));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < stride; ++pad) out.push_back(0);
    }
    WriteFile(path, out);
}

// 16-bit PCM mono. The samples must already lie within -1..1; a louder one is a fault of the
// synthesis, not something to hide by clipping.
void WriteWav16(const std::vector<double>& samples, int rate, const std::string& path) {
    std::vector<std::uint8_t> pcm;
    pcm.reserve(samples.size() * 2);
    for (double s : samples) {
        if (!(std::fabs(s) <= 1.0)) throw std::runtime_error(path + ": sample out of range");
        const long v = std::lround(s * 32767.0);
        PutLE(pcm, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    std::vector<std::uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLE(out, static_cast<std::uint32_t>(36 + pcm.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLE(out, 16, 4);                                   // fmt chunk size
    PutLE(out, 1, 2);                                    // PCM
    PutLE(out, 1, 2);                                    // mono
    PutLE(out, static_cast<std::uint32_t>(rate), 4);
    PutLE(out, static_cast<std::uint32_t>(rate * 2), 4); // bytes per second
    PutLE(out, 2, 2);                                    // block align
    PutLE(out, 16, 2);                                   // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLE(out, static_cast<std::uint32_t>(pcm.size()), 4);
    out.insert(out.end(), pcm.begin(), pcm.end());
    WriteFile(path, out);
}

// ---------------------------------------------------------------------------------------------
// The tile set

constexpr int kTileWidth = 37;
constexpr int kFaceHeight = 47;
constexpr int kEdgeHeight = 7;
constexpr int kTileHeight = kFaceHeight + kEdgeHeight;
constexpr int kSheetWidth = 386;
constexpr int kSheetHeight = 232;
constexpr double kCenterX = kTileWidth / 2.0;
constexpr double kCenterY = kFaceHeight / 2.0;

const QColor kFelt(0, 130, 0);
const QColor kIvoryTop(252, 249, 237);
const QColor kIvoryBottom(241, 234, 212);
const QColor kFaceOutline(148, 128, 92);
const QColor kFaceLight(255, 255, 251);
const QColor kFaceShade(222, 209, 174);
const QColor kFaceFoot(198, 182, 142);

const QColor kInkBlack(24, 22, 30);
const QColor kRed(196, 28, 32);
const QColor kGreen(18, 124, 64);
const QColor kBlue(28, 66, 164);

const QColor kBackBody(36, 80, 164);
const QColor kBackOutline(16, 36, 88);

struct Fonts {
    QFont mincho;  // every character of the set is cut in this one typeface
};

// A rectangle whose two top corners are rounded and whose bottom is square: the outline of a
// tile's face, which runs on into the lower edge.
QPainterPath TopRounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.left(), r.top(), r.left() + radius, r.top());
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + radius);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath BottomRounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom() - radius);
    path.quadTo(r.right(), r.bottom(), r.right() - radius, r.bottom());
    path.lineTo(r.left() + radius, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - radius);
    path.closeSubpath();
    return path;
}

// Fills the part of `path` inside `box`. A picture is clipped to the box; a drawing (the
// scalable icon) has no clip, so there the part is cut out of the path, which turns its
// curves into short lines, too coarse for the pictures' pixels.
void FillWithin(QPainter& p, const QPainterPath& path, const QRectF& box, const QColor& color) {
    if (p.paintEngine()->type() == QPaintEngine::SVG) {
        QPainterPath cut;
        cut.addRect(box);
        p.fillPath(path.intersected(cut), color);
        return;
    }
    p.save();
    p.setClipRect(box);
    p.fillPath(path, color);
    p.restore();
}

// The lower edge: the thickness of the tile seen from the front, a thin band of the ivory face
// layer over the blue back layer, drawn in the painter's rows 0..6.
void PaintEdge(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor body[kEdgeHeight] = {{190, 173, 132}, {231, 220, 190}, {212, 198, 162},
                                      {74, 114, 192},  {48, 90, 170},   {36, 72, 146},
                                      {26, 54, 118}};
    const QColor outline[kEdgeHeight] = {{140, 120, 86}, {150, 130, 94}, {140, 120, 86},
                                         {22, 46, 104},  {20, 42, 98},   {18, 38, 92},
                                         {14, 30, 76}};
    const QPainterPath outer = BottomRounded(QRectF(0, 0, kTileWidth, kEdgeHeight), 3.5);
    const QPainterPath inner = BottomRounded(QRectF(1, 0, kTileWidth - 2, kEdgeHeight - 1), 2.5);
    for (int row = 0; row < kEdgeHeight; ++row) {
        const QRectF band(0, row, kTileWidth, 1);
        FillWithin(p, outer, band, outline[row]);
        FillWithin(p, inner, band, body[row]);
    }
    p.restore();
}

// The edge on the felt: one drawing, copied under every picture of the sheet.
QImage MakeEdge() {
    QImage edge(kTileWidth, kEdgeHeight, QImage::Format_RGB32);
    edge.fill(kFelt);
    QPainter p(&edge);
    PaintEdge(p);
    return edge;
}

// The bevelled ivory face (rows 0..46 of a picture), on whatever lies below it: outline, a
// light rim on the top and left, a shaded rim on the right and bottom, and the face itself
// with a faint vertical gradient.
void PaintBlankFace(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    p.fillPath(TopRounded(QRectF(0, 0, kTileWidth, kFaceHeight), 3.5), kFaceOutline);
    p.fillPath(TopRounded(QRectF(1, 1, kTileWidth - 2, kFaceHeight - 1), 2.5), kFaceLight);
    p.fillPath(TopRounded(QRectF(2, 2, kTileWidth - 3, kFaceHeight - 3), 1.6), kFaceShade);
    QLinearGradient ivory(0, 2, 0, kFaceHeight - 3);
    ivory.setColorAt(0, kIvoryTop);
    ivory.setColorAt(1, kIvoryBottom);
    p.fillPath(TopRounded(QRectF(2, 2, kTileWidth - 4, kFaceHeight - 4), 1.6), ivory);
    p.fillRect(QRect(1, kFaceHeight - 1, kTileWidth - 2, 1), kFaceFoot);
    p.restore();
}

// ---- characters

QPainterPath GlyphPath(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// How a glyph is sized: scaled to fill its box (keeping its proportions), or at its font's own
// size. The numerals keep one size whatever the shape of their ink (一 is much flatter than 八).
enum class GlyphSize { Fit, Natural };

// Draws a glyph with its ink centred in `box`. `weight` thickens thin strokes with an outline
// in the glyph's own colour, `weight` pixels wide on the tile.
void DrawGlyph(QPainter& p, const QFont& font, const QString& text, const QRectF& box,
               const QColor& color, double weight, GlyphSize size) {
    const QPainterPath path = GlyphPath(font, text);
    const QRectF b = path.boundingRect();
    const double scale = size == GlyphSize::Fit
                             ? std::min(box.width() / b.width(), box.height() / b.height())
                             : 1.0;
    p.save();
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-b.center());
    p.setBrush(color);
    if (weight > 0) {
        p.setPen(QPen(color, weight / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(path);
    p.restore();
}

void PaintCharacterTile(QPainter& p, const Fonts& fonts, int number) {
    static const char16_t numerals[] = u"一二三四五六七八九";
    QFont numeralFont = fonts.mincho;
    numeralFont.setPixelSize(19);
    DrawGlyph(p, numeralFont, QString(QChar(numerals[number - 1])), QRectF(3, 3, kTileWidth - 6, 17),
              kInkBlack, 0.9, GlyphSize::Natural);
    DrawGlyph(p, fonts.mincho, QStringLiteral("萬"), QRectF(5, 21.5, kTileWidth - 10, 21.5), kRed, 0.5,
              GlyphSize::Fit);
}

void PaintHonourTile(QPainter& p, const Fonts& fonts, int honour, double extraWeight = 0) {
    // honour: 1..4 the winds east, south, west, north; 5 white, 6 green, 7 red dragon.
    // `extraWeight` thickens the strokes further, for pictures much smaller than a tile.
    if (honour == 5) {
        // The white dragon: an empty face with a blue double frame.
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlue, 1.6));
        p.drawRoundedRect(QRectF(7.5, 8.5, kTileWidth - 15, kFaceHeight - 17), 1.5, 1.5);
        p.setPen(QPen(kBlue, 0.9));
        p.drawRoundedRect(QRectF(10.5, 11.5, kTileWidth - 21, kFaceHeight - 23), 1, 1);
        p.restore();
        return;
    }
    static const char16_t glyphs[] = u"東南西北白發中";
    const QColor color = honour == 6 ? kGreen : honour == 7 ? kRed : kInkBlack;
    const double weight = honour == 7 ? 1.0 : honour == 6 ? 0.8 : 1.0;
    DrawGlyph(p, fonts.mincho, QString(QChar(glyphs[honour - 1])),
              QRectF(4.5, 6, kTileWidth - 9, kFaceHeight - 12), color, weight + extraWeight, GlyphSize::Fit);
}

// ---- circles

void DrawCircleDot(QPainter& p, QPointF c, double r, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color.darker(135));
    p.drawEllipse(c, r, r);
    p.setBrush(color);
    p.drawEllipse(c, r - 0.7, r - 0.7);
    p.setBrush(kIvoryTop);
    p.drawEllipse(c, r * 0.66, r * 0.66);
    p.setBrush(color);
    p.drawEllipse(c, r * 0.46, r * 0.46);
    if (r >= 5.5) {
        p.setBrush(kIvoryTop);
        p.drawEllipse(c, r * 0.17, r * 0.17);
    }
    p.restore();
}

// The one of circles: a large ornate disc, a blue rim, a green ring of petals and a red heart.
void PaintOneCircle(QPainter& p) {
    const QPointF c(kCenterX, kCenterY);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue.darker(130));
    p.drawEllipse(c, 14.5, 14.5);
    p.setBrush(kBlue);
    p.drawEllipse(c, 13.8, 13.8);
    p.setBrush(kIvoryTop);
    p.drawEllipse(c, 12.2, 12.2);
    p.setBrush(kGreen);
    p.drawEllipse(c, 11.2, 11.2);
    p.setBrush(kIvoryTop);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawEllipse(QPointF(c.x() + 9.0 * std::cos(a), c.y() + 9.0 * std::sin(a)), 1.3, 1.3);
    }
    p.drawEllipse(c, 7.0, 7.0);
    p.setBrush(kRed);
    p.drawEllipse(c, 6.2, 6.2);
    p.setBrush(kIvoryTop);
    p.drawEllipse(c, 3.4, 3.4);
    p.setBrush(kRed);
    p.drawEllipse(c, 2.3, 2.3);
    p.restore();
}

struct Dot {
    double x, y;
    QColor color;
};

void PaintCircleTile(QPainter& p, int number) {
    if (number == 1) {
        PaintOneCircle(p);
        return;
    }
    const QColor B = kBlue, G = kGreen, R = kRed;
    std::vector<Dot> dots;
    double r = 5;
    switch (number) {
    case 2: dots = {{18.5, 13.5, G}, {18.5, 33.5, B}}; r = 8.2; break;
    case 3: dots = {{9.5, 11, B}, {18.5, 23.5, R}, {27.5, 36, G}}; r = 6.3; break;
    case 4: dots = {{11, 13, B}, {26, 13, G}, {11, 34, G}, {26, 34, B}}; r = 6.6; break;
    case 5:
        dots = {{10, 11, B}, {27, 11, G}, {18.5, 23.5, R}, {10, 36, G}, {27, 36, B}};
        r = 6.0;
        break;
    case 6:
        dots = {{11.5, 10, G}, {25.5, 10, G}, {11.5, 25.5, R}, {25.5, 25.5, R},
                {11.5, 37, R}, {25.5, 37, R}};
        r = 5.4;
        break;
    case 7:
        dots = {{9, 8, G},      {18.5, 12, G},  {28, 16, G},  {11.5, 28, R},
                {25.5, 28, R},  {11.5, 38.5, R}, {25.5, 38.5, R}};
        r = 4.7;
        break;
    case 8:
        for (int row = 0; row < 4; ++row)
            for (double x : {12.0, 25.0}) dots.push_back({x, 8.5 + 10 * row, B});
        r = 4.7;
        break;
    case 9: {
        const QColor rows[3] = {B, R, G};
        for (int row = 0; row < 3; ++row)
            for (double x : {9.0, 18.5, 28.0}) dots.push_back({x, 10 + 13.5 * row, rows[row]});
        r = 4.7;
        break;
    }
    }
    for (const Dot& d : dots) DrawCircleDot(p, QPointF(d.x, d.y), r, d.color);
}

// ---- bamboos

// One bamboo stick centred at `c`, upright unless `angle` (degrees) tilts it: a rounded body
// with a light stripe, a knot in the middle and darker caps at both ends.
void DrawStick(QPainter& p, QPointF c, double length, double width, const QColor& color,
               double angle = 0) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const double hl = length / 2, hw = width / 2;
    const QColor dark = color.darker(175);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(-hw, -hl, width, length), hw * 0.8, hw * 0.8);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(-hw + 0.7, -hl + 1.2, width - 1.4, length - 2.4), hw * 0.5, hw * 0.5);
    // the knot: a dark band, a little wider than the stick
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(-hw - 0.4, -0.75, width + 0.8, 1.5), 0.7, 0.7);
    // highlight
    p.setPen(QPen(color.lighter(165), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-hw + 1.4, -hl + 2.0), QPointF(-hw + 1.4, -1.6));
    p.drawLine(QPointF(-hw + 1.4, 1.6), QPointF(-hw + 1.4, hl - 2.0));
    p.restore();
}

// The one of bamboos: a bird perched on a stem.
void PaintBird(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    // the stem it stands on
    DrawStick(p, QPointF(18.5, 40.5), 26, 3.6, kGreen, 90);
    // tail feathers, fanned out behind and below the body
    const struct { double angle; QColor color; } tail[] = {
        {-8, kBlue}, {-30, kGreen}, {-52, kBlue}};
    for (const auto& f : tail) {
        p.save();
        p.translate(21.5, 27);
        p.rotate(f.angle);
        p.setBrush(f.color.darker(130));
        p.drawEllipse(QPointF(0, 8), 2.8, 8.6);
        p.setBrush(f.color);
        p.drawEllipse(QPointF(0, 8), 2.0, 7.8);
        p.setBrush(kIvoryTop);
        p.drawEllipse(QPointF(0, 12.6), 1.5, 1.5);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(0, 12.6), 0.9, 0.9);
        p.restore();
    }
    // legs
    p.setPen(QPen(QColor(176, 104, 28), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 31), QPointF(15, 38.5));
    p.drawLine(QPointF(19.5, 31), QPointF(19.5, 38.5));
    p.setPen(Qt::NoPen);
    // body
    p.save();
    p.translate(18, 23);
    p.rotate(-25);
    p.setBrush(kGreen.darker(140));
    p.drawEllipse(QPointF(0, 0), 7.6, 10.2);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(0, 0), 6.8, 9.4);
    // red breast
    p.setBrush(kRed);
    p.drawEllipse(QPointF(-3.2, 1.5), 3.4, 6.2);
    // wing
    p.setBrush(kBlue);
    QPainterPath wing;
    wing.moveTo(0.5, -6);
    wing.cubicTo(6.5, -3, 6.5, 6, 3, 11);
    wing.cubicTo(1.2, 6, -0.5, 0, 0.5, -6);
    p.drawPath(wing);
    p.restore();
    // head
    p.setBrush(kGreen.darker(140));
    p.drawEllipse(QPointF(12.5, 10.5), 5.2, 5.0);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(12.5, 10.5), 4.5, 4.3);
    // crest
    p.setBrush(kRed);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(13 + 1.6 * i, 6.2);
        p.rotate(-20 + 22 * i);
        p.drawEllipse(QPointF(0, -2), 1.0, 2.4);
        p.restore();
    }
    // beak
    QPainterPath beak;
    beak.moveTo(8.4, 9.2);
    beak.lineTo(4.2, 11.2);
    beak.lineTo(8.6, 12.4);
    beak.closeSubpath();
    p.setBrush(QColor(222, 140, 30));
    p.drawPath(beak);
    // eye
    p.setBrush(kIvoryTop);
    p.drawEllipse(QPointF(11.6, 9.6), 1.5, 1.5);
    p.setBrush(kInkBlack);
    p.drawEllipse(QPointF(11.4, 9.6), 0.8, 0.8);
    p.restore();
}

struct Stick {
    double x, y, angle;
    QColor color;
};

void PaintBambooTile(QPainter& p, int number) {
    if (number == 1) {
        PaintBird(p);
        return;
    }
    const QColor B = kBlue, G = kGreen, R = kRed;
    std::vector<Stick> sticks;
    double length = 17, width = 5;
    switch (number) {
    case 2: sticks = {{18.5, 13.5, 0, B}, {18.5, 33.5, 0, G}}; length = 18; width = 6; break;
    case 3: sticks = {{18.5, 13.5, 0, B}, {11, 33.5, 0, G}, {26, 33.5, 0, G}}; length = 18; width = 5.8; break;
    case 4:
        sticks = {{11, 13.5, 0, G}, {26, 13.5, 0, B}, {11, 33.5, 0, B}, {26, 33.5, 0, G}};
        length = 18;
        width = 5.8;
        break;
    case 5:
        sticks = {{9, 13.5, 0, G},  {28, 13.5, 0, B}, {18.5, 23.5, 0, R},
                  {9, 33.5, 0, B},  {28, 33.5, 0, G}};
        length = 17;
        width = 5.2;
        break;
    case 6:
        for (double y : {13.5, 33.5})
            for (double x : {9.0, 18.5, 28.0}) sticks.push_back({x, y, 0, x == 18.5 ? B : G});
        length = 18;
        width = 5.2;
        break;
    case 7:
        sticks.push_back({18.5, 9.5, 0, R});
        for (double y : {23.5, 37.0})
            for (double x : {9.0, 18.5, 28.0}) sticks.push_back({x, y, 0, x == 18.5 ? B : G});
        length = 12.5;
        width = 5.2;
        break;
    case 8:
        // | /\ |  over  | \/ |
        sticks = {{7.5, 13.5, 0, G},    {14.5, 13.5, 20, B}, {22.5, 13.5, -20, B},
                  {29.5, 13.5, 0, G},   {7.5, 33.5, 0, G},   {14.5, 33.5, -20, B},
                  {22.5, 33.5, 20, B},  {29.5, 33.5, 0, G}};
        length = 17.5;
        width = 4.6;
        break;
    case 9:
        for (double y : {9.5, 23.5, 37.5})
            for (double x : {9.0, 18.5, 28.0}) sticks.push_back({x, y, 0, x == 18.5 ? R : G});
        length = 12.5;
        width = 5.2;
        break;
    }
    for (const Stick& s : sticks) DrawStick(p, QPointF(s.x, s.y), length, width, s.color, s.angle);
}

// ---- back

// The back of a tile: blue, with a light rim, an inner frame and a fine diamond lattice.
void PaintBack(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    p.fillPath(TopRounded(QRectF(0, 0, kTileWidth, kFaceHeight), 3.5), kBackOutline);
    p.fillPath(TopRounded(QRectF(1, 1, kTileWidth - 2, kFaceHeight - 1), 2.5), QColor(96, 140, 214));
    p.fillPath(TopRounded(QRectF(2, 2, kTileWidth - 3, kFaceHeight - 3), 1.6), QColor(26, 58, 128));
    p.fillPath(TopRounded(QRectF(2, 2, kTileWidth - 4, kFaceHeight - 4), 1.6), kBackBody);
    p.fillRect(QRect(1, kFaceHeight - 1, kTileWidth - 2, 1), QColor(20, 44, 100));
    const QRectF inner(5.5, 5.5, kTileWidth - 11, kFaceHeight - 11);
    p.setClipRect(inner);
    p.setPen(QPen(QColor(62, 108, 192), 0.9));
    for (double d = -60; d < 60; d += 6) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + 40, inner.top() + 40));
        p.drawLine(QPointF(inner.right() - d, inner.top()), QPointF(inner.right() - d - 40, inner.top() + 40));
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(132, 168, 228), 1.0));
    p.drawRoundedRect(inner, 1.5, 1.5);
    p.restore();
}

// ---- the sheet

// One picture of the sheet: `paintFace` draws rows 0..46, the shared edge fills rows 47..53.
QImage MakePicture(const std::function<void(QPainter&)>& paintFace, const QImage& edge) {
    QImage picture(kTileWidth, kTileHeight, QImage::Format_RGB32);
    picture.fill(kFelt);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setClipRect(QRect(0, 0, kTileWidth, kFaceHeight));
        paintFace(p);
    }
    QPainter p(&picture);
    p.drawImage(0, kFaceHeight, edge);
    return picture;
}

QImage MakeTileSheet(const Fonts& fonts) {
    const QImage edge = MakeEdge();
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheet.fill(kFelt);
    QPainter sp(&sheet);
    auto place = [&](int column, int row, const std::function<void(QPainter&)>& content) {
        const QImage picture = MakePicture(
            [&](QPainter& p) {
                PaintBlankFace(p);
                content(p);
            },
            edge);
        sp.drawImage(8 + 42 * (column - 1), 8 + 54 * row, picture);
    };
    for (int n = 1; n <= 9; ++n) {
        place(n, 0, [&](QPainter& p) { PaintCharacterTile(p, fonts, n); });
        place(n, 1, [&](QPainter& p) { PaintCircleTile(p, n); });
        place(n, 2, [&](QPainter& p) { PaintBambooTile(p, n); });
    }
    for (int n = 1; n <= 7; ++n) place(n, 3, [&](QPainter& p) { PaintHonourTile(p, fonts, n); });
    sp.drawImage(8 + 42 * 7, 8 + 54 * 3, MakePicture(PaintBack, edge));
    return sheet;
}

// ---------------------------------------------------------------------------------------------
// The program's icon: the red dragon tile of the sheet, standing upright on a transparent
// square, redrawn at each size rather than scaled so that small icons stay sharp.

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The drawing's own size, large enough for the glyph's strokes to need no thickening.
const int kScalableIconSize = 256;

// Paints the icon on a `size` x `size` square, on a picture or into a drawing.
void PaintIcon(QPainter& p, const Fonts& fonts, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size * 0.94 / kTileHeight;
    p.translate((size - kTileWidth * scale) / 2, (size - kTileHeight * scale) / 2);
    p.scale(scale, scale);
    PaintBlankFace(p);
    // Below 48 pixels the glyph's strokes would come out thinner than a pixel.
    PaintHonourTile(p, fonts, 7, std::max(0.0, 1.9 / scale - 2.5));
    p.translate(0, kFaceHeight);
    PaintEdge(p);
}

QImage MakeIcon(const Fonts& fonts, int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    PaintIcon(p, fonts, size);
    return icon;
}

void WriteScalableIcon(const Fonts& fonts, const std::string& path) {
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(path));
    svg.setSize(QSize(kScalableIconSize, kScalableIconSize));
    svg.setViewBox(QRect(0, 0, kScalableIconSize, kScalableIconSize));
    svg.setTitle(QStringLiteral("Zelmora"));
    QPainter p;
    if (!p.begin(&svg)) throw std::runtime_error("cannot write " + path);
    PaintIcon(p, fonts, kScalableIconSize);
    if (!p.end()) throw std::runtime_error("cannot write " + path);
}

// ---------------------------------------------------------------------------------------------
// The digits: bright seven-segment figures on black, with the unlit segments faintly visible.

QImage MakeDigits() {
    constexpr int kW = 10, kH = 18;
    QImage sheet(10 * kW, kH, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    // segments a b c d e f g, as in the usual lettering of a seven-segment display
    static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const QColor lit(255, 224, 48), unlit(30, 24, 4);
    auto horizontal = [](double x0, double x1, double y) {
        QPainterPath s;
        s.moveTo(x0, y);
        s.lineTo(x0 + 1, y - 1);
        s.lineTo(x1 - 1, y - 1);
        s.lineTo(x1, y);
        s.lineTo(x1 - 1, y + 1);
        s.lineTo(x0 + 1, y + 1);
        s.closeSubpath();
        return s;
    };
    auto vertical = [](double x, double y0, double y1) {
        QPainterPath s;
        s.moveTo(x, y0);
        s.lineTo(x + 1, y0 + 1);
        s.lineTo(x + 1, y1 - 1);
        s.lineTo(x, y1);
        s.lineTo(x - 1, y1 - 1);
        s.lineTo(x - 1, y0 + 1);
        s.closeSubpath();
        return s;
    };
    // digit box x 1..9, y 1..17; the gaps of half a pixel keep the segments apart
    const double L = 2, R = 8, T = 2, M = 9, B = 16;
    const QPainterPath segment[7] = {
        horizontal(L + 0.5, R - 0.5, T), vertical(R, T + 0.5, M - 0.5), vertical(R, M + 0.5, B - 0.5),
        horizontal(L + 0.5, R - 0.5, B), vertical(L, M + 0.5, B - 0.5), vertical(L, T + 0.5, M - 0.5),
        horizontal(L + 0.5, R - 0.5, M)};
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int d = 0; d < 10; ++d) {
        p.save();
        p.translate(kW * d, 0);
        for (int s = 0; s < 7; ++s) p.fillPath(segment[s], (kSegments[d] >> s) & 1 ? lit : unlit);
        p.restore();
    }
    return sheet;
}

// ---------------------------------------------------------------------------------------------
// The sounds

constexpr int kRate = 44100;

// Scales `samples` so that the loudest one reaches `peak`.
void Normalise(std::vector<double>& samples, double peak) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0)
        for (double& s : samples) s *= peak / loudest;
}

// A tile set down on another: a hard knock made of a few quickly damped high resonances over
// a very short burst of noise, then a faint second knock as the tile settles. 75 ms.
std::vector<double> MakeClick() {
    const int n = kRate * 75 / 1000;
    std::vector<double> out(n, 0.0);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    struct Mode { double freq, tau, amp; };
    const Mode modes[] = {{1450, 0.0060, 0.35}, {2650, 0.0045, 1.0}, {3900, 0.0030, 0.7},
                          {5600, 0.0020, 0.45}, {7800, 0.0012, 0.25}};
    auto knock = [&](double start, double gain) {
        double lowpassed = 0;
        for (int i = 0; i < n; ++i) {
            const double t = i / double(kRate) - start;
            if (t < 0) continue;
            const double attack = std::min(1.0, t / 0.0003);
            double s = 0;
            for (const Mode& m : modes) s += m.amp * std::exp(-t / m.tau) * std::sin(2 * M_PI * m.freq * t);
            // the contact noise, softened a little so that it does not hiss
            lowpassed += 0.45 * (noise(random) - lowpassed);
            s += 0.6 * lowpassed * std::exp(-t / 0.0008);
            out[i] += gain * attack * s;
        }
    };
    knock(0.0, 1.0);
    knock(0.018, 0.28);
    // a smooth end: the last 15 ms fade to silence
    const int fade = kRate * 15 / 1000;
    for (int i = 0; i < fade; ++i) out[n - 1 - i] *= double(i) / fade;
    Normalise(out, 0.6);
    return out;
}

// The game-over phrase: four soft mallet notes falling down an A minor chord, E5 C5 A4 E4,
// the last left to ring out. 1.6 s.
std::vector<double> MakeGameOver() {
    const int n = kRate * 16 / 10;
    std::vector<double> out(n, 0.0);
    struct Note { double start, freq, length; };
    const Note notes[] = {{0.00, 659.26, 0.50}, {0.24, 523.25, 0.50}, {0.48, 440.00, 0.55},
                          {0.72, 329.63, 0.88}};
    struct Partial { double ratio, amp, tau; };
    // a warm bar: strong fundamental, a little octave, the bright fourth partial only at the
    // stroke of the mallet
    const Partial partials[] = {{1.0, 1.0, 0.45}, {2.0, 0.22, 0.22}, {3.0, 0.08, 0.12}, {4.0, 0.10, 0.03}};
    for (const Note& note : notes) {
        const int first = static_cast<int>(note.start * kRate);
        const int count = std::min(n - first, static_cast<int>(note.length * kRate));
        for (int i = 0; i < count; ++i) {
            const double t = i / double(kRate);
            const double attack = std::min(1.0, t / 0.006);
            const double release = std::min(1.0, (count - i) / (0.05 * kRate));
            double s = 0;
            for (const Partial& pa : partials)
                s += pa.amp * std::exp(-t / pa.tau) * std::sin(2 * M_PI * note.freq * pa.ratio * t);
            out[first + i] += attack * release * s;
        }
    }
    Normalise(out, 0.7);
    return out;
}

// ---------------------------------------------------------------------------------------------

Fonts LoadFonts() {
    auto load = [](const char* path) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) throw std::runtime_error(std::string("cannot load font ") + path);
        QFont font(families.first());
        font.setPixelSize(64);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    };
    return {load("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf")};
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: make_assets [output directory]\n");
        return 2;
    }
    const QString dirName = QString::fromLocal8Bit(argc == 2 ? argv[1] : MAKE_ASSETS_DEFAULT_DIR);
    try {
        if (!QDir().mkpath(dirName)) throw std::runtime_error("cannot make " + dirName.toStdString());
        const std::string dir = QDir(dirName).absolutePath().toStdString() + "/";
        const Fonts fonts = LoadFonts();
        WriteBmp24(MakeTileSheet(fonts), dir + "MAJ8B.BMP");
        WriteBmp24(MakeDigits(), dir + "Figure.BMP");
        WriteWav16(MakeClick(), kRate, dir + "OTO1.WAV");
        WriteWav16(MakeGameOver(), kRate, dir + "OVER.WAV");
        WriteFile(dir + "qelvant_sc.dat", std::vector<std::uint8_t>(5 * 24, ' '));
        if (!QDir().mkpath(QString::fromStdString(dir + "icons")))
            throw std::runtime_error("cannot make " + dir + "icons");
        for (int size : kIconSizes) {
            const std::string path = dir + "icons/" + std::to_string(size) + ".png";
            if (!MakeIcon(fonts, size).save(QString::fromStdString(path), "PNG"))
                throw std::runtime_error("cannot write " + path);
        }
        WriteScalableIcon(fonts, dir + "icons/scalable.svg");
        std::printf("assets written to %s\n", dir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
