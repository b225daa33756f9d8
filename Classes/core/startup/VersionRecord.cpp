#include "core/startup/VersionRecord.h"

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

std::string VersionRecord::toText() const {
    return JsonUtil::write(json_);
}

std::vector<FileOper> createQueue(const VersionRecord& local, const VersionRecord& remote) {
    logLine("createQueue");
    std::vector<FileOper> queue;
    for (const std::string& path : JsonUtil::memberNames(remote.hashes())) {
        if (!isContainedPath(path)) continue;
        const Json::Value* localHash = JsonUtil::find(local.hashes(), path);
        if (!localHash) {
            queue.push_back({FileOper::Kind::Add, path});
        } else if (*localHash != JsonUtil::member(remote.hashes(), path)) {
            queue.push_back({FileOper::Kind::Update, path, remote.sizeOf(path)});
        }
    }
    for (const std::string& path : JsonUtil::memberNames(local.hashes())) {
        if (!isContainedPath(path) || JsonUtil::has(remote.hashes(), path)) continue;
        logLine("queue delete %s", path.c_str());
        queue.push_back({FileOper::Kind::Delete, path});
    }
    return queue;
}

bool isContainedPath(std::string_view path) {
    // The system would stop reading at a zero byte, and see another path than the one checked here.
    if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    return std::ranges::none_of(std::filesystem::path(path), [](const auto& part) { return part == ".."; });
}

}  // namespace kx
