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
    bool Step() {
        rc_ = stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
        return rc_ == SQLITE_ROW;
    }
    // Runs a statement that returns no rows; false when it failed.
    bool Run() {
        rc_ = stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
        return rc_ == SQLITE_DONE;
    }
    // Whether the statement failed: its text did not compile, or its last
    // step did (a read that stopped early, a write that did not land).
    bool Failed() const { return !stmt_ || (rc_ != SQLITE_OK && rc_ != SQLITE_ROW && rc_ != SQLITE_DONE); }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const auto* t = sqlite3_column_text(stmt_, column);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(stmt_, column))) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int next_ = 0;
    int rc_ = SQLITE_OK;
};

// Runs statements without values (a schema); false with the reason.
inline bool ExecSql(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : "the database refused its schema";
    sqlite3_free(message);
    return false;
}

// Opens FOLDER/FILE and applies the schema, making the folder and the
// file when they are missing. A file that is there must be a sound store
// of this kind, holding the table KEY_TABLE: an empty file, one that is not
// a database, a damaged one or another program's is refused, never taken
// for a new store. False with a one-line reason (`db` is then still to be
// closed by the caller when set).
inline bool OpenSqlite(const std::string& folder, const char* file, const char* schema, const char* keyTable,
                       sqlite3** db, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = "cannot make the folder " + folder;
        return false;
    }
    const std::string path = (std::filesystem::path(folder) / file).string();
    const bool existed = std::filesystem::exists(path, ec);
    auto refuse = [&](const std::string& why) {
        if (error) *error = path + " " + why + "; move it away to start anew";
        return false;
    };
    if (existed && std::filesystem::file_size(path, ec) == 0) return refuse("is empty");
    if (sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        if (error) *error = "cannot open " + path + ": " + (*db ? sqlite3_errmsg(*db) : "out of memory");
        return false;
    }
    sqlite3_busy_timeout(*db, 5000);
    if (existed) {
        Statement check(*db, "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok")
            return refuse("is damaged (" + (check.Failed() ? std::string(sqlite3_errmsg(*db)) : check.Text(0)) + ")");
        Statement table(*db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        if (!table.Bind(std::string(keyTable)).Step()) return refuse(std::string("holds no ") + keyTable);
    }
    if (!ExecSql(*db, schema, error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace devserver
