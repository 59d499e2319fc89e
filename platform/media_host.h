// SPDX-License-Identifier: GPL-3.0-or-later
// What every host does alike through the platform's libraries, without a window: pictures
// decoded by Qt's image readers, sounds by the sound library's loader, glyphs drawn by Qt
// and texts translated by its catalogue.
#pragma once

#include "runtime/host.h"

class MediaHost : public Host {
public:
    bool decodeImage(const unsigned char* bytes, std::size_t size, const char* format, Picture& picture) override;
    bool decodeWave(const std::vector<std::uint8_t>& file, Wave& wave, std::string& why) override;
    std::vector<bool> drawGlyph(char16_t character, int width, int height) override;
    bool loadCatalogue(const std::string& name, const std::string& folder) override;
    std::string translate(const std::string& source) override;
};
