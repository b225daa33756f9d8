// The serial number of a sound's Ogg stream. An encoder's own choice is a random one, so the same sound would come out
// as other bytes on every pack, and the hot update would offer it to every player again.
#pragma once

#include <cstdint>
#include <string_view>

namespace packer {

/// The serial that stands for a file of the pack: the same name always gets the same one.
uint32_t oggSerialFor(std::string_view path);

}  // namespace packer
