#include "native/QelnDataBase.h"

#include <functional>

#include <sqlite3.h>

#include "engine/core/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace native {

namespace {

constexpr const char* kTokenService = "qeln.tokenlist";
constexpr const char* kTokenAccount = "list";

// One prepared statement with text parameters; finalised on destruction.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() {
        if (stmt_) sqlite3_finalize(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt_); }
    std::string Column(int index) {
        const unsigned char* t = sqlite3_column_text(stmt_, index);
        int n = sqlite3_column_bytes(stmt_, index);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(n)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool StorePassword(std::string_view name, std::string_view password) {
    return platform::CredentialStore::Set(QelnDataBase::kPasswordService, name, password);
}

}  // namespace

std::string QelnDataBase::dataFilePath() const { return (platform::Paths::Documents() / "qeln.db").string(); }

bool QelnDataBase::openDB() {
    closeDB();
    std::string path = dataFilePath();
    for (int attempt = 0;; ++attempt) {
        if (sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            platform::NSLog(std::string("QelnDataBase: cannot open the account database: ") +
                            (_database ? sqlite3_errmsg(_database) : "out of memory"));
            closeDB();
            return false;
        }
        sqlite3_busy_timeout(_database, 2000);
        if (createTestList(_database)) break;
        const int code = sqlite3_errcode(_database) & 0xff;
        if (attempt > 0 || (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)) {
            platform::NSLog(std::string("QelnDataBase: the account table cannot be made: ") +
                            sqlite3_errmsg(_database));
            return true;  // opened; the statement that follows reports the failure
        }
        // A broken database would make every save fail: it is set aside
        // (with its journal, which belongs to it) and a new one begins.
        closeDB();
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::error_code ec;
            if (std::filesystem::exists(path + suffix, ec))
                platform::PropertyList::SetAsideUnreadable(path + suffix, "QelnDataBase", "database journal");
        }
        platform::PropertyList::SetAsideUnreadable(path, "QelnDataBase", "account database");
    }

    // Clear-text passwords of earlier versions move to the credential store.
    std::vector<std::pair<std::string, std::string>> legacy;
    {
        Statement s(_database,
                    "SELECT username, password FROM qelnuserinfo WHERE password IS NOT NULL AND password != ''");
        if (s.ok())
            while (s.Step() == SQLITE_ROW) legacy.emplace_back(s.Column(0), s.Column(1));
    }
    for (const auto& [name, password] : legacy) {
        if (!StorePassword(name, password)) continue;  // left in place; tried again at the next open
        Statement u(_database, "UPDATE qelnuserinfo SET password = '' WHERE username = ?1 AND password = ?2");
        if (!u.ok()) continue;
        u.Bind(1, name);
        u.Bind(2, password);
        u.Step();
    }
    if (!legacy.empty()) platform::NSLog("QelnDataBase: moved saved passwords to the credential store");
    return true;
}

void QelnDataBase::closeDB() {
    if (_database) sqlite3_close_v2(_database);
    _database = nullptr;
}

bool QelnDataBase::createTestList(sqlite3* db) {
    Statement s(db,
                "CREATE TABLE IF NOT EXISTS qelnuserinfo (ID INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT, "
                "password TEXT, bind TEXT, tourist TEXT, logintime TEXT)");
    return s.ok() && s.Step() == SQLITE_DONE;
}

bool QelnDataBase::insertTestList(const QelnUserInfo& r) {
    if (!openDB()) return false;
    bool ok = false;
    {
        Statement s(
            _database,
            "INSERT INTO qelnuserinfo (username, password, bind, tourist, logintime) VALUES (?1, '', ?2, ?3, ?4)");
        if (s.ok()) {
            s.Bind(1, r.username);
            s.Bind(2, r.bind);
            s.Bind(3, r.tourist);
            s.Bind(4, r.loginTime);
            ok = s.Step() == SQLITE_DONE;
        }
    }
    closeDB();
    if (ok) ok = StorePassword(r.username, r.password);
    return ok;
}

std::vector<QelnUserInfo> QelnDataBase::getTestList() {
    std::vector<QelnUserInfo> out;
    if (!openDB()) return out;
    {
        Statement s(_database, "SELECT ID, username, password, bind, tourist, logintime FROM qelnuserinfo ORDER BY ID");
        if (s.ok()) {
            while (s.Step() == SQLITE_ROW) {
                QelnUserInfo r;
                r.username = s.Column(1);
                r.password = s.Column(2);
                r.bind = s.Column(3);
                r.tourist = s.Column(4);
                r.loginTime = s.Column(5);
                out.push_back(std::move(r));
            }
        }
    }
    closeDB();
    for (auto& r : out)
        if (r.password.empty()) r.password = platform::CredentialStore::Get(kPasswordService, r.username).value_or("");
    return out;
}

bool QelnDataBase::updateUserInfo(const QelnUserInfo& r) {
    if (!openDB()) return false;
    bool ok = false;
    {
        Statement s(_database, "UPDATE qelnuserinfo SET logintime = ?1 WHERE username = ?2");
        if (s.ok()) {
            s.Bind(1, r.loginTime);
            s.Bind(2, r.username);
            ok = s.Step() == SQLITE_DONE;
        }
    }
    closeDB();
    return ok;
}

bool QelnDataBase::updateTourist(const QelnUserInfo& r) {
    if (!openDB()) return false;
    bool ok = false;
    std::vector<std::string> oldNames;
    {
        Statement names(_database, "SELECT username FROM qelnuserinfo WHERE tourist = ?1");
        if (names.ok()) {
            names.Bind(1, r.tourist);
            while (names.Step() == SQLITE_ROW) oldNames.push_back(names.Column(0));
        }
        Statement s(
            _database,
            "UPDATE qelnuserinfo SET username = ?1, password = '', bind = ?2, logintime = ?3 WHERE tourist = ?4");
        if (s.ok()) {
            s.Bind(1, r.username);
            s.Bind(2, r.bind);
            s.Bind(3, r.loginTime);
            s.Bind(4, r.tourist);
            ok = s.Step() == SQLITE_DONE;
        }
    }
    closeDB();
    if (!ok) return false;
    ok = StorePassword(r.username, r.password);
    // The replaced guest's password goes with its row.
    for (const auto& old : oldNames)
        if (old != r.username && !searchUser(old)) platform::CredentialStore::Delete(kPasswordService, old);
    return ok;
}

bool QelnDataBase::updatePassword(std::string_view password, std::string_view userName) {
    if (!openDB()) return false;
    bool ok = false;
    int changed = 0;
    {
        Statement s(_database, "UPDATE qelnuserinfo SET password = '' WHERE username = ?1");
        if (s.ok()) {
            s.Bind(1, userName);
            ok = s.Step() == SQLITE_DONE;
            changed = sqlite3_changes(_database);
        }
    }
    closeDB();
    if (ok && changed > 0) ok = StorePassword(userName, password);
    return ok;
}

bool QelnDataBase::deleteTestList(std::string_view userName) {
    if (!openDB()) return false;
    bool ok = false;
    {
        Statement s(_database, "DELETE FROM qelnuserinfo WHERE username = ?1");
        if (s.ok()) {
            s.Bind(1, userName);
            ok = s.Step() == SQLITE_DONE;
        }
    }
    closeDB();
    if (ok) ok = platform::CredentialStore::Delete(kPasswordService, userName);
    return ok;
}

bool QelnDataBase::searchUser(std::string_view userName) {
    if (!openDB()) return false;
    bool found = false;
    {
        Statement s(_database, "SELECT 1 FROM qelnuserinfo WHERE username = ?1 LIMIT 1");
        if (s.ok()) {
            s.Bind(1, userName);
            found = s.Step() == SQLITE_ROW;
        }
    }
    closeDB();
    return found;
}

bool QelnDataBase::searchBindUser(std::string_view tourist) {
    if (!openDB()) return false;
    bool found = false;
    {
        Statement s(_database, "SELECT 1 FROM qelnuserinfo WHERE tourist = ?1 LIMIT 1");
        if (s.ok()) {
            s.Bind(1, tourist);
            found = s.Step() == SQLITE_ROW;
        }
    }
    closeDB();
    return found;
}

// ---------------------------------------------------------------- token list

namespace {

// A token list in the credential store that does not read: moved there to
// "list.unreadable-<ms>" (never replacing an earlier one), so that the next
// write starts a new list instead of replacing it.
void SetAsideUnreadableList(const std::string& text) {
    const std::string base = std::string(kTokenAccount) + ".unreadable-" + std::to_string(engine::Clock::NowUnixMs());
    std::string account = base;
    for (int n = 2; platform::CredentialStore::Get(kTokenService, account); ++n)
        account = base + "-" + std::to_string(n);
    if (platform::CredentialStore::Set(kTokenService, account, text) &&
        platform::CredentialStore::Delete(kTokenService, kTokenAccount))
        platform::NSLog("QelnTokenList: unreadable token list, kept as " + account);
    else
        platform::NSLog("QelnTokenList: unreadable token list, could not set it aside");
}

}  // namespace

std::filesystem::path QelnTokenList::legacyFilePath() { return platform::Paths::Documents() / "token.plist"; }

std::optional<platform::Value> QelnTokenList::read() {
    if (auto text = platform::CredentialStore::Get(kTokenService, kTokenAccount)) {
        auto v = platform::PropertyList::Parse(*text);
        std::error_code ec;
        std::filesystem::remove(legacyFilePath(), ec);  // superseded
        if (v && v->isDictionary()) return v;
        SetAsideUnreadableList(*text);
        return platform::Value::Dictionary();
    }
    std::error_code ec;
    auto legacy = legacyFilePath();
    if (!std::filesystem::exists(legacy, ec)) return std::nullopt;
    auto v = platform::PropertyList::ReadFile(legacy);
    if (!v || !v->isDictionary()) {
        platform::PropertyList::SetAsideUnreadable(legacy, "QelnTokenList", "token file");
        return std::nullopt;
    }
    // Moved into the credential store, then the file goes.
    if (platform::CredentialStore::Set(kTokenService, kTokenAccount, platform::PropertyList::Write(*v))) {
        std::filesystem::remove(legacy, ec);
        platform::NSLog("QelnTokenList: moved the token list to the credential store");
    }
    return v;
}

bool QelnTokenList::setEntry(std::string_view key, std::string_view value) {
    platform::Value list = read().value_or(platform::Value::Dictionary());
    list.set(key, platform::Value(std::string(value)));
    return platform::CredentialStore::Set(kTokenService, kTokenAccount, platform::PropertyList::Write(list));
}

}  // namespace native
