// The resource lists: line cleaning, path checks, the local list's exact
// line, the remote list and the download queue.
#include <cstdint>

#include <gtest/gtest.h>

#include "boot/ResourceList.h"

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

}  // namespace

TEST(ResourceList, LocalLineIsByteExactAndReadsBack) {
    ResourceListEntry e = Entry("a/b.bin", "3f2c", 1200, 7);
    EXPECT_EQ(FormatLocalLine(e), "a/b.bin,3f2c,1200,7,\n");
    auto read = ParseLocalList(FormatLocalLine(e));
    ASSERT_EQ(read.count("a/b.bin"), 1u);
    EXPECT_EQ(read["a/b.bin"].Hash, "3f2c");
    EXPECT_EQ(read["a/b.bin"].Size, 1200);
    EXPECT_EQ(read["a/b.bin"].Version, 7);
    // Three fields: the default version.
    auto three = ParseLocalList("a/b.bin,3f2c,1200\r\n");
    EXPECT_EQ(three["a/b.bin"].Version, kDefaultEntryVersion);
    EXPECT_EQ(three["a/b.bin"].Size, 1200);
    // The whole list in key order.
    EntryMap m{{"z/1", Entry("z/1", "h1", 1, 2)}, {"a/2", Entry("a/2", "h2", 3, 4)}};
    EXPECT_EQ(FormatLocalList(m), "a/2,h2,3,4,\nz/1,h1,1,2,\n");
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
    EXPECT_EQ(q.bytesToGet, 700);
    EXPECT_EQ(q.bytesPresent, 300);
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
    EXPECT_EQ(q.bytesPresent, 0);
}

TEST(ResourceList, ContentHashIsTheMd5OfTheBytes) {
    EXPECT_EQ(ContentHash(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ContentHash(std::string_view("abc", 3)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ContentHash(std::string_view("a\0b", 3)).size(), 32u);
    EXPECT_NE(ContentHash(std::string_view("a\0b", 3)), ContentHash(std::string_view("a", 1)));
}
