// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_bitmap.h"

#include <cstdint>
#include <cstdlib>

namespace vaskorr::ui {
namespace {

// The 14-byte file header holds the "BM" signature and, at byte 10, the offset of the pixels; the
// info header follows at byte 14 and starts with its own size.
constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;  // the classic header; later ones are longer
// Both sides are capped, so `rowBytes * height` stays far inside 64 bits and the image allocation
// stays bounded.
constexpr std::int64_t kLargestSide = 4096;

// Little-endian read of four bytes at `at`; the caller keeps `at + 4` within `bytes`, and every
// offset used here lies inside the 54 bytes checked first.
std::uint32_t readU32(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t readU16(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

QImage decodePlainBitmap(const QByteArray& bytes) {
    // The 54-byte minimum covers every fixed field read below, the last of which ends at byte 33.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || !bytes.startsWith("BM")) return {};
    const std::uint32_t pixelsAt = readU32(bytes, 10);
    const std::uint32_t headerSize = readU32(bytes, 14);
    const auto width = static_cast<std::int32_t>(readU32(bytes, 18));
    const auto signedHeight = static_cast<std::int32_t>(readU32(bytes, 22));
    // One plane, 24 bits a pixel and compression 0. Longer, later info headers are accepted
    // because the pixels are found through `pixelsAt`, not through the header's length.
    const bool plain = headerSize >= kInfoHeaderSize && readU16(bytes, 26) == 1 &&
                       readU16(bytes, 28) == 24 && readU32(bytes, 30) == 0;
    // A negative height marks top-down rows; taking it in 64 bits keeps INT32_MIN from
    // overflowing.
    const std::int64_t height = std::llabs(std::int64_t{signedHeight});
    if (!plain || width <= 0 || width > kLargestSide || height == 0 || height > kLargestSide)
        return {};
    // Each row is padded to a multiple of 4 bytes: width 5 gives 15 bytes, and (15 + 3) / 4 * 4 =
    // 16.
    const std::int64_t rowBytes = (std::int64_t{width} * 3 + 3) / 4 * 4;
    // The pixels must start after both headers and fit whole inside `bytes`; the sum is computed
    // in 64 bits, so it cannot wrap.
    if (pixelsAt < kFileHeaderSize + headerSize || pixelsAt + rowBytes * height > bytes.size())
        return {};

    QImage image(width, static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    const bool bottomUp = signedHeight > 0;
    const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.constData()) + pixelsAt;
    for (int y = 0; y < image.height(); ++y) {
        // A bottom-up file stores the last row first, so image row y reads file row height - 1 -
        // y.
        const unsigned char* from = pixels + rowBytes * (bottomUp ? image.height() - 1 - y : y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The file stores blue, green, red; qRgb sets alpha to 255, so the premultiplied pixel
        // equals the plain one.
        for (int x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}

}  // namespace vaskorr::ui
