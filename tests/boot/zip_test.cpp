// ZIP extraction: empty entries, data-descriptor entries, directory
// entries, a bomb over the cap, refused names, damaged archives.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "boot/ZipExtractor.h"

namespace fs = std::filesystem;
using boot::ZipExtractor;

namespace {

// A small archive writer: stored or deflated entries, optionally with the
// sizes and CRC left out of the local header and sent after the data (bit 3).
class ZipWriter {
public:
    void Add(const std::string& name, const std::string& data, bool deflate = false, bool descriptor = false) {
        Entry e{name, data, {}, deflate, descriptor, uint32_t(out_.size()), 0};
        e.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
        e.packed = deflate ? Deflate(data) : data;
        const uint16_t flags = descriptor ? 8 : 0;
        U32(0x04034b50), U16(20), U16(flags), U16(deflate ? 8 : 0), U16(0), U16(0x21);
        U32(descriptor ? 0 : e.crc), U32(descriptor ? 0 : uint32_t(e.packed.size()));
        U32(descriptor ? 0 : uint32_t(data.size())), U16(uint16_t(name.size())), U16(0);
        out_ += name + e.packed;
        if (descriptor) U32(0x08074b50), U32(e.crc), U32(uint32_t(e.packed.size())), U32(uint32_t(data.size()));
        entries_.push_back(std::move(e));
    }
    std::vector<uint8_t> Finish() {
        const uint32_t cd = uint32_t(out_.size());
        for (const auto& e : entries_) {
            U32(0x02014b50), U16(20), U16(20), U16(e.descriptor ? 8 : 0), U16(e.deflate ? 8 : 0), U16(0), U16(0x21);
            U32(e.crc), U32(uint32_t(e.packed.size())), U32(uint32_t(e.data.size()));
            U16(uint16_t(e.name.size())), U16(0), U16(0), U16(0), U16(0), U32(0), U32(e.offset);
            out_ += e.name;
        }
        const uint32_t cdSize = uint32_t(out_.size()) - cd;
        U32(0x06054b50), U16(0), U16(0), U16(uint16_t(entries_.size())), U16(uint16_t(entries_.size()));
        U32(cdSize), U32(cd), U16(0);
        return std::vector<uint8_t>(out_.begin(), out_.end());
    }

private:
    struct Entry {
        std::string name, data, packed;
        bool deflate, descriptor;
        uint32_t offset, crc;
    };
    static std::string Deflate(const std::string& data) {
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&z, uLong(data.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }
    int U16(uint16_t v) {
        out_ += char(v & 0xff), out_ += char(v >> 8);
        return 0;
    }
    int U32(uint32_t v) {
        U16(uint16_t(v & 0xffff)), U16(uint16_t(v >> 16));
        return 0;
    }
    std::string out_;
    std::vector<Entry> entries_;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Zip : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(Read(fs::path(out_) / "a.txt"), "first");
    EXPECT_TRUE(fs::is_regular_file(fs::path(out_) / "empty.txt"));
    EXPECT_EQ(fs::file_size(fs::path(out_) / "empty.txt"), 0u);
    EXPECT_EQ(Read(fs::path(out_) / "sub/b.txt"), "second");
}

TEST_F(Zip, DataDescriptorEntriesReadAndReplaceExistingFiles) {
    fs::create_directories(out_);
    std::ofstream(fs::path(out_) / "d.bin") << "old content that is longer";
    std::string big(70000, 'x');
    for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + (i * 7) % 26);
    ZipWriter w;
    w.Add("d.bin", "new", false, true);
    w.Add("deep/e.bin", big, true, true);
    auto r = ZipExtractor::ExtractBytes(w.Finish(), out_);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Read(fs::path(out_) / "d.bin"), "new");
    EXPECT_EQ(Read(fs::path(out_) / "deep/e.bin"), big);
    EXPECT_EQ(r.bytes, int64_t(3 + big.size()));
}

TEST_F(Zip, ABombOverTheCapStopsWithoutAHalfFile) {
    ZipWriter w;
    w.Add("ok.txt", "fine");
    w.Add("bomb.bin", std::string(4 << 20, '\0'), true, true);
    auto archive = w.Finish();
    ASSERT_LT(archive.size(), 20000u);  // it is a bomb: small archive, large content
    auto r = ZipExtractor::ExtractBytes(archive, out_, 1 << 20);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("more than"), std::string::npos) << r.error;
    EXPECT_EQ(Read(fs::path(out_) / "ok.txt"), "fine");
    EXPECT_FALSE(fs::exists(fs::path(out_) / "bomb.bin"));
    EXPECT_FALSE(fs::exists(fs::path(out_) / "bomb.bin.tmp"));
}

TEST_F(Zip, TraversalAndOddNamesAreRefused) {
    ZipWriter w;
    for (const char* bad : {"../escape.txt", "/abs.txt", "a/../../x.txt", "c:/w.txt", "back\\slash.txt", "./dot.txt"})
        w.Add(bad, "evil");
    w.Add("good.txt", "good");
    auto r = ZipExtractor::ExtractBytes(w.Finish(), out_);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.refused, 6);
    EXPECT_EQ(r.written, 1);
    EXPECT_FALSE(fs::exists(dir_ / "escape.txt"));
    EXPECT_FALSE(fs::exists("/abs.txt"));
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), out_).string());
    EXPECT_EQ(files, std::vector<std::string>{"good.txt"});
}

TEST_F(Zip, DamagedArchivesAreErrors) {
    ZipWriter w;
    w.Add("a.txt", "payload that is stored");
    auto archive = w.Finish();
    auto truncated = std::vector<uint8_t>(archive.begin(), archive.begin() + 20);
    EXPECT_FALSE(ZipExtractor::ExtractBytes(truncated, out_).ok);
    auto corrupt = archive;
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
    EXPECT_EQ(ZipExtractor::PrefixOne(v), (std::vector<uint8_t>{1, 9, 8, 7}));
    EXPECT_FALSE(ZipExtractor::GetFilesIfExists("/nonexistent/folder/for/sure").has_value());
}
