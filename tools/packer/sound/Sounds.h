// The manifests' "sound", "voice" and "music" entries, as Ogg Vorbis files.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

void planSounds(const Content& content, Plan& plan);

}  // namespace packer
