// The local account store, the token list and the account recording rules.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "NativeTestSupport.h"
#include "native/QelnDataBase.h"

using native::QelnDataBase;
using native::QelnTokenList;
using native::QelnUserInfo;

namespace {

QelnUserInfo Record(std::string name, std::string password, std::string bind = "0", std::string tourist = "0",
                    std::string time = "20260101120000") {
    return QelnUserInfo::initWithInfo(std::move(name), std::move(password), std::move(bind), std::move(tourist),
                                      std::move(time));
}

// The password column as it is in the file.
std::vector<std::pair<std::string, std::string>> RawRows(const std::string& path) {
    sqlite3* db = nullptr;
    std::vector<std::pair<std::string, std::string>> rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT username, password FROM qelnuserinfo ORDER BY ID", -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace

TEST(AccountStore, AFirstListingCreatesAnEmptyStore) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    EXPECT_FALSE(std::filesystem::exists(db.dataFilePath()));
    EXPECT_TRUE(db.getTestList().empty());
    EXPECT_TRUE(std::filesystem::exists(db.dataFilePath()));
    EXPECT_EQ(std::filesystem::path(db.dataFilePath()).filename(), "qeln.db");
    EXPECT_EQ(std::filesystem::path(db.dataFilePath()).parent_path().filename(), "Documents");
}

TEST(AccountStore, PasswordsLiveInTheCredentialStoreOnly) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    ASSERT_TRUE(db.insertTestList(Record("alice", "PW-alice-1")));
    ASSERT_TRUE(db.updatePassword("PW-alice-2", "alice"));
    auto list = db.getTestList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].password, "PW-alice-2");
    EXPECT_EQ(RawRows(db.dataFilePath()), (std::vector<std::pair<std::string, std::string>>{{"alice", ""}}));
    platform::UserDefaults::standardUserDefaults().synchronize();
    std::string everything = platform::test::AllFileBytes(sandbox.dir(), platform::CredentialStore::FilePath());
    EXPECT_EQ(everything.find("PW-alice"), std::string::npos);
}

TEST(AccountStore, NamesWithQuotesAreStoredAndFoundUnchanged) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    const std::string names[] = {"o'brien", "a\"b", "x'); DROP TABLE qelnuserinfo; --", "名字"};
    for (const auto& n : names) ASSERT_TRUE(db.insertTestList(Record(n, "pw of " + n)));
    auto list = db.getTestList();
    ASSERT_EQ(list.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(list[i].username, names[i]);
        EXPECT_EQ(list[i].password, "pw of " + names[i]);
        EXPECT_TRUE(db.searchUser(names[i]));
    }
    EXPECT_FALSE(db.searchUser("o'"));
    ASSERT_TRUE(db.deleteTestList("o'brien"));
    EXPECT_FALSE(db.searchUser("o'brien"));
    EXPECT_EQ(db.getTestList().size(), std::size(names) - 1);
}

TEST(AccountStore, DeletingANameThatIsNotStoredSucceedsAndChangesNothing) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    ASSERT_TRUE(db.insertTestList(Record("alice", "pw")));
    EXPECT_TRUE(db.deleteTestList("nobody"));
    EXPECT_EQ(db.getTestList().size(), 1u);
}

TEST(AccountStore, ALegacyClearTextPasswordMovesToTheCredentialStoreOnFirstOpen) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    std::filesystem::create_directories(std::filesystem::path(db.dataFilePath()).parent_path());
    Exec(db.dataFilePath(),
         "CREATE TABLE qelnuserinfo (ID INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT, password TEXT, bind TEXT, "
         "tourist TEXT, logintime TEXT);"
         "INSERT INTO qelnuserinfo (username, password, bind, tourist, logintime) "
         "VALUES ('old''user', 'CLEAR-TEXT-PW', '1', '0', '20250101000000');");
    auto list = db.getTestList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].username, "old'user");
    EXPECT_EQ(list[0].password, "CLEAR-TEXT-PW");
    EXPECT_EQ(RawRows(db.dataFilePath())[0].second, "");
    EXPECT_EQ(platform::CredentialStore::Get(QelnDataBase::kPasswordService, "old'user"), "CLEAR-TEXT-PW");
    // After an update the password is the credential store's.
    ASSERT_TRUE(db.updatePassword("NEW-PW", "old'user"));
    EXPECT_EQ(db.getTestList()[0].password, "NEW-PW");
}

TEST(AccountStore, UpdateTouristRenamesTheGuestRowAndMovesItsPassword) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    ASSERT_TRUE(db.insertTestList(Record("alice", "pa")));
    ASSERT_TRUE(db.insertTestList(Record("G1", "guest-pw-1", "0", "1")));
    ASSERT_TRUE(db.updateTourist(Record("G2", "guest-pw-2", "1", "1", "20260102000000")));
    auto list = db.getTestList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].username, "G2");
    EXPECT_EQ(list[1].password, "guest-pw-2");
    EXPECT_EQ(list[1].bind, "1");
    EXPECT_EQ(list[1].loginTime, "20260102000000");
    EXPECT_EQ(list[0].username, "alice");
    EXPECT_EQ(platform::CredentialStore::Get(QelnDataBase::kPasswordService, "G1"), std::nullopt);
}

TEST(AccountStore, UpdatingThePasswordOfAnUnknownNameStoresNothing) {
    native::test::NativeSandbox sandbox;
    QelnDataBase db;
    EXPECT_TRUE(db.updatePassword("x", "nobody"));
    EXPECT_EQ(platform::CredentialStore::Get(QelnDataBase::kPasswordService, "nobody"), std::nullopt);
}

TEST(AccountStore, AFileThatIsNotADatabaseIsSetAsideAndANewOneBegins) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    QelnDataBase db;
    std::filesystem::create_directories(std::filesystem::path(db.dataFilePath()).parent_path());
    // Broken twice: the first copy survives the second.
    const std::vector<std::string> broken = {
        "this is not an SQLite file, it is plain text that is long enough",
        std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f'),  // a header, then garbage
    };
    for (const std::string& bad : broken) {
        std::ofstream(db.dataFilePath(), std::ios::binary | std::ios::trunc) << bad;
        EXPECT_TRUE(db.getTestList().empty());
        // Saves work again instead of failing for ever.
        ASSERT_TRUE(db.insertTestList(Record("alice", "pw")));
        EXPECT_TRUE(db.searchUser("alice"));
        ASSERT_EQ(db.getTestList().size(), 1u);
        EXPECT_EQ(platform::CredentialStore::Get(QelnDataBase::kPasswordService, "alice"), "pw");
    }
    std::vector<std::string> kept;
    for (const auto& [path, text] : platform::test::SetAsideCopies(db.dataFilePath())) kept.push_back(text);
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = broken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(log.Contains("QelnDataBase: unreadable account database, kept as qeln.db.unreadable-"))
        << ::testing::PrintToString(log.lines());
}

TEST(TokenList, MissingListAndListWithoutTheEntryAreDifferentAnswers) {
    native::test::NativeSandbox sandbox;
    EXPECT_EQ(QelnTokenList::read(), std::nullopt);
    ASSERT_TRUE(QelnTokenList::setEntry("OTHER", "x"));
    auto list = QelnTokenList::read();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->contains(QelnTokenList::kAccessToken));
    ASSERT_TRUE(QelnTokenList::setEntry(QelnTokenList::kAccessToken, "T1"));
    ASSERT_TRUE(QelnTokenList::setEntry(QelnTokenList::kAccessToken, "T2"));
    platform::CredentialStore::ResetForTesting();
    list = QelnTokenList::read();
    EXPECT_EQ(list->getString(QelnTokenList::kAccessToken), "T2");
    EXPECT_EQ(list->getString("OTHER"), "x");
    EXPECT_EQ(platform::test::AllFileBytes(sandbox.dir(), platform::CredentialStore::FilePath()).find("T2"),
              std::string::npos);
}

TEST(TokenList, AnUnreadableListIsKeptAsideNotOverwritten) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    // In the credential store: kept there under its own account, twice over.
    const std::vector<std::string> broken = {"<plist><dict><key>ACCESS_TOKEN", "garbage"};
    for (const std::string& bad : broken) {
        ASSERT_TRUE(platform::CredentialStore::Set("qeln.tokenlist", "list", bad));
        auto list = QelnTokenList::read();
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->contains(QelnTokenList::kAccessToken));
        ASSERT_TRUE(QelnTokenList::setEntry(QelnTokenList::kAccessToken, "NEW"));
        EXPECT_EQ(QelnTokenList::read()->getString(QelnTokenList::kAccessToken), "NEW");
    }
    auto entries = platform::PropertyList::ReadFile(platform::CredentialStore::FilePath());
    ASSERT_TRUE(entries);
    const platform::Value& accounts = entries->get("qeln.tokenlist");
    std::vector<std::string> kept;
    for (const std::string& account : accounts.keys())
        if (account.rfind("list.unreadable-", 0) == 0) kept.push_back(*accounts.getString(account));
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = broken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(log.Contains("QelnTokenList: unreadable token list, kept as list.unreadable-"));

    // The file of earlier versions: set aside, not dropped.
    native::test::NativeSandbox fresh;
    std::filesystem::create_directories(QelnTokenList::legacyFilePath().parent_path());
    std::ofstream(QelnTokenList::legacyFilePath()) << "<plist><dict>";
    EXPECT_EQ(QelnTokenList::read(), std::nullopt);
    auto copies = platform::test::SetAsideCopies(QelnTokenList::legacyFilePath());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].second, "<plist><dict>");
    EXPECT_FALSE(std::filesystem::exists(QelnTokenList::legacyFilePath()));
}

TEST(TokenList, ALegacyTokenFileIsMigratedAndDeleted) {
    native::test::NativeSandbox sandbox;
    platform::Value legacy = platform::Value::Dictionary();
    legacy.set("ACCESS_TOKEN", "LEGACY-TOKEN");
    ASSERT_TRUE(platform::PropertyList::WriteFile(QelnTokenList::legacyFilePath(), legacy));
    auto list = QelnTokenList::read();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getString("ACCESS_TOKEN"), "LEGACY-TOKEN");
    EXPECT_FALSE(std::filesystem::exists(QelnTokenList::legacyFilePath()));
    platform::CredentialStore::ResetForTesting();
    EXPECT_EQ(QelnTokenList::read()->getString("ACCESS_TOKEN"), "LEGACY-TOKEN");
}

TEST(AccountRecording, TheSameRegularAccountTwiceKeepsOneRowWithTheLaterTimeAndFirstPassword) {
    native::test::NativeSandbox sandbox;
    auto& imp = native::QelnSdkImp::sharedInstance();
    engine::Clock::SetNow(engine::Clock::FromUtc(engine::DateTime{2026, 3, 1, 8, 0, 0}));
    imp.addUser("alice", "first-pw", "0", "0");
    engine::Clock::Advance(3600 * 1000);
    imp.addUser("alice", "second-pw", "0", "0");
    auto list = QelnDataBase().getTestList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].password, "first-pw");
    EXPECT_EQ(list[0].loginTime, native::QelnSdkImp::getTimeUserNow());
    EXPECT_EQ(imp.username, "alice");
}

TEST(AccountRecording, ANewGuestTakesOverTheGuestRowAndLeavesRegularRows) {
    native::test::NativeSandbox sandbox;
    auto& imp = native::QelnSdkImp::sharedInstance();
    imp.addUser("alice", "pa", "0", "0");
    imp.addUser("G1", "g1", "0", "1");
    imp.addUser("G2", "g2", "0", "1");
    imp.addUser("bob", "pb", "1", "0");
    auto list = QelnDataBase().getTestList();
    ASSERT_EQ(list.size(), 3u);
    int guests = 0;
    for (const auto& r : list) {
        if (r.isTourist()) {
            ++guests;
            EXPECT_EQ(r.username, "G2");
            EXPECT_EQ(r.password, "g2");
        }
    }
    EXPECT_EQ(guests, 1);
    imp.removeUser("alice");
    EXPECT_FALSE(QelnDataBase().searchUser("alice"));
}

TEST(AccountRecord, LoginTimesOrderAsTexts) {
    auto a = QelnUserInfo::initWithInfo("a", "", "0", "0", "20251231235959");
    auto b = QelnUserInfo::initWithInfo("b", "", "0", "0", "20260101000000");
    auto c = QelnUserInfo::initWithInfo("c", "", "0", "0", "20260101000001");
    std::vector<QelnUserInfo> list{a, c, b};
    std::sort(list.begin(), list.end(), &QelnUserInfo::NewerFirst);
    EXPECT_EQ(list[0].username, "c");
    EXPECT_EQ(list[2].username, "a");
    QelnUserInfo empty;
    EXPECT_TRUE(empty.username.empty() && empty.password.empty() && empty.bind.empty() && empty.tourist.empty() &&
                empty.loginTime.empty());
    EXPECT_TRUE(QelnUserInfo::initWithInfo("g", "", "0", "1", "").isUnboundTourist());
    EXPECT_FALSE(QelnUserInfo::initWithInfo("g", "", "1", "1", "").isUnboundTourist());
}
