// Joins each feature's tables/NAME.json into one desc/NAME.json. The tables named server* are the development server's
// own, its secrets among them: they go to a folder of their own as NAME.json, never into the pack that phones get.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

void planTables(const Content& content, Plan& plan);
void planServerTables(const Content& content, Plan& plan);

}  // namespace packer
