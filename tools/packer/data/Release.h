// The two files that describe the rest of the pack to the updater: "version" and "Resources.zip".
#pragma once

#include "packer/core/Content.h"
#include "packer/core/PackFolder.h"

namespace packer {

/// Plans them from the files that `pack` holds so far.
void planRelease(const Content& content, const PackFolder& pack, Plan& plan);

}  // namespace packer
