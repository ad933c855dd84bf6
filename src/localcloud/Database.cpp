/*
 * Opens one SQLite connection, creates the missing tables and runs the services' statements on it.
 * Run prepares the SQL, binds the parameters in order and copies each row into strings, and Value
 * cuts that down to one cell. Results go through Require, which turns a failure into an exception
 * and gives a damaged file a type of its own, so that a caller can tell it from a failed
 * statement.
 */
#include "localcloud/Database.h"

#include <sqlite3.h>

namespace StandIn {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

// Tokens, codes and guest identities are stored only as hashes.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    PRAGMA cache_size = -256;
    BEGIN;
    CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, salt TEXT,
                                      verifier TEXT);
    CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, kind TEXT, owner TEXT, parent TEXT,
                                       expires INTEGER);
    CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, owner TEXT, body TEXT);
    CREATE TABLE IF NOT EXISTS app_sessions (id TEXT PRIMARY KEY,
                                             profile TEXT REFERENCES profiles ON DELETE CASCADE, body TEXT);
    CREATE TABLE IF NOT EXISTS game_sessions (id TEXT PRIMARY KEY,
                                              app_session TEXT REFERENCES app_sessions ON DELETE CASCADE,
                                              body TEXT);
    CREATE TABLE IF NOT EXISTS objects (bucket TEXT, key TEXT, owner TEXT, type TEXT, content TEXT,
                                        PRIMARY KEY (bucket, key));
    CREATE TABLE IF NOT EXISTS events (number INTEGER PRIMARY KEY, body TEXT);
    COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy, so the text must outlive the statement; it does, as Run
    // finalizes the statement before it returns. A null pointer would bind NULL, so an empty view
    // is bound as "" instead.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The blob is fetched before its size, the order that SQLite asks for. NULL and an empty
        // value both give a null pointer here and become an empty text.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

// A step that has run out of rows reports SQLITE_DONE, hence `expected`.
void Require(int result, int expected = SQLITE_OK) {
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw Database::Damaged(sqlite3_errstr(result));
    if (result != expected) throw std::runtime_error(sqlite3_errstr(result));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a connection even when opening fails, so it is owned before the result
    // is checked.
    connection.reset(opened, sqlite3_close);
    Require(result);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MILLISECONDS);
    // Run at each opening, because foreign_keys holds for one connection only. It also reads the
    // file for the first time, so a file that is no database is found out here and not by
    // sqlite3_open.
    Require(sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, Parameters parameters) {
    ++statementsRun;
    sqlite3_stmt* prepared = nullptr;
    Require(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    // Owned before the binding, so that a bind that throws still finalizes it; sqlite3_close
    // refuses to close while a statement is open.
    const std::shared_ptr<sqlite3_stmt> statement(prepared, sqlite3_finalize);
    int index = 0;
    for (const auto& parameter : parameters) {
        // SQLite counts parameters from 1, so the index is raised before its use.
        Require(std::visit([&](auto value) { return Bind(prepared, ++index, value); }, parameter));
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Require(result, SQLITE_DONE);
    return rows;
}

std::optional<std::string> Database::Value(const char* sql, Parameters parameters) {
    auto rows = Run(sql, parameters);
    // No row gives nullopt, while a row that holds NULL gives an empty text.
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

}  // namespace StandIn
