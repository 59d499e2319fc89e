// SPDX-License-Identifier: GPL-3.0-or-later
// The shared part of the hosts. Glyphs are drawn by QPainter in white on black and read back
// as ink where a pixel is light; the catalogue is a QTranslator of the application, so that
// Qt's own look-ups answer for it too, one for the process whichever host loads it; WAV files
// are decoded by SDL_LoadWAV_RW.
#include "media_host.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "image_file.h"
#include "runtime/sound_file.h"
#include "sdl_library.h"

namespace {

constexpr const char* kFontFamily = "IPAMincho";
// Under a Japanese locale fontconfig names the same family in Japanese.
constexpr const char* kFontFamilyJapanese = "IPA明朝";

QFont CellFont(int pixelSize) {
    QFont font(kFontFamily);
    font.setPixelSize(pixelSize);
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

constexpr const char* kContext = "Zelmora";

std::unique_ptr<QTranslator> catalogue;

}  // namespace

bool MediaHost::decodeImage(const unsigned char* bytes, std::size_t size, const char* format, Picture& picture) {
    return DecodeImage(bytes, size, picture, format);
}

bool MediaHost::decodeWave(const std::vector<std::uint8_t>& file, Wave& wave, std::string& why) {
    const SdlLibrary* sdl = Sdl(why);
    if (!sdl) return false;
    std::lock_guard hold(sdl->inUse);
    sdl->SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");  // a cut file plays what it holds
    SDL_RWops* source = sdl->RWFromConstMem(file.data(), int(file.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!source || !sdl->LoadWAV_RW(source, 1, &spec, &buffer, &length)) {
        why = std::string("not a sound the loader reads: ") + sdl->GetError();
        return false;
    }
    wave.rate = spec.freq;
    wave.channels = spec.channels;
    wave.format = {SDL_AUDIO_BITSIZE(spec.format), SDL_AUDIO_ISFLOAT(spec.format) != 0,
                   SDL_AUDIO_ISSIGNED(spec.format) != 0, SDL_AUDIO_ISBIGENDIAN(spec.format) != 0};
    wave.data.assign(buffer, buffer + length);
    sdl->FreeWAV(buffer);
    return true;
}

// The cells are 8 × 16 at their scales, so the stretch is the ratio of the two scales.
std::vector<bool> MediaHost::drawGlyph(char16_t character, int width, int height) {
    QImage cell(width, height, QImage::Format_RGB32);
    cell.fill(Qt::black);
    {
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = CellFont(height);
        p.setFont(font);
        p.setPen(Qt::white);
        p.scale(2.0 * width / height, 1.0);
        p.drawText(0, p.fontMetrics().ascent(), QString(QChar(character)));
    }
    std::vector<bool> ink(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ink[std::size_t(y) * width + x] = qGray(cell.pixel(x, y)) >= 128;
    return ink;
}

bool MediaHost::loadCatalogue(const std::string& name, const std::string& folder) {
    if (catalogue) QCoreApplication::removeTranslator(catalogue.get());
    catalogue.reset();
    if (name.empty()) return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdString(name), QString::fromStdString(folder))) return false;
    QCoreApplication::installTranslator(translator.get());
    catalogue = std::move(translator);
    return true;
}

std::string MediaHost::translate(const std::string& source) {
    return QCoreApplication::translate(kContext, source.c_str()).toStdString();
}
