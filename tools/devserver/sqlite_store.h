// What the development servers' SQLite stores share: a prepared statement
// whose values are bound by position (never written into the text), and
// opening a store's file in its folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <sqlite3.h>

namespace devserver {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int64_t v) {
        sqlite3_bind_int64(stmt_, ++next_, v);
        return *this;
    }
    Statement& Bind(const std::string& v) {
        sqlite3_bind_text(stmt_, ++next_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row.
    bool Step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // Runs a statement that returns no rows; false when it failed.
    bool Run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const auto* t = sqlite3_column_text(stmt_, column);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(stmt_, column))) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int next_ = 0;
};

// Runs statements without values (a schema); false with the reason.
inline bool ExecSql(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : "the database refused its schema";
    sqlite3_free(message);
    return false;
}

// Opens (or makes) FOLDER/FILE, making the folder when it is missing, and
// applies the schema; false with a one-line reason (`db` is then still to
// be closed by the caller when set).
inline bool OpenSqlite(const std::string& folder, const char* file, const char* schema, sqlite3** db,
                       std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = "cannot make the folder " + folder;
        return false;
    }
    const std::string path = (std::filesystem::path(folder) / file).string();
    if (sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        if (error) *error = "cannot open " + path + ": " + (*db ? sqlite3_errmsg(*db) : "out of memory");
        return false;
    }
    sqlite3_busy_timeout(*db, 5000);
    if (!ExecSql(*db, schema, error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace devserver
