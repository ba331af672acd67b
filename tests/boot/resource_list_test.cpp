// The resource lists: line cleaning, path checks, the local list's exact
// line, the remote list and the download queue; the start-up state's
// reading and writing of the local list and of a downloaded file.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "boot/ResourceList.h"
#include "boot/SafeFiles.h"
#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "boot/UpdateNames.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

using namespace boot;

namespace {

ResourceListEntry Entry(std::string path, std::string hash, int64_t size = 1, int64_t version = 0) {
    ResourceListEntry e;
    e.Path = std::move(path);
    e.Hash = std::move(hash);
    e.Size = size;
    e.Version = version;
    return e;
}

std::string FormatLocalLine(const ResourceListEntry& e) {
    std::string line;
    AppendLocalLine(line, e);
    return line;
}

}  // namespace

TEST(ResourceList, LocalLineIsByteExactAndReadsBack) {
    ResourceListEntry e = Entry("a/b.bin", "3f2c", 1200, 7);
    EXPECT_EQ(FormatLocalLine(e), "a/b.bin,3f2c,1200,7,\n");
    auto read = ParseLocalList(FormatLocalLine(e));
    ASSERT_EQ(read.count("a/b.bin"), 1u);
    EXPECT_EQ(read["a/b.bin"].Hash, "3f2c");
    EXPECT_EQ(read["a/b.bin"].Size, 1200);
    EXPECT_EQ(read["a/b.bin"].Version, 7);
    // Three or four fields: the default version (a fourth field is no version).
    for (const char* line : {"a/b.bin,3f2c,1200\r\n", "a/b.bin,3f2c,1200,7\n"}) {
        SCOPED_TRACE(line);
        LocalList read34 = ReadLocalList(line, 5);
        EXPECT_EQ(read34.entries["a/b.bin"].Version, 5);
        EXPECT_EQ(read34.entries["a/b.bin"].Size, 1200);
        EXPECT_TRUE(read34.needsRewrite);
    }
    EXPECT_FALSE(ReadLocalList(FormatLocalLine(e), 5).needsRewrite);
    // The first line of a path wins.
    EXPECT_EQ(ParseLocalList("a/b.bin,first,1,1,\na/b.bin,second,2,2,\n")["a/b.bin"].Hash, "first");
    // The whole list in key order.
    EntryMap m{{"z/1", Entry("z/1", "h1", 1, 2)}, {"a/2", Entry("a/2", "h2", 3, 4)}};
    EXPECT_EQ(FormatLocalList(m), "a/2,h2,3,4,\nz/1,h1,1,2,\n");
}

// The list a batch save writes: the recorded entries with the batch's in
// place, as if each were recorded in turn and the whole list written.
TEST(ResourceList, ListWithABatchIsTheListAfterRecordingIt) {
    const EntryMap recorded{
        {"b/1", Entry("b/1", "old", 1, 1)}, {"d/2", Entry("d/2", "h2", 2, 1)}, {"f/3", Entry("f/3", "h3", 3, 1)}};
    struct Case {
        const char* name;
        EntryMap entries;
        std::vector<ResourceListEntry> batch;
    };
    const std::vector<Case> cases = {
        {"no batch", recorded, {}},
        {"nothing recorded", {}, {Entry("z", "hz"), Entry("a", "ha")}},
        {"before, between and after the recorded",
         recorded,
         {Entry("g/9", "h9"), Entry("a/0", "h0"), Entry("c/5", "h5"), Entry("e", "he")}},
        {"in place of a recorded one", recorded, {Entry("d/2", "new", 20, 2), Entry("a", "ha")}},
        {"one path twice: the later wins",
         recorded,
         {Entry("d/2", "first"), Entry("c", "hc"), Entry("d/2", "second", 5, 3), Entry("c", "hc2")}},
        {"a path that is the prefix of another",
         {{"a/b", Entry("a/b", "h")}},
         {Entry("a/b.x", "h1"), Entry("a", "h2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryMap after = c.entries;
        for (const auto& e : c.batch) after[e.Path] = e;
        EXPECT_EQ(FormatLocalList(c.entries, c.batch), FormatLocalList(after));
    }
}

TEST(ResourceList, PathsFromListsAreChecked) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"a/b.bin", true},    {"config/texts.gz", true}, {"x", true},     {"/etc/passwd", false}, {"../up", false},
        {"a/../../b", false}, {"a/./b", false},          {"a//b", false}, {"a/b/", false},        {"", false},
        {"c:/x", false},      {"a\\b", false},           {"a/..", false}, {"..", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << c.path;
    EXPECT_FALSE(IsSafeRelativePath(std::string("a/b\0c", 5)));
    // Unsafe lines are refused, not used.
    int refused = 0;
    auto local = ParseLocalList("../x,h,1,1,\n/abs,h,1,1,\nok/f,h,2,1,\nbad/size,h,-4,1,\nnum/x,h,12a,1,\n", &refused);
    EXPECT_EQ(refused, 4);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local.begin()->first, "ok/f");
    auto remote = ParseRemoteList("g\n../x,h,1,g,1\nok/f,h,2,g,1\n", 1);
    EXPECT_EQ(remote.refused, 1);
    ASSERT_EQ(remote.entries.size(), 1u);
}

TEST(ResourceList, CleaningTurnsBackslashesIntoSlashes) {
    auto remote = ParseRemoteList("g\r\na\\b.bin,h1,10,g,1\r\n", 3);
    ASSERT_EQ(remote.entries.size(), 1u);
    EXPECT_EQ(remote.entries[0].Path, "a/b.bin");
    EXPECT_EQ(remote.entries[0].Version, 3);
    EntryMap downloaded{{"a/b.bin", Entry("a/b.bin", "h1")}};
    EXPECT_TRUE(BuildDownloadQueue(remote, downloaded).entries.empty());
}

TEST(ResourceList, QueueHoldsMissingAndChangedFilesInGroupOrder) {
    const char* list =
        "second,first,,first\n"
        "a/same.bin,h1,100,first,1\n"
        "a/changed.bin,new,200,first,1\n"
        "b/new.bin,h3,300,second,1\n"
        "c/orphan.bin,h4,400,nogroup,1\n"
        "short,h5,500,first\n"
        "\n";
    auto remote = ParseRemoteList(list, 1);
    EXPECT_EQ(remote.groupOrder, (std::vector<std::string>{"second", "first", "first"}));
    EXPECT_EQ(remote.bytesListed, 1000);  // the four-field line adds nothing
    EntryMap downloaded{{"a/same.bin", Entry("a/same.bin", "h1", 999)},
                        {"a/changed.bin", Entry("a/changed.bin", "old")},
                        {"z/local_only.bin", Entry("z/local_only.bin", "h9")}};
    auto q = BuildDownloadQueue(remote, downloaded);
    std::vector<std::string> paths;
    for (const auto& e : q.entries) paths.push_back(e.Path);
    // The group named twice is queued twice; the orphan group never.
    EXPECT_EQ(paths, (std::vector<std::string>{"b/new.bin", "a/changed.bin", "a/changed.bin"}));
    // The bytes needing no download count as done; every listed byte is to get.
    EXPECT_EQ(q.bytesDone, 300);
    EXPECT_EQ(q.bytesToGet, 1000);
    EXPECT_EQ(q.bytesPresent, 0);
    EXPECT_EQ(q.lines[0], "b/new.bin,h3,300,second,1");
}

TEST(ResourceList, ByteCountsAre64Bit) {
    auto remote = ParseRemoteList("g\nbig/a,h,3000000000,g,1\nbig/b,h,3000000000,g,1\n", 1);
    EXPECT_EQ(remote.bytesListed, 6000000000LL);
    EXPECT_EQ(BuildDownloadQueue(remote, {}).bytesToGet, 6000000000LL);
    // Sizes that add up past 64 bits stop at the largest count.
    auto hostile = ParseRemoteList("g\na,h,9223372036854775807,g,1\nb,h,9223372036854775807,g,1\n", 1);
    EXPECT_EQ(hostile.bytesListed, INT64_MAX);
    const DownloadQueue q = BuildDownloadQueue(hostile, {});
    EXPECT_EQ(q.bytesToGet, INT64_MAX);
    EXPECT_EQ(q.bytesDone, 0);
}

TEST(ResourceList, ContentHashIsTheMd5OfTheBytes) {
    EXPECT_EQ(ContentHash(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ContentHash(std::string_view("abc", 3)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ContentHash(std::string_view("a\0b", 3)).size(), 32u);
    EXPECT_NE(ContentHash(std::string_view("a\0b", 3)), ContentHash(std::string_view("a", 1)));
}

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ino_t Inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

class StartupStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("startup_state_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        StartupState::Reset();
        StartupState::SetDownloadRoot(root_.string());
    }
    void TearDown() override {
        StartupState::Reset();
        fs::remove_all(root_);
    }
    fs::path root_;
};

}  // namespace

TEST_F(StartupStateTest, SeedingReadsTheListOnceAndRewritesShortLinesInTheFullForm) {
    const fs::path list = root_ / names::kLocalList;
    const std::string text = "a/one.bin,h1,10\nb/two.bin,h2,20,9\nc/three.bin,h3,30,4,\na/one.bin,later,1,1,\n";
    std::ofstream(list) << text;
    StartupState::DefaultEntryVersion = 6;
    EXPECT_EQ(StartupState::SeedDownloaded(text), 0);
    EntryMap seeded = StartupState::Downloaded();
    ASSERT_EQ(seeded.size(), 3u);
    EXPECT_EQ(seeded["a/one.bin"].Hash, "h1");  // the first line of the path
    EXPECT_EQ(seeded["a/one.bin"].Version, 6);
    EXPECT_EQ(seeded["b/two.bin"].Version, 6);
    EXPECT_EQ(seeded["c/three.bin"].Version, 4);
    // Rewritten once, in the five-field form.
    EXPECT_EQ(Read(list), "a/one.bin,h1,10,6,\nb/two.bin,h2,20,6,\nc/three.bin,h3,30,4,\n");
    // A second seeding changes nothing.
    EXPECT_EQ(StartupState::SeedDownloaded("z/other.bin,h,1,1,\n"), 0);
    EXPECT_EQ(StartupState::Downloaded().size(), 3u);
    EXPECT_FALSE(StartupState::FindDownloaded("z/other.bin"));
}

TEST_F(StartupStateTest, AnEntryIsCurrentByItsHashOnly) {
    StartupState::SetDownloaded(Entry("a/f", "h1", 10, 1));
    StartupState::SetShipped(Entry("s/f", "h2", 10, 1));
    struct Case {
        ResourceListEntry entry;
        bool downloaded, shipped;
    } cases[] = {
        {Entry("a/f", "h1", 99, 7), true, false},  // size and version do not matter
        {Entry("a/f", "h9", 10, 1), false, false},
        {Entry("s/f", "h2", 1, 1), false, true},
        {Entry("x/f", "h1", 10, 1), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.Path + " " + c.entry.Hash);
        EXPECT_EQ(StartupState::IsDownloadedCurrent(c.entry), c.downloaded);
        EXPECT_EQ(StartupState::IsShippedCurrent(c.entry), c.shipped);
    }
}

// The asset paths ask by the path they join to a root ("/file/x"), the
// lists hold it without the slash: a file only the package holds is found
// there (the loading screen's pictures before the update has run).
TEST_F(StartupStateTest, TheAssetPathsFindTheListsEntriesByTheirJoinedPaths) {
    InstallServices();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Application::SetDataPath("/app/Data");
    engine::Application::SetPersistentDataPath("/docs");
    StartupState::SetShipped(Entry("file/picture", "h1", 10, 1));
    StartupState::SetShipped(Entry("file/both", "h2", 10, 1));
    StartupState::SetDownloaded(Entry("file/both", "h3", 10, 1));
    EXPECT_EQ(framework::AssetPaths::SimplePath("picture"), "file:///app/Data/Raw/file/picture");
    EXPECT_EQ(framework::AssetPaths::SimplePath("both"), "file:///docs/res/file/both");
    EXPECT_EQ(framework::AssetPaths::SimplePath("neither"), "file:///docs/res/file/neither");
    engine::Service<framework::IResourceLists>::Install(nullptr);
    engine::Service<framework::IUpdateFlow>::Install(nullptr);
    engine::Application::SetDataPath("");
    engine::Application::SetPersistentDataPath("");
}

TEST_F(StartupStateTest, WritingADownloadedFile) {
    const fs::path file = root_ / "w/file.bin";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "old";
    // Empty bytes neither delete nor write.
    EXPECT_TRUE(StartupState::WriteFile(file.string(), {}));
    EXPECT_EQ(Read(file), "old");
    const std::vector<uint8_t> bytes{'n', 'e', 'w'};
    EXPECT_TRUE(StartupState::WriteFile(file.string(), bytes));
    EXPECT_EQ(Read(file), "new");
    // A folder in the file's place goes aside; a file where a folder belongs
    // is a failure the caller hears of.
    const fs::path folder = root_ / "w/folder.bin";
    fs::create_directories(folder / "inside");
    EXPECT_TRUE(StartupState::WriteFile(folder.string(), bytes));
    EXPECT_EQ(Read(folder), "new");
    std::string why;
    EXPECT_FALSE(StartupState::WriteFile((file / "below.bin").string(), bytes, &why));
    EXPECT_FALSE(why.empty());
    // The list is saved only when it exists.
    StartupState::SetDownloaded(Entry("w/file.bin", "h", 3, 2));
    EXPECT_TRUE(StartupState::SaveDownloadedList());
    EXPECT_FALSE(fs::exists(root_ / names::kLocalList));
    StartupState::EnsureLocalListFile();
    EXPECT_TRUE(StartupState::SaveDownloadedList());
    EXPECT_EQ(Read(root_ / names::kLocalList), "w/file.bin,h,3,2,\n");
}

// Files flushed while the list is written: only those the flush got to the
// disk are recorded and named by the saved list; while the flush runs, the
// saved list is still the one before.
TEST_F(StartupStateTest, RecordingABatchNamesOnlyTheFilesOnTheDisk) {
    const fs::path list = root_ / names::kLocalList;
    StartupState::EnsureLocalListFile();
    const std::vector<ResourceListEntry> batch = {Entry("b/one", "h1", 2, 3), Entry("b/two", "h2", 4, 3)};
    struct Case {
        std::vector<bool> flushed;
        bool durable;
        std::string saved;
    } cases[] = {
        {{true, true}, false, "a/old,h0,1,1,\nb/one,h1,2,3,\nb/two,h2,4,3,\n"},
        {{false, true}, true, "a/old,h0,1,1,\nb/two,h2,4,3,\n"},
        {{false, false}, true, "a/old,h0,1,1,\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        StartupState::Reset();
        StartupState::SetDownloadRoot(root_.string());
        StartupState::SetDownloaded(Entry("a/old", "h0", 1, 1));
        ASSERT_TRUE(StartupState::SaveDownloadedList());
        std::vector<bool> flushed;
        std::string why;
        EXPECT_TRUE(StartupState::RecordAndSave(
            batch,
            [&](const std::vector<std::string>& folders) {
                EXPECT_EQ(Read(list), "a/old,h0,1,1,\n");
                EXPECT_EQ(folders, std::vector<std::string>{root_.string() + "/b"});
                std::vector<bool> ok = c.flushed;
                ok.resize(ok.size() + folders.size(), true);
                return ok;
            },
            &flushed, c.durable, &why))
            << why;
        EXPECT_EQ(flushed, c.flushed);
        EXPECT_EQ(Read(list), c.saved);
        EXPECT_EQ(StartupState::DownloadedCount(), size_t(1 + std::count(c.flushed.begin(), c.flushed.end(), true)));
        for (const auto& e : fs::directory_iterator(root_))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

// A flush of files and folders tells for each whether it reached the disk
// (what is missing did not), also for more paths than flush at once and
// for two callers at the same time (a batch and a save beside it).
TEST_F(StartupStateTest, AFlushTellsForEachFileAndFolderWhetherItReachedTheDisk) {
    std::vector<std::string> files;
    std::vector<bool> expected;
    for (int i = 0; i < 40; ++i) {
        const fs::path file = root_ / ("f" + std::to_string(i));
        if (i % 3 != 0) std::ofstream(file) << i;
        files.push_back(file.string());
        expected.push_back(i % 3 != 0);
    }
    const std::vector<std::string> folders = {root_.string(), (root_ / "none").string()};
    expected.insert(expected.end(), {true, false});
    auto flushes = [&] {
        for (int n = 0; n < 5; ++n) EXPECT_EQ(SyncFiles(files, folders), expected);
    };
    std::thread beside(flushes);
    flushes();
    beside.join();
    EXPECT_TRUE(SyncFiles({}, {}).empty());
}

// A save flushes, once each, the folders its files were renamed into and the
// parents of the folders made for the update since the save before; a file
// below a folder that did not reach the disk is not recorded, and that
// folder is flushed again by the next save.
TEST_F(StartupStateTest, ASaveFlushesTheFoldersOfItsFilesAndTheParentsOfNewFolders) {
    StartupState::EnsureLocalListFile();
    const std::string r = root_.string();
    fs::create_directories(root_ / "old");
    ASSERT_TRUE(StartupState::MakeFolderOf(r + "/a/b/c/one"));  // a, a/b and a/b/c are new
    ASSERT_TRUE(StartupState::MakeFolderOf(r + "/old/two"));    // nothing new
    EXPECT_TRUE(fs::is_directory(root_ / "a/b/c"));
    struct Save {
        std::vector<ResourceListEntry> batch;
        std::string madeFor;  // a folder made before the save
        std::string failing;  // the folder whose flush fails
        std::vector<std::string> folders;
        std::vector<bool> recorded;
    } saves[] = {
        {{Entry("a/b/c/one", "h1"), Entry("a/b/c/three", "h3"), Entry("old/two", "h2"), Entry("top", "h4")},
         "",
         "",
         {r, r + "/a", r + "/a/b", r + "/a/b/c", r + "/old"},
         {true, true, true, true}},
        {{Entry("a/b/c/five", "h5")}, "", "", {r + "/a/b/c"}, {true}},
        {{Entry("n/m/six", "h6"), Entry("old/seven", "h7")},
         r + "/n/m/six",
         r + "/n",
         {r, r + "/n", r + "/n/m", r + "/old"},
         {false, true}},
        {{Entry("old/eight", "h8")}, "", "", {r + "/n", r + "/old"}, {true}},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.batch.front().Path);
        if (!save.madeFor.empty()) ASSERT_TRUE(StartupState::MakeFolderOf(save.madeFor));
        std::vector<bool> flushed;
        std::string why;
        EXPECT_TRUE(StartupState::RecordAndSave(
            save.batch,
            [&](const std::vector<std::string>& folders) {
                EXPECT_EQ(folders, save.folders);
                std::vector<bool> ok(save.batch.size(), true);
                for (const auto& f : folders) ok.push_back(f != save.failing);
                return ok;
            },
            &flushed, false, &why))
            << why;
        EXPECT_EQ(flushed, save.recorded);
        for (size_t i = 0; i < save.batch.size(); ++i)
            EXPECT_EQ(StartupState::FindDownloaded(save.batch[i].Path).has_value(), save.recorded[i]);
    }
    EXPECT_EQ(Read(root_ / names::kLocalList),
              "a/b/c/five,h5,1,0,\na/b/c/one,h1,1,0,\na/b/c/three,h3,1,0,\nold/eight,h8,1,0,\nold/seven,h7,1,0,\n"
              "old/two,h2,1,0,\ntop,h4,1,0,\n");
}

// A record whose loss only redoes work (the version files) is replaced
// whole, with no temporary file left beside it; a folder in its place is set
// aside first; a record that already holds the bytes is not written again
// (the same file stays), and any other text replaces it.
TEST_F(StartupStateTest, ARedoRecordIsReplacedWholeOrLeftWhenItHoldsTheBytes) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // none: missing
        bool folder;                        // a folder stands in its place
        std::string bytes;
        bool replaced;  // a new file stands there after the write
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, "1\n", true},    {"the default", "0", false, "0", false},
        {"an older version", "0", false, "7\n", true},    {"a longer text", "123456\n", false, "7\n", true},
        {"the same version", "7\n", false, "7\n", false}, {"cut short", "", false, "7\n", true},
        {"a folder", std::nullopt, true, "7\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root_ / c.name;
        const fs::path record = dir / "version.txt";
        fs::create_directories(dir);
        if (c.folder) fs::create_directories(record / "inside");
        if (c.before) std::ofstream(record, std::ios::binary) << *c.before;
        std::optional<ino_t> inodeBefore;
        if (c.before) inodeBefore = Inode(record);
        std::string why;
        ASSERT_TRUE(WriteRedoRecord(record.string(), c.bytes, &why)) << why;
        EXPECT_EQ(Read(record), c.bytes);
        EXPECT_TRUE(fs::is_regular_file(record));
        if (inodeBefore) EXPECT_EQ(Inode(record) != *inodeBefore, c.replaced);
        size_t besides = 0, asides = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name == "version.txt") continue;
            ++besides;
            if (name.rfind("version.txt.unreadable-", 0) == 0 && fs::is_directory(entry.path() / "inside")) ++asides;
        }
        EXPECT_EQ(besides, c.folder ? 1u : 0u) << "a temporary file or copy left beside the record";
        EXPECT_EQ(asides, c.folder ? 1u : 0u);
    }
}
