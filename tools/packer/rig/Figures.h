// The jobs of the manifests' `figure` and `still` entries.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

void planFigures(const Content& content, Plan& plan);

}  // namespace packer
