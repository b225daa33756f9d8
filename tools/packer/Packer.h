// Turns the content folder into the pack.
#pragma once

#include <filesystem>
#include <string>

namespace packer {

/// Brings `pack` up to date and returns the number of jobs that had to run. Throws at the first mistake.
/// `edition` stands for the packer's own code: when it changes, everything is made again.
size_t buildPack(const std::filesystem::path& content, const std::filesystem::path& pack,
                 const std::string& edition = {});

}  // namespace packer
