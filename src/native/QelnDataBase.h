// The local account store: the accounts that signed in on this device, in
// the SQLite file "qeln.db" of the Documents folder, table `qelnuserinfo`.
// Every operation opens the file, runs one statement with bound parameters
// and closes it again.
//
// Passwords live in the credential store, one entry per account name; the
// table's `password` column stays empty. A row written by an earlier
// version with a clear-text password is migrated on open: the password
// moves to the credential store and the column is blanked.
//
// The token list (entry "ACCESS_TOKEN": the access token of the last
// sign-in) lives in the credential store too. A "token.plist" left in the
// Documents folder by an earlier version is moved there when first read and
// then deleted.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/QelnUserInfo.h"
#include "platform/Value.h"

struct sqlite3;

namespace native {

class QelnDataBase {
public:
    bool openDB();
    bool createTestList(sqlite3* db);
    bool insertTestList(const QelnUserInfo& record);
    // All rows in table order; an empty list when the store cannot be opened.
    std::vector<QelnUserInfo> getTestList();
    bool updateUserInfo(const QelnUserInfo& record);
    bool updateTourist(const QelnUserInfo& record);
    bool updatePassword(std::string_view password, std::string_view userName);
    bool deleteTestList(std::string_view userName);
    bool searchUser(std::string_view userName);
    bool searchBindUser(std::string_view tourist);
    std::string dataFilePath() const;

    QelnUserInfo userinfo;  // kept for callers

    // The credential store's service name of the account passwords.
    static constexpr const char* kPasswordService = "qeln.account.password";

private:
    void closeDB();
    sqlite3* _database = nullptr;
};

class QelnTokenList {
public:
    static constexpr const char* kAccessToken = "ACCESS_TOKEN";
    // The list, or nothing when there is none (a list without the entry is
    // an empty dictionary, a different answer).
    static std::optional<platform::Value> read();
    // Sets one entry, keeping the others; creates the list when missing.
    static bool setEntry(std::string_view key, std::string_view value);
    static std::filesystem::path legacyFilePath();
};

}  // namespace native
