// Encodes samples as an Ogg Vorbis stream, with the encoder that this build makes from source (see vorbis/): the same
// samples give the same bytes on every processor.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace packer {

/// One channel at `rate` samples a second, as one logical stream with the given serial. Throws when the encoder takes
/// no such rate.
std::string encodeOggVorbis(std::span<const float> samples, int rate, uint32_t serial);

}  // namespace packer
