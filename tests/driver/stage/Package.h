// A new application package, as an upgrade of the app brings it: the pack, with one file of its archive changed.
#pragma once

#include <filesystem>
#include <string>

namespace drive {

/// Writes the package into `folder`: the pack's files, bar its archive and version file, which gain `file` with
/// `oldText` replaced by `newText`, at `version`.
void makeUpgradedPackage(const std::filesystem::path& pack, const std::filesystem::path& folder,
                         const std::string& file, const std::string& oldText, const std::string& newText,
                         const std::string& version);

}  // namespace drive
