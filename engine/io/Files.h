// Finding and reading resources. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::Files {

/// The folder the game may write to, ending in a slash.
std::string writablePath();
void setWritablePath(std::string folder);

/// The folders in which a relative name is looked for, first hit first; each ends in a slash.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);
/// Puts a folder before all others, moving it there if it is already listed.
void addSearchPathInFront(std::string folder);

/// The full path of a file; empty when there is none. An absolute name is taken as it is.
std::string locate(std::string_view name);
bool exists(std::string_view name);
/// The whole file; nothing when it is absent or unreadable. The caller knows what it was for, and logs.
std::optional<std::string> read(std::string_view name);

/// Writes a temporary file and renames it, so that the path holds the old bytes or the new, never a mixture.
/// Creates missing folders.
bool writeAtomically(const std::string& path, std::string_view bytes);

}  // namespace kx::Files
