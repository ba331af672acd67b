// The wire writer and reader on their own: golden bytes, tolerant reads of
// truncated and malformed input, and buffer growth.
#include "net/Wire.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "net/Registry.h"

using net::test::Bytes;
using net::test::Hex;

namespace {

// Builds the expected side of the golden tests: the callback writes into a fresh writer bound to
// out, and Flush hands the bytes to that vector. Without the Flush before the return, out would
// lack whatever the writer still holds.
std::vector<uint8_t> Written(const std::function<void(net::WireWriter&)>& write) {
    std::vector<uint8_t> out;
    net::WireWriter w;
    w.Init(&out);
    write(w);
    w.Flush();
    w.Release();
    return out;
}

struct WriteCase {
    const char* what;
    std::function<void(net::WireWriter&)> write;
    const char* bytes;
};

// Both sides go through Hex, so the expected text is compared as bytes, not by its spacing. A
// field starts with (number << 3) | wire type, then the value. For 150 in field 1 the tag is 08;
// the low seven bits 0x16 get the continuation bit and become 96, and the rest is 01. Field 3 as a
// float gives 3 * 8 + 5 = 0x1d. A negative int32 is sign-extended to 64 bits first, hence its ten
// bytes.
TEST(WireWriter, GoldenBytes) {
    const WriteCase cases[] = {
        {"int32 150", [](auto& w) { w.WriteInt32Field(1, 150); }, "08 96 01"},
        {"int32 300", [](auto& w) { w.WriteInt32Field(1, 300); }, "08 ac 02"},
        {"int32 -1 takes 10 bytes", [](auto& w) { w.WriteInt32Field(1, -1); }, "08 ff ff ff ff ff ff ff ff ff 01"},
        {"int64 -1", [](auto& w) { w.WriteInt64Field(1, -1); }, "08 ff ff ff ff ff ff ff ff ff 01"},
        {"int32 min", [](auto& w) { w.WriteInt32(INT32_MIN); }, "80 80 80 80 f8 ff ff ff ff 01"},
        {"uint32 max takes 5 bytes", [](auto& w) { w.WriteUInt32(4294967295u); }, "ff ff ff ff 0f"},
        {"uint64 max", [](auto& w) { w.WriteUInt64(UINT64_MAX); }, "ff ff ff ff ff ff ff ff ff 01"},
        {"float 1.0 as field 3", [](auto& w) { w.WriteFloatField(3, 1.0f); }, "1d 00 00 80 3f"},
        {"double 1.0 as field 4", [](auto& w) { w.WriteDoubleField(4, 1.0); }, "21 00 00 00 00 00 00 f0 3f"},
        {"float 0 is still 4 bytes", [](auto& w) { w.WriteFloatField(1, 0.0f); }, "0d 00 00 00 00"},
        {"three-letter string as field 2", [](auto& w) { w.WriteStringField(2, "abc"); }, "12 03 61 62 63"},
        {"UTF-8 string", [](auto& w) { w.WriteString("中"); }, "03 e4 b8 ad"},
        {"empty string value", [](auto& w) { w.WriteString(""); }, "00"},
        {"bytes",
         [](auto& w) {
             const uint8_t b[] = {1, 2, 3};
             w.WriteBytesField(1, b, 3, 0, 3);
         },
         "0a 03 01 02 03"},
        {"bytes count cut to the source",
         [](auto& w) {
             // From offset 1 the three-byte source has two bytes left, so the requested 10 becomes
             // 2. The length prefix carries the cut count, not the requested one: 02, then 02 03.
             const uint8_t b[] = {1, 2, 3};
             w.WriteBytes(b, 3, 1, 10);
         },
         "02 02 03"},
        {"no source writes length 0", [](auto& w) { w.WriteBytes(nullptr, 0, 0, 5); }, "00"},
        {"tag of field 16", [](auto& w) { w.WriteTag(16, 0); }, "80 01"},
        {"tag of field 2^29-1", [](auto& w) { w.WriteTag((1u << 29) - 1, 5); }, "fd ff ff ff 0f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(Written(c.write)), Hex(Bytes(c.bytes))) << c.what;
    }
}

// Brings a writer to a given position, makes one more write and checks the new capacity and the
// old content. The last varint needs one byte, yet it grows the buffer at 1020 and not at 1014:
// room for the longest varint, ten bytes, must be there first, and 1014 + 10 is exactly 1024.
TEST(WireWriter, GrowsInWholeStepsAndKeepsContent) {
    struct Case {
        const char* what;
        size_t position;
        // For an array the length prefix counts too: 1000 + 2 + 3000 = 4002, which fits in 4096.
        // At 3100 the end would be 3100 + 2 + 1000 = 4102, just past 4096.
        size_t bytes;  // 0: a varint
        size_t capacity;
    };
    const Case cases[] = {
        {"varint at 1020 of 1024", 1020, 0, 2048},
        {"3000-byte array at 1000", 1000, 3000, 4096},
        {"fits exactly", 1014, 0, 1024},
        // Steps past the shortfall, and at least twice the length: steps
        // alone (5120 here, 66560 below) copied a long message again at
        // every kilobyte.
        {"1000-byte array at 3100 of 4096", 3100, 1000, 8192},
        {"varint at 65536 of 65536", 65536, 0, 131072},
    };
    for (const auto& c : cases) {
        net::WireWriter w;
        w.Init();
        // The expected capacities are worked out from this starting size, so another start makes
        // the cases meaningless and the test stops here.
        ASSERT_EQ(w.Capacity(), 1024u);
        // Masking to seven bits keeps each varint at one byte, so i writes end at position i. It
        // also leaves a known pattern for the content check below.
        for (size_t i = 0; i < c.position; ++i) w.WriteRawVarint(i & 0x7f);
        ASSERT_EQ(w.Position(), c.position);
        if (c.bytes) {
            // 0xAB lies above 0x7f, so it can't be mistaken for a byte of the pattern already
            // written.
            std::vector<uint8_t> data(c.bytes, 0xAB);
            w.WriteBytes(data.data(), data.size(), 0, data.size());
        } else {
            w.WriteRawVarint(1);
        }
        EXPECT_EQ(w.Capacity(), c.capacity) << c.what;
        // Data() is asked again after the growth, because the content may by then lie in another
        // buffer.
        for (size_t i = 0; i < c.position; ++i) ASSERT_EQ(w.Data()[i], i & 0x7f) << c.what;
    }
}

// The 0xEE already in the vector shows that Flush appends and doesn't replace. The second Flush in
// a row must add nothing, or 08 01 would appear twice.
TEST(WireWriter, FlushHandsOverOnlyNewBytes) {
    std::vector<uint8_t> out = {0xEE};
    net::WireWriter w;
    w.Init(&out);
    w.WriteInt32Field(1, 1);
    w.Flush();
    w.Flush();
    w.WriteInt32Field(2, 2);
    // Four bytes have been written by now, but the first two were flushed, so Length counts just
    // the two of field 2.
    EXPECT_EQ(w.Length(), 2u);
    w.Flush();
    EXPECT_EQ(Hex(out), "ee 08 01 10 02");
    w.Clear();
    EXPECT_FALSE(w.IsInitialised());
}

// The content of inner goes out as a length and then the bytes, which is how a nested message is
// laid out after its tag. No tag is written here, so a caller that needs one writes it first. The
// inner writer keeps its three bytes and isn't emptied.
TEST(WireWriter, WriteToCopiesContentAsOneValue) {
    net::WireWriter inner, outer;
    inner.Init();
    outer.Init();
    inner.WriteInt32Field(1, 150);
    inner.WriteTo(outer);
    EXPECT_EQ(Hex(outer.Data(), outer.Length()), "03 08 96 01");
    EXPECT_EQ(inner.Length(), 3u);
}

// The bytes carry no types or tags here, so the reads must come in the same order as the writes.
// The values sit at the ends of their ranges, where a lost sign or a dropped high bit would show.
TEST(WireReader, ReadsBackWhatWasWritten) {
    auto bytes = Written([](net::WireWriter& w) {
        w.WriteInt32(-1);
        w.WriteInt64(INT64_MIN);
        w.WriteUInt32(UINT32_MAX);
        w.WriteUInt64(UINT64_MAX);
        w.WriteFloat(-2.5f);
        w.WriteDouble(1e300);
        w.WriteString("héllo");
        w.WriteInt32(-1);
    });
    // The reader works on the memory of bytes, so the vector must stay alive and unchanged while r
    // is in use.
    net::WireReader r(bytes.data(), bytes.size());
    EXPECT_EQ(r.ReadInt32(), -1);
    EXPECT_EQ(r.ReadInt64(), INT64_MIN);
    EXPECT_EQ(r.ReadUInt32(), UINT32_MAX);
    EXPECT_EQ(r.ReadUInt64(), UINT64_MAX);
    EXPECT_EQ(r.ReadFloat(), -2.5f);
    EXPECT_EQ(r.ReadDouble(), 1e300);
    EXPECT_EQ(r.ReadString(), "héllo");
    EXPECT_EQ(r.ReadInt64(), -1) << "an int32 -1 reads as the int64 -1 too";
    EXPECT_EQ(r.Remaining(), 0u);
}

// Each case decodes one value from the bytes and checks the value and what
// is left; none may fail or read past the limit.
struct ReadCase {
    const char* what;
    const char* bytes;
    std::function<void(net::WireReader&)> check;
    // Bytes left unread after the check. This shows how much a read consumed, which the value
    // alone doesn't tell.
    size_t remaining;
};

// A length or value that runs past the input is cut to what is there. The prefix ff ff ff ff 07
// declares 2147483647 bytes, yet two come back. In the wrap case the eleventh group would be
// shifted by 70 bits; 70 modulo 64 is 6, so a group of 1 adds 1 << 6 = 64. A lone 96 gives its low
// seven bits, 0x16.
TEST(WireReader, TolerantReads) {
    const ReadCase cases[] = {
        {"string longer than the input is cut", "0a 61 62 63", [](auto& r) { EXPECT_EQ(r.ReadString(), "abc"); }, 0},
        {"byte field longer than the input is cut before allocating", "0a 01 02 03",
         [](auto& r) {
             auto b = r.ReadBytes();
             // A fatal assertion leaves just this lambda, so the loop still goes on to check the
             // remaining count.
             ASSERT_TRUE(b.has_value());
             EXPECT_EQ(Hex(*b), "01 02 03");
         },
         0},
        {"huge declared byte length allocates only what remains", "ff ff ff ff 07 01 02",
         [](auto& r) { EXPECT_EQ(r.ReadBytes()->size(), 2u); }, 0},
        {"byte length 0 is none", "00 05", [](auto& r) { EXPECT_FALSE(r.ReadBytes().has_value()); }, 1},
        {"negative string length is empty and consumes nothing more", "ff ff ff ff ff ff ff ff ff 01 61",
         [](auto& r) { EXPECT_EQ(r.ReadString(), ""); }, 1},
        {"eleven continuation bytes are one varint", "ff ff ff ff ff ff ff ff ff ff ff",
         [](auto& r) { r.ReadRawVarint(); }, 0},
        {"groups after the tenth wrap modulo 64", "80 80 80 80 80 80 80 80 80 80 01",
         [](auto& r) { EXPECT_EQ(r.ReadRawVarint(), 1ull << 6); }, 0},
        {"varint cut by the limit keeps the groups read", "96", [](auto& r) { EXPECT_EQ(r.ReadRawVarint(), 0x16u); },
         0},
        {"varint at the limit is 0", "", [](auto& r) { EXPECT_EQ(r.ReadRawVarint(), 0u); }, 0},
        {"float with two bytes left is zero-filled", "00 80",
         [](auto& r) {
             float f = r.ReadFloat();
             uint32_t bits;
             // Compares the bit pattern instead of a float value. The bytes 00 80 are the two low
             // ones in little-endian order and the missing high ones are zero, which gives
             // 0x00008000.
             std::memcpy(&bits, &f, 4);
             EXPECT_EQ(bits, 0x8000u);
         },
         0},
        {"double with nothing left is 0", "", [](auto& r) { EXPECT_EQ(r.ReadDouble(), 0.0); }, 0},
        {"tag of field 0 is returned as field 0", "02",
         [](auto& r) {
             uint64_t field;
             uint32_t wt;
             r.ReadTag(field, wt);
             EXPECT_EQ(field, 0u);
             EXPECT_EQ(wt, 2u);
         },
         0},
        {"malformed UTF-8 becomes U+FFFD", "04 61 ff c3 62",
         [](auto& r) {
             // ff can't start a sequence, and c3 is a lead byte whose next byte, 62, is no
             // continuation; both are replaced, while the b after them survives. The literal is
             // split before the b because a hex escape swallows the hex digits that follow, and b
             // is one.
             EXPECT_EQ(r.ReadString(),
                       "a\xEF\xBF\xBD\xEF\xBF\xBD"
                       "b");
         },
         0},
        {"ReadByte at the limit is 0", "", [](auto& r) { EXPECT_EQ(r.ReadByte(), 0); }, 0},
    };
    for (const auto& c : cases) {
        auto bytes = Bytes(c.bytes);
        net::WireReader r(bytes.data(), bytes.size());
        c.check(r);
        EXPECT_EQ(r.Remaining(), c.remaining) << c.what;
        // Checked apart from the remaining count, so a position beyond the end fails even where
        // the remainder is reported as 0.
        EXPECT_LE(r.Position(), bytes.size()) << c.what;
    }
}

// ReadBuffer gives a view into the input instead of a copy: the array, plus an offset and a
// length. For 03 08 96 01 ff the value starts behind the one-byte length, at offset 1, with length
// 3, and ff is left.
TEST(WireReader, ReadBufferTellsWhereTheValueLies) {
    struct Case {
        const char* what;
        const char* bytes;
        bool array;  // the reader's own array, else none
        // When there is no array, offset keeps the 99 it had before the call, while length still
        // receives the declared value. The prefix ff ff ff ff 0f is 4294967295, which as an int32
        // is -1.
        int32_t offset, length;
        size_t remaining;
    };
    const Case cases[] = {
        {"whole value", "03 08 96 01 ff", true, 1, 3, 1},
        {"cut to the input", "05 08 96", true, 1, 2, 0},
        {"zero length consumes only the header", "00 08", false, 99, 0, 1},
        {"negative length consumes only the header", "ff ff ff ff 0f 08", false, 99, -1, 1},
    };
    for (const auto& c : cases) {
        auto bytes = Bytes(c.bytes);
        net::WireReader r(bytes.data(), bytes.size());
        int32_t offset = 99, length = 99;
        const uint8_t* array = r.ReadBuffer(offset, length);
        // Compares addresses, not contents, so a reader that handed out a copy would fail here.
        EXPECT_EQ(array, c.array ? bytes.data() : nullptr) << c.what;
        EXPECT_EQ(offset, c.offset) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
        EXPECT_EQ(r.Remaining(), c.remaining) << c.what;
    }
}

// The number copied is the smallest of the count, the room behind the offset and the input left.
// With offset 2 in a four-byte destination and count 4 there is room for 2, so 01 02 land in the
// last two places.
TEST(WireReader, ReadIntoAnOffsetIsCutToTheRoomAndTheInput) {
    struct Case {
        const char* what;
        size_t input;  // bytes 1, 2, 3, ... of the input
        int32_t offset, count;
        int32_t copied;
        const char* dest;  // the four-byte destination afterwards
    };
    const Case cases[] = {
        {"fits", 5, 1, 2, 2, "00 01 02 00"},
        {"cut to the room from the offset", 5, 2, 4, 2, "00 00 01 02"},
        {"cut to the input", 1, 0, 3, 1, "01 00 00 00"},
        {"offset at the end copies nothing", 5, 4, 1, 0, "00 00 00 00"},
        {"offset past the end copies nothing", 5, 9, 1, 0, "00 00 00 00"},
        {"negative offset copies nothing", 5, -1, 2, 0, "00 00 00 00"},
        {"count below 1 copies nothing", 5, 0, 0, 0, "00 00 00 00"},
        {"nothing left copies nothing", 0, 0, 2, 0, "00 00 00 00"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> input;
        // Input bytes start at 1, so a 0 in the destination means that place wasn't written.
        for (size_t i = 0; i < c.input; ++i) input.push_back(static_cast<uint8_t>(i + 1));
        net::WireReader r(input.data(), input.size());
        std::vector<uint8_t> dest(4, 0);
        EXPECT_EQ(r.Read(dest, c.offset, c.count), c.copied) << c.what;
        EXPECT_EQ(Hex(dest), Hex(Bytes(c.dest))) << c.what;
        // The reader moves on by the bytes copied, not by the count asked for, so what didn't fit
        // stays there for the next read.
        EXPECT_EQ(r.Position(), static_cast<size_t>(c.copied)) << c.what;
    }
}

// Offset and count are signed, so negative values reach Init and are pulled into range instead of
// wrapping to huge ones. Offset 10 in a four-byte array becomes 4 with nothing left; offset -3
// becomes 0 and keeps its count of 2; count 100 from offset 2 becomes 2; count -5 becomes 0.
TEST(WireReader, InitWithOffsetAndCountStaysInsideTheArray) {
    auto bytes = Bytes("01 02 03 04");
    struct Case {
        int64_t offset, count;
        size_t position, remaining;
    };
    const Case cases[] = {{1, 2, 1, 2}, {10, 2, 4, 0}, {-3, 2, 0, 2}, {2, 100, 2, 2}, {1, -5, 1, 0}};
    for (const auto& c : cases) {
        net::WireReader r;
        r.Init(bytes.data(), bytes.size(), c.offset, c.count);
        EXPECT_EQ(r.Position(), c.position) << c.offset << "," << c.count;
        EXPECT_EQ(r.Remaining(), c.remaining) << c.offset << "," << c.count;
    }
}

// The tag is taken as already read: SkipValue gets the bare wire type and steps over the value
// alone. The trailing ee stands for the next field and must be left. The prefix 7f declares 127
// bytes with one present, so the skip ends at the limit.
TEST(WireReader, SkipsEveryWireType) {
    struct Case {
        const char* what;
        uint32_t wireType;
        const char* bytes;
        size_t remaining;
    };
    const Case cases[] = {
        {"varint", 0, "96 01 ee", 1},
        {"fixed64", 1, "01 02 03 04 05 06 07 08 ee", 1},
        {"fixed64 cut", 1, "01 02", 0},
        {"length-delimited", 2, "02 aa bb ee", 1},
        {"length-delimited cut", 2, "7f aa", 0},
        {"fixed32", 5, "01 02 03 04 ee", 1},
        {"group start consumes nothing", 3, "ee", 1},
        {"group end consumes nothing", 4, "ee", 1},
        {"wire type 6 consumes nothing", 6, "ee", 1},
        {"wire type 7 consumes nothing", 7, "ee", 1},
    };
    for (const auto& c : cases) {
        auto bytes = Bytes(c.bytes);
        net::WireReader r(bytes.data(), bytes.size());
        r.SkipValue(c.wireType);
        EXPECT_EQ(r.Remaining(), c.remaining) << c.what;
    }
}

// One replacement stands for the longest piece that could still begin a valid sequence. E4 B8 is
// such a beginning, so both bytes become one. C0 can start nothing, and A0 may not follow ED, so
// in those cases each byte is replaced by itself.
TEST(Utf8, SanitizeKeepsValidTextAndReplacesEachBadSubpart) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"中文 ok \xF0\x9F\x98\x80", "中文 ok \xF0\x9F\x98\x80"},
        {"\xE4\xB8", "\xEF\xBF\xBD"},                              // cut sequence: one replacement
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"a\x80"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& c : cases) {
        // SanitizeUtf8 changes its argument in place, so it gets a copy of the literal.
        std::string s = c.in;
        net::SanitizeUtf8(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

}  // namespace
