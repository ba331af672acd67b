// The start-up installer: the shipped list, packed archives and their
// indexes, the version files, and the installation on engine frames (shipped
// files read from the data path's Raw folder into the download root).
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "UpdateTestSupport.h"
#include "boot/ClientUpdateCheck.h"
#include "boot/SafeFiles.h"
#include "boot/StartupInstaller.h"
#include "engine/core/Testing.h"
#include "engine/io/Files.h"
#include "framework/text/Texts.h"
#include "ui/overlays/LoadingOverlay.h"

namespace fs = std::filesystem;
using namespace boot;

namespace {

// The span points into the string's own buffer and copies nothing, so the string has to outlive
// it; callers pass named strings, not temporaries.
std::span<const uint8_t> Bytes(const std::string& s) {
    return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Gives a test its own folder with two sides: app, which holds what the client ships, and root,
// the download root the installer writes to. list_ gathers the shipped list's text as files are
// added, and Install hands it over.
class Installer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's files.
        dir_ = fs::temp_directory_path() / ("boot_installer_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early can leave a folder behind, and process ids come round again, so
        // the test starts by clearing it.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        root_ = (dir_ / "root").string();
        engine::test::Reset();
        StartupState::Reset();
        StartupState::SetDownloadRoot(root_);
    }
    void TearDown() override {
        StartupState::Reset();
        ui::LoadingOverlay::ResetForTests();
        engine::test::Shutdown();
        engine::Application::SetDataPath("");
        fs::remove_all(dir_);
    }
    // A shipped file in the data path's Raw folder, listed.
    void Ship(const std::string& path, const std::string& data) {
        // Call this before Install, which passes list_ on as it stands then. Ship("file/a.txt",
        // "alpha") writes the file and adds the line "file/a.txt,<hash of alpha>,5", the size
        // being in bytes.
        test::WriteFile(dir_ / "app" / "Raw" / path, data);
        list_ += path + "," + ContentHash(data) + "," + std::to_string(data.size()) + "\n";
    }
    // The installer on a start-up object with a client check beside it,
    // started, its own version check held back: InstallShipped runs as the
    // update flow would call it.
    engine::Handle<StartupInstaller> Install(int64_t installed, int64_t shipped) {
        test::Ship(dir_ / "app", shipped, list_);
        engine::test::Step(1);
        test::WriteFile(fs::path(root_) / kInstalledShippedVersionFile, std::to_string(installed));
        RegisterInstallerTypes();
        auto go = engine::GameObject::Create("Start");
        auto installer = go->AddComponent<StartupInstaller>();
        go->AddComponent<ClientUpdateCheck>();
        engine::test::Step(1);
        // The cancel sits between the step that starts the component and the direct call, so that
        // the installation below is the one this helper asked for.
        installer->CancelInvoke(installer::kCheckMethod);
        installer->InstallShipped();
        // The loop gives up after 200 frames without reporting it, so a test has to assert
        // finished() before it looks at any result.
        for (int i = 0; i < 200 && !installer->finished(); ++i) engine::test::Step(1);
        return installer;
    }
    fs::path dir_;
    std::string root_;
    std::string list_;
};

}  // namespace

TEST(ShippedList, TailsIndexesAndRefusedLines) {
    int refused = 0;
    // The last question mark parts the path from its tail: "a?b?c" gives the path "a?b" and the
    // tail "c". Without one the tail is the default. Spaces around a path are trimmed and a fourth
    // field is ignored.
    auto tasks = StartupInstaller::ParseShippedList(
        "ui/x.pak?5,h1,10\na?b?c,h2,3\n plain/f.bin ,h3,4,extra\nui/x.idx,h4,9\nshort,h5\n../up,h6,1\n", 8, &refused);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].entry.Path, "ui/x.pak");
    EXPECT_EQ(tasks[0].tail, "5");
    EXPECT_EQ(tasks[1].entry.Path, "a?b");
    EXPECT_EQ(tasks[1].tail, "c");
    EXPECT_EQ(tasks[2].entry.Path, "plain/f.bin");
    EXPECT_EQ(tasks[2].tail, kDefaultTail);
    EXPECT_EQ(tasks[2].entry.Version, 8);
    // Three lines give no task: the index, the line with two fields and the path that climbs out
    // of the folder. The count is still 1, so it is not the number of lines left out.
    EXPECT_EQ(refused, 1);
}

TEST(ShippedList, VersionTextsAndTheRemoteVersionFile) {
    // The number is taken from the first line, after its "=" if there is one, and a carriage
    // return does no harm. Text without a number gives -1, which leaves 0 as a valid version.
    EXPECT_EQ(StartupInstaller::ReadVersionText("ver=12\nclient=3\n"), 12);
    EXPECT_EQ(StartupInstaller::ReadVersionText("7\r\n"), 7);
    EXPECT_EQ(StartupInstaller::ReadVersionText("ver=seven\n"), -1);
    EXPECT_EQ(StartupInstaller::ReadVersionText(""), -1);
    struct Case {
        const char* text;
        int64_t list, client, packageSize;
        const char* packageHash;
    } cases[] = {
        {"res=5\nclient=3\n", 5, 3, -1, ""},
        {"res=5\r\nclient=3\r\npackage_size=120\r\npackage_hash=abc\r\n", 5, 3, 120, "abc"},
        {"5\nclient=3\n", 40, 3, -1, ""},  // a line without "=" leaves its version as it was
        {"res=5\n", 5, 30, -1, ""},
        {"res=five\nclient=3\n", -1, 3, -1, ""},
        {"", 40, 30, -1, ""},
    };
    // The package fields are not preset between cases. The second case leaves 120 and "abc" behind
    // and the third expects -1 and an empty hash, so each read has to clear what the one before it
    // stored.
    for (const auto& c : cases) {
        // 40 and 30 occur in none of the texts, so a version that was left alone can be told from
        // one that was read (5, 3) and from one that was unreadable (-1).
        StartupState::ListVersion = 40;
        StartupState::ClientVersion = 30;
        StartupInstaller::ReadRemoteVersion(c.text);
        EXPECT_EQ(StartupState::ListVersion, c.list) << c.text;
        EXPECT_EQ(StartupState::ClientVersion, c.client) << c.text;
        EXPECT_EQ(StartupState::PackageSize, c.packageSize) << c.text;
        EXPECT_EQ(StartupState::PackageHash, c.packageHash) << c.text;
    }
    // This test runs without the fixture, so it has to clear the static state itself before
    // another test sees it.
    StartupState::Reset();
}

TEST(ShippedList, OverlayPercentRoundsUp) {
    struct Case {
        int32_t done, count, percent;
    } cases[] = {{1, 3, 34}, {2, 3, 67}, {3, 3, 100}, {0, 4, 0}, {0, 0, 100}};
    // 1 of 3 is 33.3 and shows as 34. With nothing to do, 0 of 0 counts as complete and gives 100
    // instead of dividing by zero.
    for (auto c : cases) EXPECT_EQ(StartupInstaller::Percent(c.done, c.count), c.percent) << c.done << "/" << c.count;
}

TEST_F(Installer, PackedArchiveIndexWritesSlicesAndSkipsLinesPastTheEnd) {
    // Twelve bytes: A at 0 to 3, B at 4 to 9, C at 10 and 11. An index line's last two fields are
    // offset and length, so b/3.bin (10, 2) ends exactly at 12 and is accepted, while c/past.bin
    // (10, 4) would end at 14 and is skipped.
    const std::string archive = "AAAABBBBBBCC";
    auto r = StartupInstaller::UnpackIndex(
        "a/1.bin,h,4,0,4\nc/past.bin,h,4,10,4\na/2.bin,h,6,4,6\n\nc/far.bin,h,1,99,1\n../x,h,1,0,1\n"
        "c/neg.bin,h,1,-1,1\nb/3.bin,h,2,10,2\n",
        Bytes(archive), root_, 3);
    EXPECT_EQ(ReadWholeFile(root_ + "/a/1.bin"), "AAAA");
    EXPECT_EQ(ReadWholeFile(root_ + "/a/2.bin"), "BBBBBB");
    EXPECT_EQ(ReadWholeFile(root_ + "/b/3.bin"), "CC");
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries.at("a/2.bin").Offset, 4);
    EXPECT_EQ(r.entries.at("b/3.bin").Version, 3);
    // Past the end, unsafe and unreadable lines are skipped, never padded.
    EXPECT_EQ(r.skipped.size(), 4u);
    // A skipped line leaves no trace on disk, not even the folder its file would have gone into.
    EXPECT_FALSE(fs::exists(root_ + "/c"));
}

TEST_F(Installer, ANewerShippedSetIsCopiedArchivesUnpackedAndUnreadableFilesSkipped) {
    StartupState::UseShippedInPlace = false;
    Ship("file/a.txt", "alpha");
    const std::string tip1 = "first tip", tip2 = "second tip";
    Ship("file/tips.pak", tip1 + tip2);
    Ship("file/tips.idx",
         "file/tip1.txt," + ContentHash(tip1) + ",9,0,9\nfile/tip2.txt," + ContentHash(tip2) + ",10,9,10\n");
    list_ += "file/gone.txt,0123,4\n";  // listed, not shipped
    // An older copy is already in the root, so the test shows that a newer shipped set replaces
    // existing files and does not just fill gaps.
    test::WriteFile(fs::path(root_) / "file/a.txt", "older");
    StartupState::EnsureLocalListFile();
    auto installer = Install(4, 5);
    ASSERT_TRUE(installer->finished());
    EXPECT_EQ(ReadWholeFile(root_ + "/file/a.txt"), "alpha");  // overwritten
    EXPECT_EQ(ReadWholeFile(root_ + "/file/tip1.txt"), tip1);
    EXPECT_EQ(ReadWholeFile(root_ + "/file/tip2.txt"), tip2);
    EXPECT_FALSE(fs::exists(root_ + "/file/tips.pak"));  // the archive itself is not written
    EXPECT_FALSE(fs::exists(root_ + "/file/gone.txt"));
    // The archive counts through the files unpacked from it, not as a file of its own.
    EXPECT_EQ(installer->copiedFiles(), 3);  // a.txt and the archive's two files
    EXPECT_EQ(installer->skippedFiles(), 1);
    // Both version files move from 4 to 5 although file/gone.txt could not be read: a skipped file
    // does not hold the version back.
    EXPECT_EQ(ReadWholeFile(root_ + "/" + names::kVersionFile), "5");
    EXPECT_EQ(ReadWholeFile(root_ + "/" + kInstalledShippedVersionFile), "5");
    // Every listed file is recorded as shipped; the written ones as downloaded, also in the local list.
    EXPECT_TRUE(StartupState::FindShipped("file/gone.txt").has_value());
    EXPECT_FALSE(StartupState::FindDownloaded("file/gone.txt").has_value());
    auto saved = ParseLocalList(ReadWholeFile(StartupState::GetLocalListPath()).value_or(""));
    for (const char* path : {"file/a.txt", "file/tip1.txt", "file/tip2.txt"}) {
        EXPECT_TRUE(StartupState::FindDownloaded(path).has_value()) << path;
        EXPECT_EQ(saved.count(path), 1u) << path;
    }
    // Index lines carry no version; unpacked files take that of the shipped set.
    EXPECT_EQ(StartupState::FindDownloaded("file/tip1.txt")->Version, 5);
    // The overlay's last line is the end of the installation.
    EXPECT_EQ(ui::LoadingOverlay::Instance()->percent, 100);
    EXPECT_EQ(ui::LoadingOverlay::Instance()->message, framework::BuiltinText::Get(installer::kDoneKey));
}

TEST_F(Installer, InstalledOrInPlaceSetsCopyNothing) {
    struct Case {
        const char* name;
        bool inPlace;
        int64_t installed, shipped;
        bool recorded;             // the shipped list was read
        const char* localVersion;  // nullptr: not written
    } cases[] = {
        {"installed and current", false, 5, 5, false, nullptr},
        {"in place, equal versions", true, 5, 5, true, "5"},
        {"in place, newer shipped", true, 4, 5, true, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_);
        // Ship appends, so without this the second case's list would name file/a.txt twice.
        list_.clear();
        StartupState::Reset();
        StartupState::SetDownloadRoot(root_);
        StartupState::UseShippedInPlace = c.inPlace;
        Ship("file/a.txt", "alpha");
        auto installer = Install(c.installed, c.shipped);
        ASSERT_TRUE(installer->finished());
        EXPECT_FALSE(fs::exists(root_ + "/file/a.txt"));
        EXPECT_EQ(installer->copiedFiles(), 0);
        EXPECT_EQ(StartupState::FindShipped("file/a.txt").has_value(), c.recorded);
        EXPECT_FALSE(StartupState::FindDownloaded("file/a.txt").has_value());
        auto local = ReadWholeFile(root_ + "/" + names::kVersionFile);
        if (c.localVersion)
            EXPECT_EQ(local, c.localVersion);
        else
            EXPECT_FALSE(local.has_value());
        // The installed version stays as it was in all three cases. In the last one it remains 4
        // while the local version file says 5, because using the set in place installs nothing.
        EXPECT_EQ(ReadWholeFile(root_ + "/" + kInstalledShippedVersionFile), std::to_string(c.installed));
    }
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
    // Folders already there are not reported, and a doubled slash stays in the reported path
    // without adding an entry. A plain file in the way makes the call fail with nothing made, even
    // when it stands further up the path.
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
        // Comparing whole vectors checks the order too: a parent has to be reported before its
        // child.
        EXPECT_EQ(made, want) << c.file;
        if (c.ok) EXPECT_TRUE(fs::is_directory(fs::path(base + c.file).parent_path())) << c.file;
    }
    // A second time nothing is made.
    std::vector<std::string> again;
    EXPECT_TRUE(EnsureFolderOf(base + "/a/b/c/file", &again));
    EXPECT_TRUE(again.empty());
}

// The shipped data of the development client: its list, the packed
// archive's index and the files agree, so that the installer records and
// copies what is there.
TEST(ShippedData, TheDevelopmentClientsShippedListMatchesItsFiles) {
    const fs::path raw = fs::path(CLIENT_TEST_SOURCE_DIR) / ".." / ".." / "data" / "Raw";
    auto list = ReadWholeFile((raw / names::kShippedList).string());
    ASSERT_TRUE(list.has_value());
    EXPECT_GE(
        StartupInstaller::ReadVersionText(ReadWholeFile((raw / names::kShippedVersionFile).string()).value_or("")), 0);
    int refused = 0;
    auto tasks = StartupInstaller::ParseShippedList(*list, 1, &refused);
    EXPECT_EQ(refused, 0);
    ASSERT_FALSE(tasks.empty());
    for (const auto& t : tasks) {
        auto bytes = ReadWholeFile((raw / (std::string(names::kShippedDataPrefix) + t.entry.Path)).string());
        ASSERT_TRUE(bytes.has_value()) << t.entry.Path;
        EXPECT_EQ(int64_t(bytes->size()), t.entry.Size) << t.entry.Path;
        EXPECT_EQ(ContentHash(*bytes), t.entry.Hash) << t.entry.Path;
        // Size and hash are checked for each listed file; what follows applies to archives.
        if (t.entry.Path.find(kArchiveMarker) == std::string::npos) continue;
        std::string index = t.entry.Path;
        // The index has the archive's name with the marker replaced, as with tips.pak and tips.idx
        // above. The check before this guarantees that the marker is found; replace would throw on
        // a position of npos.
        index.replace(index.find(kArchiveMarker), std::string_view(kArchiveMarker).size(), kIndexText);
        auto indexText = ReadWholeFile((raw / index).string());
        ASSERT_TRUE(indexText.has_value()) << index;
        const fs::path out = fs::temp_directory_path() / ("boot_shipped_data_" + std::to_string(::getpid()));
        auto r = StartupInstaller::UnpackIndex(*indexText, Bytes(*bytes), out.string(), 1);
        // Here a skipped line is an error: it would mean that the index names a slice the archive
        // does not hold, or a path that is refused.
        EXPECT_TRUE(r.skipped.empty()) << index;
        for (const auto& [path, e] : r.entries)
            EXPECT_EQ(ContentHash(ReadWholeFile((out / path).string()).value_or("")), e.Hash) << path;
        // The folder's name holds just the process id, so it is emptied before the next archive;
        // otherwise files left from this one could stand in for missing ones.
        fs::remove_all(out);
    }
    int64_t shipped = 0, local = 0;
    ASSERT_TRUE(ReadShippedClientVersion(ReadWholeFile((raw / clientcheck::kShippedVersionFile).string()).value_or(""),
                                         clientcheck::kVersionSeparator, shipped, local));
    EXPECT_GT(shipped, 0);
}
