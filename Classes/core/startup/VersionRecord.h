// The version file, which lists every resource with its hash, and what it takes to get from one version to another.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// {"version": text, "data": {path: hash}, "size": {path: bytes}}. Each hash is the `ContentHash` of the file's bytes.
class VersionRecord {
public:
    /// No version and no files.
    VersionRecord() = default;
    /// Nothing, and the reason in `mistake`, unless the text is JSON with a text "version" and an object "data".
    static std::optional<VersionRecord> parse(std::string_view text, std::string& mistake);

    std::string version() const;
    const Json::Value& hashes() const;
    int sizeOf(std::string_view path) const;
    /// What "size" says of the path; nothing when it says nothing, or nothing that a file could be.
    std::optional<int64_t> declaredSize(std::string_view path) const;
    std::string toText() const;

private:
    Json::Value json_;
};

struct FileOper {
    enum class Kind { Update, Add, Delete };

    Kind kind;
    std::string path;
    /// Bytes, as the version file declares them; deletions have none.
    int size = 0;

    bool operator==(const FileOper&) const = default;
};

/// Whether the file that the device holds at a path has the hash, which is what the local record says of it or not.
using HoldsFile = std::function<bool(const std::string& path, const std::string& hash, bool recorded)>;

/// Downloads first, then deletions, each in the order of their paths. Paths that are not resource paths are left out,
/// and logged. With `holds`, what the device holds decides: a file that both records give the same hash is downloaded
/// again when the device's differs, and one whose bytes the device already has is not downloaded.
std::vector<FileOper> createQueue(const VersionRecord& local, const VersionRecord& remote, const HoldsFile& holds = {});

/// Whether a path from outside stays below the folder that it is appended to.
bool isContainedPath(std::string_view path);

/// Whether a version file or the archive may name the path: contained, made of plain names, and no part of it one of
/// the files that the game and its shell keep beside the resources (the settings, the version record, the archive's
/// copy, the desktop's sealing key, the update's commit record) or a name of what is being written (`.partial`,
/// `.tmp`). Such a name as a folder would stand where the game writes, for good.
bool isResourcePath(std::string_view path);

/// A path from outside as a log line may show it: one with a line break or another control character is quoted and
/// escaped, so that it cannot forge lines of its own.
std::string printablePath(std::string_view path);

}  // namespace kx
