// The manifests' "particle" entries: a property list for the emitter, and its picture beside it.
#pragma once

#include "packer/art/Kit.h"
#include "packer/core/Plan.h"

namespace packer {

/// The jobs refer to `kit`, which must outlive them.
void planParticles(const Content& content, const Kit& kit, Plan& plan);

}  // namespace packer
