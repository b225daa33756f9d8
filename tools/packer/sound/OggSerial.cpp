#include "packer/sound/OggSerial.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace packer {
namespace {

// A page header: "OggS", version, flags, granule position (8), serial (4), sequence (4), checksum (4), then the
// count of segments and their lengths.
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kHeaderSize = 27;

/// Ogg's CRC-32: polynomial 0x04c11db7, most significant bit first, no reflection, starting from zero.
uint32_t oggChecksum(std::string_view page) {
    static const std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = value & 0x80000000u ? (value << 1) ^ 0x04c11db7u : value << 1;
            table[i] = value;
        }
        return table;
    }();
    uint32_t crc = 0;
    for (const char byte : page) crc = (crc << 8) ^ kTable[((crc >> 24) ^ static_cast<uint8_t>(byte)) & 0xff];
    return crc;
}

void putLittleEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

void setOggSerial(std::string& ogg, uint32_t serial) {
    size_t page = 0;
    while (page < ogg.size()) {
        if (ogg.size() - page < kHeaderSize || ogg.compare(page, 4, "OggS") != 0) {
            throw std::runtime_error("not a whole Ogg page");
        }
        const size_t segments = static_cast<uint8_t>(ogg[page + kSegmentCountAt]);
        size_t size = kHeaderSize + segments;
        if (ogg.size() - page < size) throw std::runtime_error("not a whole Ogg page");
        for (size_t i = 0; i < segments; ++i) size += static_cast<uint8_t>(ogg[page + kHeaderSize + i]);
        if (ogg.size() - page < size) throw std::runtime_error("not a whole Ogg page");

        putLittleEndian(ogg, page + kSerialAt, serial);
        putLittleEndian(ogg, page + kChecksumAt, 0);
        putLittleEndian(ogg, page + kChecksumAt, oggChecksum(std::string_view(ogg).substr(page, size)));
        page += size;
    }
}

uint32_t oggSerialFor(std::string_view path) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(path.data()), path.size()));
}

}  // namespace packer
