// Merges every *.texts file into the catalogue, desc/text_cn.xml.
#pragma once

#include "packer/core/Content.h"
#include "packer/core/Plan.h"

namespace packer {

void planTexts(const Content& content, Plan& plan);

}  // namespace packer
