// The start-up installer: the shipped list, packed archives and their
// indexes, version texts, the start-up archive.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ZipWriter.h"
#include "boot/SafeFiles.h"
#include "boot/StartupInstaller.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using namespace boot;

namespace {

class Installer : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("boot_installer_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        root_ = (dir_ / "root").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string root_;
};

}  // namespace

TEST(ShippedList, TailsIndexesAndRefusedLines) {
    int refused = 0;
    auto tasks = StartupInstaller::ParseShippedList(
        "ui/x.pak?5,h1,10\na?b?c,h2,3\nplain/f.bin,h3,4,extra\nui/x.idx,h4,9\nshort,h5\n../up,h6,1\n", 8, &refused);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].entry.Path, "ui/x.pak");
    EXPECT_EQ(tasks[0].tail, "5");
    EXPECT_EQ(tasks[1].entry.Path, "a?b");
    EXPECT_EQ(tasks[1].tail, "c");
    EXPECT_EQ(tasks[2].tail, kDefaultTail);
    EXPECT_EQ(tasks[2].entry.Version, 8);
    EXPECT_EQ(refused, 1);
}

TEST(ShippedList, VersionTexts) {
    EXPECT_EQ(StartupInstaller::ReadVersionText("ver=12\nclient=3\n"), 12);
    EXPECT_EQ(StartupInstaller::ReadVersionText("7\r\n"), 7);
    EXPECT_EQ(StartupInstaller::ReadVersionText("ver=seven\n"), -1);
    EXPECT_EQ(StartupInstaller::ReadVersionText(""), -1);
}

TEST_F(Installer, PackedArchiveIndexWritesSlicesAndRefusesLinesPastTheEnd) {
    const std::string archive = "AAAABBBBBBCC";
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(archive.data()), archive.size());
    auto r = StartupInstaller::UnpackIndex("a/1.bin,h,4,0,4\na/2.bin,h,6,4,6\n\nb/3.bin,h,2,10,2\n", bytes, root_, 3);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ReadWholeFile(root_ + "/a/2.bin"), "BBBBBB");
    EXPECT_EQ(ReadWholeFile(root_ + "/b/3.bin"), "CC");
    EXPECT_EQ(r.entries.at("a/2.bin").Offset, 4);
    struct Case {
        const char* index;
    } bad[] = {{"c/past.bin,h,4,10,4\n"}, {"c/far.bin,h,1,99,1\n"}, {"c/neg.bin,h,1,-1,1\n"}, {"../x,h,1,0,1\n"}};
    for (const auto& c : bad) {
        auto b = StartupInstaller::UnpackIndex(c.index, bytes, root_, 3);
        EXPECT_FALSE(b.ok) << c.index;
        EXPECT_FALSE(b.error.empty());
    }
    EXPECT_FALSE(fs::exists(root_ + "/c"));
}

TEST_F(Installer, TheStartupArchiveIsInstalledOnlyWhenNewer) {
    test::ZipWriter w;
    w.Add("config/a.txt", "alpha", true);
    w.Add("config/b.txt", "");
    auto zip = w.Finish();
    const std::string archive = (dir_ / "startup.zip").string();
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(zip.data()), long(zip.size()));
    auto first = StartupInstaller::InstallArchive(archive, root_, 5);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.installed);
    EXPECT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(first.entries.at("config/a.txt").Hash, ContentHash(std::string_view("alpha")));
    EXPECT_EQ(StartupInstaller::InstalledShippedVersion(root_), 5);
    // Same version: nothing is written again.
    engine::AtomicWriteFile(root_ + "/config/a.txt", "changed");
    auto again = StartupInstaller::InstallArchive(archive, root_, 5);
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.installed);
    EXPECT_EQ(ReadWholeFile(root_ + "/config/a.txt"), "changed");
    // A newer shipped set replaces it.
    auto newer = StartupInstaller::InstallArchive(archive, root_, 6);
    EXPECT_TRUE(newer.installed);
    EXPECT_EQ(ReadWholeFile(root_ + "/config/a.txt"), "alpha");
    // A damaged archive fails and leaves the version as it was.
    std::ofstream(archive, std::ios::binary) << "not a zip";
    auto broken = StartupInstaller::InstallArchive(archive, root_, 7);
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(StartupInstaller::InstalledShippedVersion(root_), 6);
}

TEST_F(Installer, FoldersOfAFileAreMadeOutermostFirst) {
    const std::string base = dir_.string();
    fs::create_directories(base + "/there/deep");
    std::ofstream(base + "/plain") << "x";
    struct Case {
        std::string file;
        bool ok;
        std::vector<std::string> made;
    };
    const Case cases[] = {
        {"/there/deep/file", true, {}},
        {"/there/new/file", true, {"/there/new"}},
        {"/a/b/c/file", true, {"/a", "/a/b", "/a/b/c"}},
        {"/x//y/file", true, {"/x", "/x//y"}},
        {"/plain/file", false, {}},
        {"/plain/below/file", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> made;
        EXPECT_EQ(EnsureFolderOf(base + c.file, &made), c.ok) << c.file;
        std::vector<std::string> want;
        for (const auto& m : c.made) want.push_back(base + m);
        EXPECT_EQ(made, want) << c.file;
        if (c.ok) EXPECT_TRUE(fs::is_directory(fs::path(base + c.file).parent_path())) << c.file;
    }
    // A second time nothing is made.
    std::vector<std::string> again;
    EXPECT_TRUE(EnsureFolderOf(base + "/a/b/c/file", &again));
    EXPECT_TRUE(again.empty());
}
