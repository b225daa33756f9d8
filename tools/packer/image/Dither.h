// Opaque pictures stored in 16 bits a pixel: the game uploads a picture whose colours all lie on the levels of
// 5-6-5 bits at half the memory, and an ordered dither keeps its gradients from banding.
#pragma once

#include "packer/image/Image.h"

namespace packer {

/// Moves every colour of an opaque picture onto a 5-6-5 level, dithered; false, and nothing changed, for a picture
/// that is not opaque.
bool ditherToSixteenBits(Image& image);

}  // namespace packer
