// Groups of table rows that share their columns and are repeated in variants (docs/content.md gives the format).
#pragma once

#include "packer/core/Json.h"

namespace packer {

/// The table with each group, among its "data" or in its root array, replaced by the rows it stands for.
Json::Value expandRowGroups(Json::Value table, const JsonFile& file);

}  // namespace packer
