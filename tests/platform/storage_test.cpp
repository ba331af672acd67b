// The credential store, user defaults and the sandbox folders.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PlatformTestSupport.h"

using platform::CredentialStore;

namespace {
// Gives just the nine permission bits, without the file type. The struct starts zeroed, so a path
// that doesn't exist gives 0 and fails the comparisons below.
unsigned Mode(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}
}  // namespace

TEST(CredentialStore, KeepsSecretsInAFileOnlyTheUserCanRead) {
    platform::test::Sandbox sandbox;
    ASSERT_TRUE(CredentialStore::Set("svc", "alice", "s3cret-value"));
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
    // The folder is closed to others as well; it needs the execute bit so that its owner can enter
    // it.
    EXPECT_EQ(Mode(CredentialStore::FilePath().parent_path()), 0700u);
    // The only file that holds it is the store itself.
    EXPECT_EQ(platform::test::AllFileBytes(sandbox.dir(), CredentialStore::FilePath()).find("s3cret-value"),
              std::string::npos);
}

TEST(CredentialStore, EntriesSurviveARestartAndDeleteIsIdempotent) {
    platform::test::Sandbox sandbox;
    ASSERT_TRUE(CredentialStore::Set("svc", "a", "1"));
    ASSERT_TRUE(CredentialStore::Set("svc", "b", "2"));
    ASSERT_TRUE(CredentialStore::Set("other", "a", "3"));
    // An entry is found by service and account together: this replaces the first value but leaves
    // "a" under "other" alone.
    ASSERT_TRUE(CredentialStore::Set("svc", "a", "replaced"));
    // Stands for a restart: the values checked below have to come from the file, not from memory.
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), "replaced");
    EXPECT_EQ(CredentialStore::Get("svc", "b"), "2");
    EXPECT_EQ(CredentialStore::Get("other", "a"), "3");
    EXPECT_EQ(CredentialStore::Get("svc", "missing"), std::nullopt);
    EXPECT_TRUE(CredentialStore::Delete("svc", "a"));
    // Deleting an entry that is already gone counts as success, so callers need not check for it
    // first.
    EXPECT_TRUE(CredentialStore::Delete("svc", "a"));
    // Another restart, to show that the deletion reached the file too.
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), std::nullopt);
    EXPECT_EQ(CredentialStore::Get("svc", "b"), "2");
}

TEST(CredentialStore, ALoosenedFileIsTightenedAgainOnRead) {
    platform::test::Sandbox sandbox;
    ASSERT_TRUE(CredentialStore::Set("svc", "a", "1"));
    ::chmod(CredentialStore::FilePath().c_str(), 0644);
    // The mode is put right when the file is next read, so the store has to be made to read it
    // again.
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), "1");
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
}

TEST(CredentialStore, AnUnreadableStoreFileIsSetAsideNotOverwritten) {
    platform::test::Sandbox sandbox;
    engine::Clock::SetNow(1700000000000);  // both corruptions in one millisecond
    platform::test::LogCapture log;
    const std::vector<std::string> broken = {"<plist><dict><key>svc</key>", "<plist><dict><key>other"};
    for (const std::string& bad : broken) {
        ASSERT_TRUE(CredentialStore::Set("svc", "a", "1"));
        {
            // Truncating keeps the existing file and its 0600 mode; the inner block closes it
            // before the store reads it.
            std::ofstream out(CredentialStore::FilePath(), std::ios::trunc);
            out << bad;  // cut short
        }
        CredentialStore::ResetForTesting();
        // A broken store reads as an empty one. The Set that follows writes a new file, so the old
        // bytes have to be moved away before that.
        EXPECT_EQ(CredentialStore::Get("svc", "a"), std::nullopt);
        ASSERT_TRUE(CredentialStore::Set("svc", "b", "2"));
        CredentialStore::ResetForTesting();
        EXPECT_EQ(CredentialStore::Get("svc", "b"), "2");
    }
    // The second did not replace the first; both are still the user's only.
    auto copies = platform::test::SetAsideCopies(CredentialStore::FilePath());
    // The clock stands still, so a name made from the time alone would be the same for both copies
    // and only one would be left.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].second, broken[0]);
    EXPECT_EQ(copies[1].second, broken[1]);
    for (const auto& [path, text] : copies) EXPECT_EQ(Mode(path), 0600u) << path;
    EXPECT_TRUE(log.Contains("CredentialStore: unreadable store file, kept as credentials.plist.unreadable-"));
}

TEST(UserDefaults, AnUnreadablePreferencesFileIsSetAsideNotOverwritten) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    // This reference is used again after each reset below, so a reset has to clear the object in
    // place and not replace it.
    auto& d = platform::UserDefaults::standardUserDefaults();
    const auto file = platform::Paths::Preferences() / "standard.plist";
    // Three ways to be unusable: cut short, not XML at all, and a well-formed list whose root is
    // an array where a dictionary is needed.
    const std::vector<std::string> broken = {"<plist><dict><key>cfuuid", "not a property list",
                                             "<plist><array/></plist>"};
    for (const std::string& bad : broken) {
        d.setObject("cfuuid", "ABC");
        ASSERT_TRUE(d.synchronize());
        std::ofstream(file, std::ios::trunc) << bad;
        platform::UserDefaults::ResetForTesting();
        EXPECT_EQ(d.stringForKey("cfuuid"), std::nullopt);
        d.setObject("other", "x");
        ASSERT_TRUE(d.synchronize());
        platform::UserDefaults::ResetForTesting();
        EXPECT_EQ(d.stringForKey("other"), "x");
    }
    std::vector<std::string> kept;
    for (const auto& [path, text] : platform::test::SetAsideCopies(file)) kept.push_back(text);
    // Both sides are sorted because only the set of kept texts matters here, not the order in
    // which the copies are listed.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = broken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(log.Contains("UserDefaults: unreadable preferences file, kept as standard.plist.unreadable-"));
}

TEST(UserDefaults, ValuesPersistAcrossARestart) {
    platform::test::Sandbox sandbox;
    auto& d = platform::UserDefaults::standardUserDefaults();
    d.setObject("cfuuid", "ABC");
    d.setObject("firstLoginTime", 12.5);
    EXPECT_TRUE(d.synchronize());
    platform::UserDefaults::ResetForTesting();
    EXPECT_EQ(d.stringForKey("cfuuid"), "ABC");
    EXPECT_EQ(d.doubleForKey("firstLoginTime"), 12.5);
    // A missing number reads as 0, so a caller can't tell it from a stored 0 with this call.
    EXPECT_EQ(d.doubleForKey("absent"), 0.0);
    d.removeObjectForKey("cfuuid");
    // No synchronize comes between the removal and this restart, so the removal has to reach the
    // file without one.
    platform::UserDefaults::ResetForTesting();
    EXPECT_EQ(d.stringForKey("cfuuid"), std::nullopt);
}

TEST(Bundle, ResourceNamesCannotLeaveTheBundle) {
    platform::test::Sandbox sandbox;
    auto bundle = sandbox.dir() / "bundle";
    std::filesystem::create_directories(bundle);
    std::ofstream(bundle / "PushData.txt") << "{}";
    // This file really exists one level up. Joining "../outside" to the bundle folder would find
    // it, so the empty result below means that the name itself was refused.
    std::ofstream(sandbox.dir() / "outside.txt") << "no";
    platform::Bundle::SetMainBundlePath(bundle);
    auto& b = platform::Bundle::mainBundle();
    EXPECT_EQ(b.textResource("PushData", "txt"), "{}");
    EXPECT_FALSE(b.textResource("../outside", "txt"));
    EXPECT_FALSE(b.textResource("..", "txt"));
    EXPECT_FALSE(b.pathForResource("a/b", "txt"));
    EXPECT_TRUE(b.infoDictionary().isDictionary());  // none: an empty dictionary
    // The bundle path is shared by the whole program, so it is cleared before the sandbox folder
    // it points into goes out of use.
    platform::Bundle::SetMainBundlePath({});
}
