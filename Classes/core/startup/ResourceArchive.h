// Unpacking the ZIP archive of resources that comes with the application.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kx {

/// Extracts every entry below `folder`, which ends in a slash; an entry that is no resource path is skipped.
/// False, logged, at the first that cannot be read or written. No file is ever left half written.
bool unpackArchive(const std::string& archivePath, const std::string& folder);

struct ArchiveEntry {
    std::string name;
    uint32_t checksum = 0;
    uint64_t bytes = 0;

    bool operator==(const ArchiveEntry&) const = default;
};

/// What the archive's directory says, without unpacking anything: two archives with equal lists hold the same files.
/// Nothing when it cannot be read.
std::optional<std::vector<ArchiveEntry>> listArchive(const std::string& archivePath);

}  // namespace kx
