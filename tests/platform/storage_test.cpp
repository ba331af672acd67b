// The credential store, user defaults and the sandbox folders.
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PlatformTestSupport.h"

using platform::CredentialStore;

namespace {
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
    ASSERT_TRUE(CredentialStore::Set("svc", "a", "replaced"));
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), "replaced");
    EXPECT_EQ(CredentialStore::Get("svc", "b"), "2");
    EXPECT_EQ(CredentialStore::Get("other", "a"), "3");
    EXPECT_EQ(CredentialStore::Get("svc", "missing"), std::nullopt);
    EXPECT_TRUE(CredentialStore::Delete("svc", "a"));
    EXPECT_TRUE(CredentialStore::Delete("svc", "a"));
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), std::nullopt);
    EXPECT_EQ(CredentialStore::Get("svc", "b"), "2");
}

TEST(CredentialStore, ALoosenedFileIsTightenedAgainOnRead) {
    platform::test::Sandbox sandbox;
    ASSERT_TRUE(CredentialStore::Set("svc", "a", "1"));
    ::chmod(CredentialStore::FilePath().c_str(), 0644);
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), "1");
    EXPECT_EQ(Mode(CredentialStore::FilePath()), 0600u);
}

TEST(CredentialStore, AnUnreadableStoreFileIsSetAsideNotOverwritten) {
    platform::test::Sandbox sandbox;
    ASSERT_TRUE(CredentialStore::Set("svc", "a", "1"));
    {
        std::ofstream out(CredentialStore::FilePath(), std::ios::trunc);
        out << "<plist><dict><key>svc</key>";  // cut short
    }
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "a"), std::nullopt);
    ASSERT_TRUE(CredentialStore::Set("svc", "b", "2"));
    auto aside = CredentialStore::FilePath();
    aside += ".unreadable";
    ASSERT_TRUE(std::filesystem::exists(aside));
    std::ifstream in(aside);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "<plist><dict><key>svc</key>");
    EXPECT_EQ(Mode(aside), 0600u);
    CredentialStore::ResetForTesting();
    EXPECT_EQ(CredentialStore::Get("svc", "b"), "2");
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
    EXPECT_EQ(d.doubleForKey("absent"), 0.0);
    d.removeObjectForKey("cfuuid");
    platform::UserDefaults::ResetForTesting();
    EXPECT_EQ(d.stringForKey("cfuuid"), std::nullopt);
}

TEST(Bundle, ResourceNamesCannotLeaveTheBundle) {
    platform::test::Sandbox sandbox;
    auto bundle = sandbox.dir() / "bundle";
    std::filesystem::create_directories(bundle);
    std::ofstream(bundle / "PushData.txt") << "{}";
    std::ofstream(sandbox.dir() / "outside.txt") << "no";
    platform::Bundle::SetMainBundlePath(bundle);
    auto& b = platform::Bundle::mainBundle();
    EXPECT_EQ(b.textResource("PushData", "txt"), "{}");
    EXPECT_FALSE(b.textResource("../outside", "txt"));
    EXPECT_FALSE(b.textResource("..", "txt"));
    EXPECT_FALSE(b.pathForResource("a/b", "txt"));
    EXPECT_TRUE(b.infoDictionary().isDictionary());  // none: an empty dictionary
    platform::Bundle::SetMainBundlePath({});
}
