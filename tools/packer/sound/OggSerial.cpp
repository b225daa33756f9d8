/*
 * Takes the path's CRC-32, which depends on its bytes and nothing else.
 */
#include "packer/sound/OggSerial.h"

#include <zlib.h>

namespace packer {

uint32_t oggSerialFor(std::string_view path) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(path.data()), path.size()));
}

}  // namespace packer
