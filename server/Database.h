// SQLite, with every value bound as a parameter.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

class Database {
public:
    using Parameter = std::variant<int, std::string>;
    using Row = std::vector<std::string>;

    /// Opens the database in `folder`, making both when needed; an empty path gives one in memory.
    explicit Database(const std::filesystem::path& folder);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement and returns its rows. Throws std::runtime_error when SQLite fails.
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});
    void rollBack() noexcept;

private:
    sqlite3* handle_ = nullptr;
};

}  // namespace server
