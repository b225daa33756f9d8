// Plays the notation of a "sound", "voice" or "music" entry: one track on each indented line.
#pragma once

#include "packer/core/Manifest.h"
#include "packer/sound/Instruments.h"

namespace packer {

/// With `loops`, shorter tracks repeat to fill the longest, and what rings past the end sounds at the start.
Samples playScore(const Entry& score, bool loops);

}  // namespace packer
