// The manifests' picture lines, as loose files under a "folder" entry or as frames under a "sheet" entry.
#pragma once

#include "packer/art/Picture.h"
#include "packer/core/Plan.h"

namespace packer {

struct ListedPicture : Picture {
    Entry destination;  ///< The "folder" or "sheet" entry above it.
};

std::vector<ListedPicture> listPictures(const Content& content);

/// The jobs refer to `kit`, which must outlive them.
void planPictures(const Content& content, const Kit& kit, Plan& plan);

}  // namespace packer
