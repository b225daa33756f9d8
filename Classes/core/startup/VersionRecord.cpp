#include "core/startup/VersionRecord.h"

#include <fmt/format.h>

#include <set>

#include "data/JsonUtil.h"
#include "engine/base/Log.h"

namespace kx {

std::optional<VersionRecord> VersionRecord::parse(std::string_view text, std::string& mistake) {
    std::optional<Json::Value> json = JsonUtil::parseJson(text);
    if (!json || !JsonUtil::member(*json, "version").isString() || !JsonUtil::member(*json, "data").isObject()) {
        mistake = json ? R"(it lacks "version" or "data")" : "it is not JSON";
        return std::nullopt;
    }
    VersionRecord record;
    record.json_ = std::move(*json);
    return record;
}

std::string VersionRecord::version() const {
    return JsonUtil::getStringValue(json_, "version");
}

const Json::Value& VersionRecord::hashes() const {
    return JsonUtil::member(json_, "data");
}

int VersionRecord::sizeOf(std::string_view path) const {
    return std::max(0, JsonUtil::getIntValue(JsonUtil::member(json_, "size"), path));
}

std::optional<int64_t> VersionRecord::declaredSize(std::string_view path) const {
    const Json::Value* size = JsonUtil::find(JsonUtil::member(json_, "size"), path);
    if (!size || !size->isIntegral() || !size->isInt64() || size->asInt64() < 0) return std::nullopt;
    return size->asInt64();
}

std::string VersionRecord::toText() const {
    return JsonUtil::write(json_);
}

namespace {

/// A file that is also a folder of other files of the version would take their place, or they its.
bool isRefused(const std::string& path, bool isFolder = false) {
    if (!isFolder && isResourcePath(path)) return false;
    logLine("refuse path %s", printablePath(path).c_str());
    return true;
}

/// What the game and the desktop's shell write into the storage folder themselves. The folder is shared with the
/// resources.
constexpr std::array kOwnFiles{"settings.json", "version", "Resources.zip", "sealing.key", "update.commit"};
constexpr std::array kOwnSuffixes{".partial", ".tmp"};

bool equalsIgnoringCase(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// Every folder that the paths need.
std::set<std::string, std::less<>> foldersOf(const std::vector<std::string>& paths) {
    std::set<std::string, std::less<>> folders;
    for (const std::string& path : paths) {
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            folders.insert(path.substr(0, slash));
        }
    }
    return folders;
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

}  // namespace

std::vector<FileOper> createQueue(const VersionRecord& local, const VersionRecord& remote, const HoldsFile& holds) {
    logLine("createQueue");
    std::vector<FileOper> queue;
    const std::vector<std::string> paths = JsonUtil::memberNames(remote.hashes());
    const auto folders = foldersOf(paths);
    for (const std::string& path : paths) {
        if (isRefused(path, folders.contains(path))) continue;
        const Json::Value* localHash = JsonUtil::find(local.hashes(), path);
        const Json::Value& remoteHash = JsonUtil::member(remote.hashes(), path);
        const bool recorded = localHash && *localHash == remoteHash;
        if (holds ? holds(path, JsonUtil::asString(remoteHash), recorded) : recorded) continue;
        queue.push_back({localHash ? FileOper::Kind::Update : FileOper::Kind::Add, path, remote.sizeOf(path)});
    }
    for (const std::string& path : JsonUtil::memberNames(local.hashes())) {
        if (JsonUtil::has(remote.hashes(), path) || isRefused(path)) continue;
        logLine("queue delete %s", path.c_str());
        queue.push_back({FileOper::Kind::Delete, path});
    }
    return queue;
}

bool isContainedPath(std::string_view path) {
    // The system would stop reading at a zero byte, and see another path than the one checked here; a line break
    // would start a line of its own in the log.
    if (path.empty() || path.starts_with('/') || std::ranges::any_of(path, isControl)) return false;
    return std::ranges::none_of(std::filesystem::path(path), [](const auto& part) { return part == ".."; });
}

bool isResourcePath(std::string_view path) {
    // The parts of a path do not show an empty one inside it.
    if (!isContainedPath(path) || path.find("//") != std::string_view::npos) return false;
    const std::filesystem::path parts(path);
    // "./settings.json" and "version/" name the game's own files too, and a file system may ignore case. A folder
    // "settings.json.tmp" or "desc/a.xml.partial" would make every later write of that file fail.
    return std::ranges::none_of(parts, [](const std::filesystem::path& part) {
        const std::string name = part.string();
        return name.empty() || name == "." ||
               std::ranges::any_of(kOwnFiles, [&](std::string_view own) { return equalsIgnoringCase(name, own); }) ||
               std::ranges::any_of(kOwnSuffixes, [&](std::string_view suffix) {
                   return name.size() >= suffix.size() &&
                          equalsIgnoringCase(std::string_view(name).substr(name.size() - suffix.size()), suffix);
               });
    });
}

std::string printablePath(std::string_view path) {
    if (std::ranges::none_of(path, isControl)) return std::string(path);
    return fmt::format("{:?}", path);
}

}  // namespace kx
