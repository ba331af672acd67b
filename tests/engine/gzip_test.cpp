/*
 * Packs data with Gzip and unpacks it again, then feeds the reader size bounds and damaged streams
 * to pin down what it must refuse. Compress builds nearly all the streams, while one fixed stream
 * and checks on header and trailer bytes tie the result to the gzip format itself. The offsets
 * used rely on its layout: a 10-byte header without optional fields, the deflate body, then 8
 * bytes of CRC and length. Damage is done to copies, so one good stream serves many cases.
 */
#include "engine/io/Gzip.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::CompressionFormat;
using engine::Gzip;
using engine::GzipError;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A fixed seed gives the same bytes on every run, so a failure can be repeated. Each byte is the
// low 8 bits of one 32-bit draw.
std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> out(n);
    for (auto& b : out) b = uint8_t(rng());
    return out;
}

// What `printf 'hello\n' | gzip -n` writes: our reader must take other
// writers' streams, not only its own.
const std::vector<uint8_t> kGzipHello = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb, 0x48, 0xcd,
                                         0xc9, 0xc9, 0xe7, 0x02, 0x00, 0x20, 0x30, 0x3a, 0x36, 0x06, 0x00, 0x00, 0x00};

TEST(Gzip, RoundTripsEveryFormatLevelAndSize) {
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        Bytes("a"),
        Bytes("木瓜 key=value\n你好"),
        std::vector<uint8_t>(3 << 20, 0),  // inflates far beyond one output chunk
        RandomBytes(200000, 7),            // does not compress
    };
    for (CompressionFormat f : {CompressionFormat::Gzip, CompressionFormat::Zlib, CompressionFormat::Raw}) {
        // In zlib's numbering 0 stores without compressing and -1 picks the default level.
        for (int level : {0, 1, 9, -1}) {
            for (const auto& in : inputs) {
                std::vector<uint8_t> packed = Gzip::Compress(in, f, level);
                EXPECT_EQ(Gzip::Decompress(packed, f), in) << int(f) << " level " << level << " size " << in.size();
                // The expected string is built from iterators, so the zero bytes of the large
                // input count as content and do not end it.
                EXPECT_EQ(Gzip::DecompressText(packed, f), std::string(in.begin(), in.end()));
            }
        }
    }
}

TEST(Gzip, WritesRealGzipWithCrcAndLengthTrailer) {
    std::vector<uint8_t> g = Gzip::Compress(std::string_view("hello"));
    // The smallest gzip frame is 10 header bytes plus 8 trailer bytes. Stopping here keeps the
    // offsets from the end below from wrapping.
    ASSERT_GE(g.size(), 18u);
    EXPECT_EQ(g[0], 0x1f);
    EXPECT_EQ(g[1], 0x8b);
    EXPECT_EQ(g[2], 0x08);  // deflate
    // The trailer is little-endian: 05 00 00 00 reads as 5. Each byte is widened before its shift,
    // so a high top byte cannot reach an int's sign bit.
    auto le32 = [&](size_t at) {
        return uint32_t(g[at]) | uint32_t(g[at + 1]) << 8 | uint32_t(g[at + 2]) << 16 | uint32_t(g[at + 3]) << 24;
    };
    EXPECT_EQ(le32(g.size() - 8), 0x3610a686u);  // CRC-32 of "hello"
    EXPECT_EQ(le32(g.size() - 4), 5u);
    EXPECT_TRUE(Gzip::IsGzip(g));
    EXPECT_FALSE(Gzip::IsGzip(Gzip::Compress(std::string_view("hello"), CompressionFormat::Zlib)));
}

TEST(Gzip, ReadsOtherWritersStreamsAndConcatenatedMembers) {
    EXPECT_EQ(Gzip::DecompressText(kGzipHello), "hello\n");
    std::vector<uint8_t> two = Gzip::Compress(std::string_view("first,"));
    std::vector<uint8_t> second = Gzip::Compress(std::string_view("second"));
    // Gzip allows members back to back, and their contents are joined in order.
    two.insert(two.end(), second.begin(), second.end());
    EXPECT_EQ(Gzip::DecompressText(two), "first,second");
}

TEST(Gzip, OutputBoundIsExact) {
    std::vector<uint8_t> data(100000, 'x');
    std::vector<uint8_t> g = Gzip::Compress(data);
    EXPECT_EQ(Gzip::Decompress(g, CompressionFormat::Gzip, data.size()).size(), data.size());
    EXPECT_EQ(Gzip::DecompressText(g, CompressionFormat::Gzip, data.size()).size(), data.size());
    // A bound of 100000 passes above and 99999 must throw, so the bound itself is still allowed.
    EXPECT_THROW(Gzip::DecompressText(g, CompressionFormat::Gzip, data.size() - 1), GzipError);
    try {
        Gzip::Decompress(g, CompressionFormat::Gzip, data.size() - 1);
        FAIL() << "a stream larger than the bound was accepted";
    } catch (const GzipError& e) {
        EXPECT_NE(std::string(e.what()).find("limit"), std::string::npos) << e.what();
    }
}

TEST(Gzip, CorruptInputFailsWithAReason) {
    std::vector<uint8_t> good = Gzip::Compress(std::string_view(
        "a table line that is long enough to give the deflate body some bytes to damage, a table line"));
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;  // a word the message must hold
    };
    // The offsets count back from the end: size - 8 starts the CRC and size - 4 the length. The
    // text has 92 bytes (0x5c), so flipping 0x40 makes the trailer name 28, less than the body
    // holds. Flipping the last byte instead names 16777216 bytes too many.
    const std::vector<Case> cases = {
        {"empty", {}, "empty"},
        {"not gzip", Bytes("plain text, no magic"), "not a gzip"},
        {"zlib passed as gzip", Gzip::Compress(std::string_view("x"), CompressionFormat::Zlib), "not a gzip"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 10), "truncated"},
        {"cut in the body", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), "truncated"},
        {"cut in the trailer", std::vector<uint8_t>(good.begin(), good.end() - 3), "truncated"},
        {"wrong CRC", with([](auto& b) { b[b.size() - 8] ^= 0xff; }), "corrupt"},
        {"wrong length", with([](auto& b) { b[b.size() - 1] ^= 0x01; }), "corrupt"},
        {"a length named short", with([](auto& b) { b[b.size() - 4] ^= 0x40; }), "corrupt"},
        {"bad compression method", with([](auto& b) { b[2] = 7; }), "corrupt"},
        {"trailing junk", with([](auto& b) {
             b.push_back('!');
             b.push_back('?');
         }),
         "unexpected bytes"},
    };
    for (const Case& c : cases) {
        // The output starts filled to prove that a failure empties it and leaves no stale or
        // partial data.
        std::vector<uint8_t> out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(Gzip::TryDecompress(c.bytes, out, error)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_THROW(Gzip::Decompress(c.bytes), GzipError) << c.what;
        EXPECT_THROW(Gzip::DecompressText(c.bytes), GzipError) << c.what;
    }
}

TEST(Gzip, DamagedBodyNeverCrashesOrPassesSilently) {
    // Flip every byte of the deflate body in turn: each must either fail or,
    // where deflate cannot tell, be caught by the CRC.
    std::vector<uint8_t> text = RandomBytes(300, 3);
    std::vector<uint8_t> good = Gzip::Compress(text);
    // The loop covers the body only, between header and trailer. Adding 8 to i, not subtracting it
    // from the size, avoids unsigned wrap on a short stream.
    for (size_t i = 10; i + 8 < good.size(); ++i) {
        std::vector<uint8_t> b = good;
        b[i] ^= 0x5a;
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(Gzip::TryDecompress(b, out, error)) << "byte " << i;
    }
}

}  // namespace
