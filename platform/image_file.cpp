// SPDX-License-Identifier: GPL-3.0-or-later
// Image files through Qt's image readers and writers.
#include "platform/image_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

bool SaveImageFile(const std::string& path, const std::uint32_t* pixels, int width, int height) {
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32);
    return image.save(QString::fromStdString(path), "PNG");
}

bool ReadImageFile(const std::string& path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeImage(bytes.data(), bytes.size(), picture);
}

bool DecodeImage(const unsigned char* bytes, std::size_t size, Picture& picture, const char* format,
                 std::uint8_t fill) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size));
    // A reader writes into the image it is given when that has the size and the format it
    // decodes into. What it announces beforehand may differ from that (a top-down bitmap's
    // height, a bitmap with an alpha mask); then the image it made itself is read again
    // into one of its size and format. An image of 32-bit pixels without alpha is decoded
    // straight into the picture's own memory, so that no second image of it is ever held.
    std::vector<std::uint32_t> pixels;
    QImage image;
    QSize announced;
    QImage::Format into = QImage::Format_Invalid;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QBuffer device(&data);
        device.open(QIODevice::ReadOnly);
        QImageReader reader(&device, format);
        if (attempt == 0) {
            announced = reader.size();
            into = reader.imageFormat();
        }
        if (!announced.isValid() || into == QImage::Format_Invalid) {
            image = QImage();
        } else if (into == QImage::Format_RGB32) {
            pixels.assign(std::size_t(announced.width()) * announced.height(), fill * 0x01010101u);
            image = QImage(reinterpret_cast<uchar*>(pixels.data()), announced.width(), announced.height(),
                           announced.width() * 4, QImage::Format_RGB32);
        } else {
            image = QImage(announced, into);
            std::memset(image.bits(), fill, std::size_t(image.sizeInBytes()));
        }
        const uchar* mine = image.isNull() ? nullptr : image.constBits();
        if (!reader.read(&image)) return false;
        if (mine && image.constBits() == mine) break;
        if (attempt == 1) return false;
        announced = image.size();
        into = image.format();
        pixels = {};
    }
    if (pixels.empty()) {
        image = image.convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) return false;
        pixels.resize(std::size_t(image.width()) * image.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            std::copy_n(row, image.width(), pixels.begin() + std::ptrdiff_t(y) * image.width());
        }
    }
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels = std::move(pixels);
    return true;
}
