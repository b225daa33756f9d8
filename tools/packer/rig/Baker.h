// Bakes figures into what the game plays: a sheet of frames and the animation file that times and places them.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

/// One job for each figure that says which folder of anim/ it is `in`.
void planFigures(const Content& content, Plan& plan);

}  // namespace packer
