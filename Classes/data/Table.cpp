#include "data/Table.h"

#include "engine/io/Files.h"

namespace kx {

Json::Value readRows(const std::string& path, std::string_view rowsMember) {
    const std::optional<std::string> text = Files::read(path);
    std::optional<Json::Value> root = text ? JsonUtil::parseJson(*text) : std::nullopt;
    if (root && rowsMember.empty() && root->isArray()) return std::move(*root);
    if (root && !rowsMember.empty() && JsonUtil::member(*root, rowsMember).isArray()) {
        return std::move((*root)[std::string(rowsMember)]);
    }
    logMissing(text ? "or damaged data file" : "data file", path);
    return Json::arrayValue;
}

void forEachRow(const TableFile& file, const std::function<void(const Json::Value&)>& read) {
    if (file.beginLog) logLine("%s", file.beginLog);
    for (const Json::Value& row : readRows(file.path, file.rowsMember)) read(row);
    if (file.endLog) logLine("%s", file.endLog);
}

}  // namespace kx
