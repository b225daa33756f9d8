/*
 * Reads a JSON data file into an array of rows and hands them one at a time to a callback. While
 * that runs, a thread-local position holds the path and row number, so a cell conversion deep in
 * the callback can log where it stands without being passed either.
 */
#include "data/Table.h"

#include <fmt/format.h>

#include <utility>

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

namespace {

/// What forEachRow() is reading on this thread, for logMisfit().
struct Reading {
    const char* path = nullptr;
    int row = 0;
};
thread_local Reading reading;

}  // namespace

void forEachRow(const TableFile& file, const std::function<void(const Json::Value&)>& read) {
    if (file.beginLog) logLine("%s", file.beginLog);
    // The position in force is saved and put back at the end, so a callback that loads another
    // table goes on with its own file and row.
    const Reading outer = std::exchange(reading, {file.path, 0});
    for (const Json::Value& row : readRows(file.path, file.rowsMember)) {
        ++reading.row;
        read(row);
    }
    reading = outer;
    if (file.endLog) logLine("%s", file.endLog);
}

void logMisfit(const char* expected, std::string_view key) {
    const std::string where = reading.path ? fmt::format("{} row {} ", reading.path, reading.row) : std::string();
    logMissing(expected, fmt::format("{}\"{}\"", where, key));
}

}  // namespace kx
