// Joins each feature's tables/NAME.json into one desc/NAME.json.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

void planTables(const Content& content, Plan& plan);

}  // namespace packer
