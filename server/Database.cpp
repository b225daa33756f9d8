/*
 * Keeps the server's data in one SQLite file, or in memory when the folder is empty. The
 * constructor opens it and brings the schema up; after that run() prepares, binds, steps and
 * finalizes one statement per call and returns each column as text. Failures there are thrown as
 * std::runtime_error, while rollBack() stays silent.
 */
#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace server {
namespace {

// This runs at every start, so each statement must be harmless on a filled database. IF NOT EXISTS
// leaves an old table as it is: a column added here does not reach an existing file. Accounts are
// inserted by position, so their column order matters too. Transient documents last only until the
// next start.
constexpr auto kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA temp_store = MEMORY;
    CREATE TABLE IF NOT EXISTS accounts (
        pid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL, token_hash TEXT NOT NULL, last_server TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS credentials (hash TEXT PRIMARY KEY, pid TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS credentials_by_pid ON credentials (pid);
    CREATE TABLE IF NOT EXISTS roles (
        id INTEGER PRIMARY KEY, pid TEXT NOT NULL, name TEXT NOT NULL UNIQUE, state TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS roles_by_pid ON roles (pid);
    CREATE TABLE IF NOT EXISTS standings (
        id INTEGER PRIMARY KEY, level INTEGER NOT NULL, fight INTEGER NOT NULL, ladder INTEGER NOT NULL,
        ladder_open INTEGER NOT NULL, entry TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS standings_by_level ON standings (level DESC, id);
    CREATE INDEX IF NOT EXISTS standings_by_fight ON standings (fight DESC, id);
    CREATE INDEX IF NOT EXISTS standings_by_ladder ON standings (ladder DESC, id);
    CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, transient INTEGER NOT NULL, body TEXT NOT NULL);
    DELETE FROM documents WHERE transient;
)";

}  // namespace

Database::Database(const std::filesystem::path& folder) {
    std::error_code reportedByOpen;
    // The error is not looked at, because opening a file in a folder that does not exist fails
    // below with a message for the user.
    if (!folder.empty()) std::filesystem::create_directories(folder, reportedByOpen);
    const std::string file = folder.empty() ? ":memory:" : folder / "server.sqlite";
    if (sqlite3_open(file.c_str(), &handle_) != SQLITE_OK ||
        sqlite3_exec(handle_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Built before the close, since the message belongs to the handle.
        const auto line =
            fmt::format("cannot use {} ({}); name another folder with --data", file, sqlite3_errmsg(handle_));
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(handle_);
        throw std::runtime_error(line);
    }
}

Database::~Database() {
    sqlite3_close(handle_);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
    const auto check = [&](int result, int expected) {
        if (result != expected) throw std::runtime_error(fmt::format("{}: {}", sql, sqlite3_errmsg(handle_)));
    };
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr), SQLITE_OK);
    // Finalizes the statement on every way out, also when a later check throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const auto& parameter : parameters) {
        const auto* text = std::get_if<std::string>(&parameter);
        // SQLite counts parameters from 1, hence the step before the bind.
        ++position;
        // SQLITE_STATIC makes no copy. The texts live in the caller's list, which outlasts the
        // statement.
        check(text ? sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                   : sqlite3_bind_int(statement, position, std::get<int>(parameter)),
              SQLITE_OK);
    }

    std::vector<Row> rows;
    int result = 0;
    // A statement without results goes straight to SQLITE_DONE and gives no rows.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // NULL becomes an empty text and the number 7 becomes "7". The copy is needed because
            // the next step invalidates the pointer.
            row.emplace_back(text ? text : "");
        }
    }
    // A broken constraint, such as a name that is taken, ends the loop too and throws here.
    check(result, SQLITE_DONE);
    return rows;
}

void Database::rollBack() noexcept {
    // The result is ignored: without an open transaction SQLite merely reports an error.
    sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server
