// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a bitmap file loaded as the start-up loads "MAJ8B.BMP". A refused file is a
// runtime error; a loaded one has every pixel of its size, and every pixel decoded: the
// same bytes decoded into memory filled with other bytes beforehand give the same image.
#include <cstdlib>

#include "platform/image_file.h"
#include "runtime/media.h"
#include "runtime/program.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetForInput();
    InputFile file(data, size);
    Picture picture;
    try {
        LoadPicture(picture, file.name());
    } catch (const RuntimeError&) {
        return 0;
    }
    if (picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height)) std::abort();
    Picture again;
    if (!DecodeImage(data, size, again, "BMP", 0xFF) || again.pixels != picture.pixels) std::abort();
    DrawPicture(nullptr, picture, 0, 0);
    return 0;
}
