// Small tools shared by the whole packer: files, strings, hashing and threads.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/Mistake.h"

namespace packer {

/// The whole file; one that cannot be read is a mistake of the line that asked for it.
std::string readFile(const std::filesystem::path& file, const Place& askedAt);
std::string readFile(const std::filesystem::path& file);
/// Makes the folders, then writes beside the file and renames, so that a running game never sees half of it.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

std::string_view trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
/// The number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);
std::string escapeXml(std::string_view text);

/// The bytes' BLAKE2b digest of 16 bytes, in 32 lower-case hexadecimal digits: the same on every machine and with
/// every C++ library. The version file gives it as each file's hash.
std::string fingerprint(std::string_view bytes);

/// Calls `work` with 0 to count - 1 on all cores, and passes on the first exception. May be nested.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace packer
