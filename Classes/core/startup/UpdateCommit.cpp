#include "core/startup/UpdateCommit.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>

#include "core/startup/PendingFile.h"
#include "core/startup/VersionRecord.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

/// Its name is no resource path, so no version file can name it or anything in it.
constexpr const char* kStagingFolder = "update.partial/";

/// Whether a regular file lies anywhere below the folder, other than those listed (full paths).
bool holdsFilesBesides(const fs::path& folder, const std::set<std::string, std::less<>>& besides) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error) && !besides.contains(entry->path().string())) return true;
    }
    return bool(error);
}

/// A plain file where the path needs a folder, put there by another version or another server, would stand in the
/// way for good; the version being committed has no such file.
void clearFoldersOf(const std::string& storagePath, const std::string& path) {
    fs::path folder = storagePath;
    const fs::path parts(path);
    for (auto part = parts.begin(); std::next(part) != parts.end(); ++part) {
        folder /= *part;
        std::error_code error;
        if (fs::exists(fs::symlink_status(folder, error)) && !fs::is_directory(fs::symlink_status(folder, error))) {
            logLine("remove file in the way %s", folder.c_str());
            fs::remove(folder, error);
        }
    }
}

/// And a folder where the path needs a file: only one that holds no file, such as one left empty by the deletions.
bool clearPlaceOf(const std::string& destination) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(destination, error))) return true;
    if (holdsFilesBesides(destination, {})) return false;
    logLine("remove folder in the way %s", destination.c_str());
    fs::remove_all(destination, error);
    return !error;
}

}  // namespace

UpdateCommit::UpdateCommit(std::string storagePath, std::string versionPath, std::string recordPath)
    : storagePath_(std::move(storagePath)),
      stagingPath_(storagePath_ + kStagingFolder),
      versionPath_(std::move(versionPath)),
      recordPath_(std::move(recordPath)) {}

std::string UpdateCommit::stagedPath(const std::string& path) const {
    return stagingPath_ + path;
}

void UpdateCommit::discard() const {
    std::error_code error;
    fs::remove_all(stagingPath_, error);
}

bool UpdateCommit::isClear(const std::vector<std::string>& files, const std::vector<std::string>& deletions) const {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(versionPath_, error))) {
        logLine("can not access file %s", versionPath_.c_str());
        return false;
    }
    std::set<std::string, std::less<>> deleted;
    for (const std::string& path : deletions) deleted.insert((fs::path(storagePath_) / path).string());
    for (const std::string& path : files) {
        const fs::path destination = fs::path(storagePath_) / path;
        if (fs::is_directory(fs::symlink_status(destination, error)) && holdsFilesBesides(destination, deleted)) {
            logLine("folder in the way %s", path.c_str());
            return false;
        }
    }
    return true;
}

bool UpdateCommit::commit(const std::vector<std::string>& files, const std::vector<std::string>& deletions,
                          const std::string& versionText) const {
    Json::Value record;
    record["version"] = versionText;
    record["files"] = Json::arrayValue;
    record["delete"] = Json::arrayValue;
    for (const std::string& path : files) record["files"].append(path);
    for (const std::string& path : deletions) record["delete"].append(path);
    const std::string text = JsonUtil::write(record);
    if (!Files::writeAtomically(recordPath_, text)) {
        logLine("can not access file %s", recordPath_.c_str());
        return false;
    }
    return apply(text);
}

std::optional<std::string> UpdateCommit::finishOrDiscard() const {
    const std::optional<std::string> text = Files::exists(recordPath_) ? Files::read(recordPath_) : std::nullopt;
    if (!text) {
        discard();
        return std::nullopt;
    }
    logLine("finish the update");
    if (!apply(*text)) return std::nullopt;
    const auto record = JsonUtil::parseJson(*text);
    return JsonUtil::getStringValue(record.value_or(Json::Value()), "version");
}

/// Each step can be taken again: a file already moved is no longer waiting, and a deleted one is gone.
bool UpdateCommit::apply(const std::string& recordText) const {
    const std::optional<Json::Value> record = JsonUtil::parseJson(recordText);
    const auto paths = [&](const char* name) {
        std::vector<std::string> listed;
        for (const Json::Value& path : JsonUtil::elements(*record, name)) {
            // Written by the game itself, but read back from the disc: held to the same rule.
            if (path.isString() && isResourcePath(path.asString())) listed.push_back(path.asString());
        }
        return listed;
    };
    const Json::Value* version = record ? JsonUtil::find(*record, "version") : nullptr;
    if (!version || !version->isString()) {
        // Written atomically, so never torn: this is no record of the game's. Nothing of it was moved.
        logLine("commit record unreadable %s", recordPath_.c_str());
        std::remove(recordPath_.c_str());
        discard();
        return false;
    }

    for (const std::string& path : paths("delete")) {
        if (std::remove((storagePath_ + path).c_str()) != 0 && errno != ENOENT) {
            logLine("remove file failed %s", path.c_str());
        }
    }
    for (const std::string& path : paths("files")) {
        const std::string staged = stagedPath(path);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(staged, error))) continue;
        const std::string destination = storagePath_ + path;
        clearFoldersOf(storagePath_, path);
        if (!clearPlaceOf(destination) || !createDirectory(fs::path(destination).parent_path()) ||
            std::rename(staged.c_str(), destination.c_str()) != 0) {
            logLine("can not access file %s", destination.c_str());
            return false;
        }
    }
    if (!Files::writeAtomically(versionPath_, version->asString())) {
        logLine("can not access file %s", versionPath_.c_str());
        return false;
    }
    std::remove(recordPath_.c_str());
    discard();
    return true;
}

}  // namespace kx
