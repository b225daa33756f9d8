// The manifests' "effect" entries: a moving style, drawn frame by frame into anim/effect/NAME/.
#pragma once

#include "packer/art/Picture.h"
#include "packer/core/Plan.h"

namespace packer {

/// The frames of an "effect" entry, in order.
std::vector<Picture> effectFrames(const Entry& entry);

/// The jobs refer to `kit`, which must outlive them.
void planEffects(const Content& content, const Kit& kit, Plan& plan);

}  // namespace packer
