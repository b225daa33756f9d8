// Draws a feature's pictures and effects side by side, with their names, for a person to look over.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

/// Writes the pages `folder`/FEATURE-N.png and returns their paths. The feature "glyphs" stands for the kit's glyphs.
std::vector<std::filesystem::path> writeContactSheet(const std::filesystem::path& content, const std::string& feature,
                                                     const std::filesystem::path& folder);

}  // namespace packer
