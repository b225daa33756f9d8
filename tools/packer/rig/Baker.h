// Bakes figures into what the game plays: a sheet of frames and the animation file that times and places them.
#pragma once

#include "packer/core/Plan.h"
#include "packer/rig/Figure.h"

namespace packer::rig {

/// The files under anim/IN/NAME/.
Outputs bake(const FigureSource& source);

}  // namespace packer::rig
