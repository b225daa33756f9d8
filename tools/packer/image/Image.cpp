/*
 * Measures, cuts and pastes pictures row by row, and turns a picture into the bytes of a PNG. For
 * that, encodePng filters the rows, has deflated compress them into one zlib stream, and puts the
 * result between chunks framed by pngChunk.
 */
#include "packer/image/Image.h"

#include <zlib.h>

#include <algorithm>
#include <span>

namespace packer {
namespace {

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// Every setting of the compressor is spelled out: left to zlib's build, they could differ between two machines, and so
/// would the bytes of the same picture.
std::string deflated(std::span<const Bytef> bytes) {
    constexpr int kQuickCompression = 2;
    constexpr int kWindowBits = 15;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, kQuickCompression, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Room for the worst case, so a single deflate call with Z_FINISH can complete the stream.
    std::string data(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    const int result = deflate(&stream, Z_FINISH);
    data.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked after deflateEnd, so the compressor's memory is released on failure too.
    if (result != Z_STREAM_END) throw std::bad_alloc();
    return data;
}

}  // namespace

Area Image::visibleArea() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A wholly transparent picture gives one pixel, so that cropping to the result never makes an
    // empty image.
    return right < 0 ? Area{0, 0, 1, 1} : Area{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const Area& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

// Replaces the pixels, alpha included, without blending or clipping.
void Image::paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.at(0, row), source.width, &at(x, y + row));
}

std::string encodePng(const Image& image) {
    // Each byte is stored as its difference from the pixel to its left, which suits flat art.
    constexpr char kSubFilter = 1;
    const size_t stride = image.width * sizeof(Pixel);
    std::vector<Bytef> rows((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* in = reinterpret_cast<const Bytef*>(&image.at(0, y));
        Bytef* out = &rows[y * (stride + 1)];
        *out++ = kSubFilter;
        // The first pixel has no left neighbour and is stored as it is.
        std::copy_n(in, sizeof(Pixel), out);
        // Differences wrap at 256, so 10 after 250 is stored as 16. They are taken from the source
        // row, not from bytes already filtered.
        for (size_t i = sizeof(Pixel); i < stride; ++i) out[i] = in[i] - in[i - sizeof(Pixel)];
    }
    const std::string data = deflated(rows);

    // A braced list, because a plain literal would end at the first zero byte.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(image.width) + bigEndian(image.height) + eightBitRgba) +
           pngChunk("IDAT", data) + pngChunk("IEND", "");
}

}  // namespace packer
