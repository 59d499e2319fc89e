// SPDX-License-Identifier: GPL-3.0-or-later
// Image files for tools and tests: canvas dumps and screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/media.h"

// Writes 0xRRGGBB pixels as a PNG file.
bool SaveImageFile(const std::string& path, const std::uint32_t* pixels, int width, int height);
// Reads any common image file (PNG, BMP, ...) into a picture; false when it cannot.
bool ReadImageFile(const std::string& path, Picture& picture);
// The same for the bytes of such a file. Naming the format ("BMP") spares the search
// through every image reader, which costs start-up time. The image is decoded into memory
// whose every byte is `fill` beforehand, so a pixel the reader leaves alone comes out the
// same each time, never as whatever the heap held.
bool DecodeImage(const unsigned char* bytes, std::size_t size, Picture& picture, const char* format = nullptr,
                 std::uint8_t fill = 0);
