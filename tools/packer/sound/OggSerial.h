// Gives an Ogg stream the serial number of our choosing. The encoder picks one at random, so without this the same
// sound would come out as other bytes on every pack, and the hot update would offer it to every player again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packer {

/// Rewrites the serial of every page of `ogg`, and each page's checksum with it. Throws on bytes that are not whole
/// Ogg pages.
void setOggSerial(std::string& ogg, uint32_t serial);

/// The serial that stands for a file of the pack: the same name always gets the same one.
uint32_t oggSerialFor(std::string_view path);

}  // namespace packer
