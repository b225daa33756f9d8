// Turns the content folder into the pack.
#pragma once

#include <filesystem>
#include <string>

namespace packer {

/// Brings `pack` up to date and returns the number of jobs that had to run. Throws at the first mistake.
/// `edition` stands for the packer's own code: when it changes, everything is made again.
/// The development server's tables go to `serverTables` instead, unless it is empty.
size_t buildPack(const std::filesystem::path& content, const std::filesystem::path& pack,
                 const std::string& edition = {}, const std::filesystem::path& serverTables = {});

/// Where the server's tables of a pack are kept unless another folder is named: beside it, in server-tables/.
std::filesystem::path serverTablesBeside(const std::filesystem::path& pack);

}  // namespace packer
