/*
 * Loads JSON tables from two folders on first use and answers lookups by column value, by
 * configuration key and along experience curves. A lookup goes through an index of one column,
 * built on its first use from the cached rows, so even reading calls may change the object.
 * Indexes hold pointers into those cached rows; nothing here removes or reloads a table, which
 * keeps pointers and references handed out valid for as long as the object lives.
 */
#include "server/Tables.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "server/Codes.h"
#include "server/Json.h"

namespace server {

namespace {

// The prefix alone decides the folder, so a pack table whose name began with it would be sought
// among the server's own.
constexpr std::string_view kOwnPrefix = "server";

// Names the file for a message; it has to follow the same prefix rule as rows().
std::string fileOf(const std::string& table) {
    return table.starts_with(kOwnPrefix) ? table + ".json" : "desc/" + table + ".json";
}

/// Numbers and truth values read as each other, and so do the two kinds of number.
enum class Kind { None, Number, Text, List, Object };

Kind kindOf(const Json::Value& cell) {
    if (cell.isNumeric() || cell.isBool()) return Kind::Number;
    if (cell.isString()) return Kind::Text;
    if (cell.isArray()) return Kind::List;
    return cell.isObject() ? Kind::Object : Kind::None;
}

// Has no entry for Kind::None, on which at() would throw; oddCells() skips columns without a usual
// kind before it gets here.
const char* nameOf(Kind kind) {
    static const std::map<Kind, const char*> kNames{
        {Kind::Number, "numbers"}, {Kind::Text, "texts"}, {Kind::List, "lists"}, {Kind::Object, "objects"}};
    return kNames.at(kind);
}

/// The kind that more than half the cells of a column have, if there is one.
Kind usualKind(const Json::Value& rows, const std::string& column) {
    std::map<Kind, int> counts;
    int cells = 0;
    for (const auto& row : rows) {
        if (const auto kind = row.isObject() ? kindOf(row[column]) : Kind::None; kind != Kind::None) {
            ++counts[kind];
            ++cells;
        }
    }
    for (const auto& [kind, count] : counts) {
        // Strictly more than half: three numbers and one text give 6 > 4, so Number, but two of
        // each give 4 > 4 and no kind. At most one kind can pass, so the order of the map does not
        // matter.
        if (2 * count > cells) return kind;
    }
    return Kind::None;
}

}  // namespace

// The default for `own_` reads `pack_`, not the moved-from parameter, and so needs `pack_`
// declared first. A pack at build/pack gives build/server-tables.
Tables::Tables(std::filesystem::path pack, std::filesystem::path own)
    : pack_(std::move(pack)), own_(own.empty() ? (pack_ / ".." / "server-tables").lexically_normal() : std::move(own)) {
    if (!std::filesystem::exists(pack_ / "desc/configuration.json")) {
        throw std::runtime_error(
            fmt::format("no pack in {}; build it with ./run or name one with --pack", pack_.string()));
    }
    if (!std::filesystem::exists(own_ / "serverRules.json")) {
        throw std::runtime_error(
            fmt::format("no server tables in {}; build them with ./run or name them with --tables", own_.string()));
    }
}

const Json::Value& Tables::rows(const std::string& table) {
    if (const auto known = tables_.find(table); known != tables_.end()) return known->second;

    const auto file = table.starts_with(kOwnPrefix) ? own_ / (table + ".json") : pack_ / "desc" / (table + ".json");
    std::ostringstream text;
    // A file that cannot be opened adds nothing to the text, so a missing file and a malformed one
    // end in the same error.
    text << std::ifstream(file).rdbuf();
    auto root = parseJson(text.str());
    if (!root) throw std::runtime_error(fmt::format("{} is missing or is not JSON", file.string()));
    // The rows are either the whole file or its "data" member.
    return tables_[table] = std::move(root->isArray() ? *root : (*root)["data"]);
}

const std::vector<const Json::Value*>& Tables::matches(const std::string& table, const char* column,
                                                       const Json::Value& key) {
    static const std::vector<const Json::Value*> kNone;
    auto& index = indexes_[{table, column}];
    // An index left empty, because rows() threw or the table has no rows, is tried again on the
    // next call.
    if (index.empty()) {
        // Keys are compared as text, so 7 finds "7". Rows are filed in file order, which makes
        // front() in find() the first match.
        for (const auto& row : rows(table)) index[row[column].asString()].push_back(&row);
    }
    const auto found = index.find(key.asString());
    return found == index.end() ? kNone : found->second;
}

const Json::Value* Tables::find(const std::string& table, const Json::Value& key, const char* column) {
    const auto& found = matches(table, column, key);
    return found.empty() ? nullptr : found.front();
}

const Json::Value* Tables::findPair(const std::string& table, const char* column, const Json::Value& key,
                                    const char* secondColumn, const Json::Value& secondKey) {
    for (const auto* row : matches(table, column, key)) {
        if (same((*row)[secondColumn], secondKey)) return row;
    }
    return nullptr;
}

const Json::Value& Tables::row(const std::string& table, const Json::Value& key, const char* column) {
    const auto* found = find(table, key, column);
    // The dereference below relies on refuse() not returning.
    if (!found) refuse(Code::NotFound);
    return *found;
}

const Json::Value& Tables::config(const char* key) {
    return setting("configuration", key);
}

const Json::Value& Tables::ruleValue(const char* key) {
    return setting("serverRules", key);
}

const Json::Value& Tables::setting(const std::string& table, const char* key) {
    const auto* found = find(table, key, "key");
    if (!found) throw std::runtime_error(fmt::format("{}.json has no key {}", table, key));
    return (*found)["value"];
}

int Tables::rule(const char* key) {
    const auto& value = ruleValue(key);
    if (!value.isNumeric())
        throw std::runtime_error(fmt::format("serverRules.json: the value of {} is not a number", key));
    // A fraction is cut off: 2.5 gives 2.
    return value.asInt();
}

std::vector<std::string> Tables::oddCells() const {
    std::vector<std::string> odd;
    for (const auto& [table, rows] : tables_) {
        std::set<std::string> columns;
        for (const auto& row : rows) {
            // In a table of keys and values, each value has a type of its own.
            if (row.isObject() && !row.isMember("key"))
                std::ranges::copy(row.getMemberNames(), std::inserter(columns, columns.end()));
        }
        for (const auto& column : columns) {
            const auto usual = usualKind(rows, column);
            for (Json::ArrayIndex index = 0; usual != Kind::None && index < rows.size(); ++index) {
                const auto kind = rows[index].isObject() ? kindOf(rows[index][column]) : Kind::None;
                // A number reads as its text.
                if (kind == Kind::None || kind == usual || (usual == Kind::Text && kind == Kind::Number)) continue;
                odd.push_back(fmt::format("{} row {} \"{}\": {} among {}", fileOf(table), index + 1, column,
                                          compactJson(rows[index][column]), nameOf(usual)));
            }
        }
    }
    return odd;
}

// Rows must stand in rising order of experience, since the walk stops at the first one not reached
// or without the column. With levels 1, 2 and 3 at 0, 100 and 300, an experience of 150 gives 2
// and exactly 300 gives 3; below the first row the result is 0.
int Tables::levelAt(int experience, const std::string& table, const char* levelColumn,
                    const std::string& experienceColumn) {
    int level = 0;
    for (const auto& row : rows(table)) {
        if (!row.isMember(experienceColumn) || experience < row[experienceColumn].asInt()) break;
        level = row[levelColumn].asInt();
    }
    return level;
}

}  // namespace server
