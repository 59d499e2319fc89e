// Image files through Qt's image readers and writers.
#include "services/image_file.h"

#include <QImage>
#include <fstream>
#include <iterator>
#include <vector>

bool SaveImageFile(const std::string& path, const std::uint32_t* pixels, int width, int height) {
    // The image borrows the caller's buffer instead of copying it, so the pixels must stay valid
    // until save returns. The stride is width * 4 because rows follow one another without padding.
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32);
    return image.save(QString::fromStdString(path), "PNG");
}

bool ReadImageFile(const std::string& path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeImage(bytes.data(), bytes.size(), picture);
}

bool DecodeImage(const unsigned char* bytes, std::size_t size, Picture& picture, const char* format) {
    QImage image;
    if (!image.loadFromData(bytes, int(size), format)) return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    // A failed conversion leaves a null image; picture is written only after this check.
    if (image.isNull()) return false;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // Format_RGB32 keeps 0xFF in the top byte; masking it off leaves 0x00RRGGBB, so white is
        // 0xFFFFFF, the value CreatePicture fills with.
        for (int x = 0; x < picture.width; ++x) picture.pixels[std::size_t(y) * picture.width + x] = row[x] & 0xFFFFFF;
    }
    return true;
}
