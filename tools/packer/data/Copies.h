// What enters the pack unchanged: each feature's layouts/ and files/, and the manifests' "copy" entries.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

void planCopies(const Content& content, Plan& plan);

}  // namespace packer
