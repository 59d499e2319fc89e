// SPDX-License-Identifier: GPL-3.0-or-later
// Image files through Qt's image readers and writers.
#include "platform/image_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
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
    // into one of its size and format.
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
        image = announced.isValid() && into != QImage::Format_Invalid ? QImage(announced, into) : QImage();
        const uchar* mine = nullptr;
        if (!image.isNull()) {
            std::memset(image.bits(), fill, std::size_t(image.sizeInBytes()));
            mine = image.constBits();
        }
        if (!reader.read(&image)) return false;
        if (mine && image.constBits() == mine) break;
        if (attempt == 1) return false;
        announced = image.size();
        into = image.format();
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return false;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < picture.width; ++x) picture.pixels[std::size_t(y) * picture.width + x] = row[x] & 0xFFFFFF;
    }
    return true;
}
