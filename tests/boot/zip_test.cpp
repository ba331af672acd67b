// ZIP extraction: empty entries, data-descriptor entries, directory
// entries, a bomb over the cap, refused names, damaged archives.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZipWriter.h"
#include "boot/ZipExtractor.h"

namespace fs = std::filesystem;
using boot::ZipExtractor;
using boot::test::ZipWriter;

namespace {

// Checks ZIP extraction by building archives in memory, unpacking them and comparing both the
// result record and what really lies on disk. The fixture gives each test its own scratch folder
// with the output folder one level inside it, so a file that climbs out of the output still lands
// where a test can find it. Two routes are covered: ExtractBytes, which takes the archive in one
// call, and BeginExtract, which treats empty entries differently. Damaged and oversized archives
// must fail without leaving the bad entry's file behind.
std::string ZipRead(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Zip : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, which keeps tests from sharing a folder. The
        // same path can come up again in a later run, hence the removal before use.
        dir_ = fs::temp_directory_path() /
               ("boot_zip_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        out_ = (dir_ / "out").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string out_;
};

}  // namespace

TEST_F(Zip, EmptyEntriesDoNotEndTheExtraction) {
    ZipWriter w;
    w.Add("a.txt", "first");
    w.Add("empty.txt", "");
    w.Add("sub/", "");
    w.Add("sub/b.txt", "second", true);
    auto r = ZipExtractor::ExtractBytes(w.Finish(), out_);
    ASSERT_TRUE(r.ok) << r.error;
    // The count covers a.txt, empty.txt and sub/b.txt; the folder entry sub/ adds nothing to it.
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(ZipRead(fs::path(out_) / "a.txt"), "first");
    EXPECT_TRUE(fs::is_regular_file(fs::path(out_) / "empty.txt"));
    EXPECT_EQ(fs::file_size(fs::path(out_) / "empty.txt"), 0u);
    EXPECT_EQ(ZipRead(fs::path(out_) / "sub/b.txt"), "second");
}

// Entry by entry, an entry that packs to nothing is left out and the
// extraction goes on; the reader is closed at the end, and one extraction
// runs at a time.
TEST_F(Zip, EntryByEntryLeavesOutWhatPacksToNothingAndGoesOn) {
    ZipWriter w;
    w.Add("a.txt", "first");
    w.Add("empty.txt", "");
    w.Add("sub/", "");
    w.Add("sub/b.txt", "second", true);
    w.Add("../outside.txt", "refused");
    const std::vector<uint8_t> archive = w.Finish();
    auto r = ZipExtractor::BeginExtract(archive, out_);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.files, (std::vector<std::string>{"a.txt", "sub/b.txt"}));
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(ZipRead(fs::path(out_) / "a.txt"), "first");
    EXPECT_EQ(ZipRead(fs::path(out_) / "sub/b.txt"), "second");
    EXPECT_FALSE(fs::exists(fs::path(out_) / "empty.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "outside.txt"));
    EXPECT_FALSE(ZipExtractor::Extracting());
    ZipExtractor::ExtractNext();  // nothing runs: nothing happens
    // The same archive from a file, into another folder.
    const fs::path file = dir_ / "a.zip";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
    // The second output folder is a sibling of the first and still inside dir_, so TearDown
    // removes it too.
    auto again = ZipExtractor::BeginExtract(file.string(), out_ + "2");
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.written, 2);

    std::vector<int> list{1};
    EXPECT_EQ(ZipExtractor::AppendAll(list, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
}

TEST_F(Zip, DataDescriptorEntriesReadAndReplaceExistingFiles) {
    fs::create_directories(out_);
    // The old text is longer than the new one on purpose: overwriting without truncating would
    // leave its tail after "new".
    std::ofstream(fs::path(out_) / "d.bin") << "old content that is longer";
    std::string big(70000, 'x');
    // Since 7 and 26 share no factor, the text runs through all 26 letters before repeating (a, h,
    // o, v, c, ...), so a lost or shifted block shows up in the comparison.
    for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + (i * 7) % 26);
    ZipWriter w;
    w.Add("d.bin", "new", false, true);
    w.Add("deep/e.bin", big, true, true);
    auto r = ZipExtractor::ExtractBytes(w.Finish(), out_);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ZipRead(fs::path(out_) / "d.bin"), "new");
    EXPECT_EQ(ZipRead(fs::path(out_) / "deep/e.bin"), big);
    EXPECT_EQ(r.bytes, int64_t(3 + big.size()));
}

TEST_F(Zip, ABombOverTheCapStopsWithoutAHalfFile) {
    ZipWriter w;
    w.Add("ok.txt", "fine");
    w.Add("bomb.bin", std::string(4 << 20, '\0'), true, true);
    auto archive = w.Finish();
    ASSERT_LT(archive.size(), 20000u);  // it is a bomb: small archive, large content
    // The cap is 1 MiB while bomb.bin unpacks to 4 MiB.
    auto r = ZipExtractor::ExtractBytes(archive, out_, 1 << 20);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("more than"), std::string::npos) << r.error;
    // Entries finished before the cap was hit stay on disk; a failed extraction is not rolled
    // back.
    EXPECT_EQ(ZipRead(fs::path(out_) / "ok.txt"), "fine");
    EXPECT_FALSE(fs::exists(fs::path(out_) / "bomb.bin"));
    EXPECT_FALSE(fs::exists(fs::path(out_) / "bomb.bin.tmp"));
}

TEST_F(Zip, TraversalAndOddNamesAreRefused) {
    ZipWriter w;
    // One name for each refused form: a leading climb, an absolute path, a climb hidden behind a
    // folder, a drive letter, a backslash and a dot segment.
    for (const char* bad : {"../escape.txt", "/abs.txt", "a/../../x.txt", "c:/w.txt", "back\\slash.txt", "./dot.txt"})
        w.Add(bad, "evil");
    w.Add("good.txt", "good");
    auto r = ZipExtractor::ExtractBytes(w.Finish(), out_);
    // Refused names are counted and skipped; they do not turn the extraction into a failure.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.refused, 6);
    EXPECT_EQ(r.written, 1);
    EXPECT_FALSE(fs::exists(dir_ / "escape.txt"));
    EXPECT_FALSE(fs::exists("/abs.txt"));
    std::vector<std::string> files;
    // The walk starts at dir_ rather than out_, so an escaped file would be listed as well, for
    // example as "../escape.txt".
    for (const auto& e : fs::recursive_directory_iterator(dir_))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), out_).string());
    EXPECT_EQ(files, std::vector<std::string>{"good.txt"});
}

TEST_F(Zip, DamagedArchivesAreErrors) {
    ZipWriter w;
    w.Add("a.txt", "payload that is stored");
    auto archive = w.Finish();
    // Twenty bytes are less than the 30-byte fixed part of a local header, and the directory at
    // the archive's end is gone too.
    auto truncated = std::vector<uint8_t>(archive.begin(), archive.begin() + 20);
    EXPECT_FALSE(ZipExtractor::ExtractBytes(truncated, out_).ok);
    auto corrupt = archive;
    // The offset skips the 30-byte header and the 5 letters of "a.txt", then 3 more bytes, and so
    // hits the "l" of "payload".
    corrupt[30 + 5 + 3] ^= 0xff;  // a byte of the stored data: the CRC no longer matches
    auto r = ZipExtractor::ExtractBytes(corrupt, out_);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(fs::exists(fs::path(out_) / "a.txt"));
    EXPECT_FALSE(ZipExtractor::ExtractFile((dir_ / "missing.zip").string(), out_).ok);
}

TEST(ZipBytes, HelperOperations) {
    std::vector<uint8_t> v{9, 8, 7};
    EXPECT_EQ(ZipExtractor::StripFirstByte(v), (std::vector<uint8_t>{8, 7}));
    EXPECT_TRUE(ZipExtractor::StripFirstByte(std::vector<uint8_t>{}).empty());
    // This also shows that StripFirstByte left v itself unchanged, as the 9 is still there.
    EXPECT_EQ(ZipExtractor::PrefixOne(v), (std::vector<uint8_t>{1, 9, 8, 7}));
    EXPECT_FALSE(ZipExtractor::GetFilesIfExists("/nonexistent/folder/for/sure").has_value());
}
