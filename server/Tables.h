// The pack's tables and the server's own, read on first use and kept as JSON rows.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

/// A table is named by its file: "quest" is desc/quest.json in the pack. Those that only the server reads begin with
/// "server" and are kept apart, for phones must not have them: "serverRules" is serverRules.json among the server's.
class Tables {
public:
    /// Throws std::runtime_error when `pack` holds no tables or `own`, the server's folder, holds none of its own.
    /// An empty `own` means server-tables/ beside the pack, where the packer puts them.
    explicit Tables(std::filesystem::path pack, std::filesystem::path own = {});

    /// Every row, in file order.
    const Json::Value& rows(const std::string& table);
    /// The first row whose `column` holds `key`, a number or a text; null when there is none.
    const Json::Value* find(const std::string& table, const Json::Value& key, const char* column = "id");
    /// As find(), but a miss refuses the request with Code::NotFound.
    const Json::Value& row(const std::string& table, const Json::Value& key, const char* column = "id");
    /// The first row that matches in two columns; null when there is none.
    const Json::Value* findPair(const std::string& table, const char* column, const Json::Value& key,
                                const char* secondColumn, const Json::Value& secondKey);

    /// A value of the client's configuration.
    const Json::Value& config(const char* key);
    /// A value of the table serverRules.
    const Json::Value& ruleValue(const char* key);
    /// Throws std::runtime_error, naming the key, when the value is not a number.
    int rule(const char* key);

    /// The cells of the tables read so far that are not of the type of the rest of their column, each as
    /// `desc/level.json row 3 "expirence": "284" among numbers`: where to look when reading a table fails on a value
    /// of the wrong type. A number among texts is no such cell, for it reads as its text.
    std::vector<std::string> oddCells() const;

    /// The level that `experience` reaches on a curve such as ("level") or ("cardExp", "id", "exp_1_3").
    int levelAt(int experience, const std::string& table, const char* levelColumn = "level",
                const std::string& experienceColumn = "expirence");

private:
    const std::vector<const Json::Value*>& matches(const std::string& table, const char* column,
                                                   const Json::Value& key);
    const Json::Value& setting(const std::string& table, const char* key);

    std::filesystem::path pack_;
    std::filesystem::path own_;
    std::map<std::string, Json::Value> tables_;
    /// (table, column) -> key as text -> rows.
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::vector<const Json::Value*>>> indexes_;
};

}  // namespace server
