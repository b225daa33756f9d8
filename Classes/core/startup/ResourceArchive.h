// Unpacking the ZIP archive of resources that comes with the application.
#pragma once

#include <string>

namespace kx {

/// Extracts every entry below `folder`, which ends in a slash; an entry that points outside it is skipped.
/// False, logged, at the first that cannot be read or written. No file is ever left half written.
bool unpackArchive(const std::string& archivePath, const std::string& folder);

}  // namespace kx
