// Packet framing: sent frames, received packets and the receive buffer.
#include "framework/connection/Packet.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "framework/connection/MessageHub.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg1010.h"

using namespace framework;

namespace {

// A received frame: length, id, code, payload.
Bytes PacketFrame(int32_t id, int32_t code, const Bytes& payload = {}) {
    // The length field counts the id, the code and the payload, but not its own four bytes. Three
    // payload bytes give a frame of 15 bytes with a length of 11.
    Bytes f(12 + payload.size());
    WriteInt32LE(f.data(), static_cast<int32_t>(8 + payload.size()));
    WriteInt32LE(f.data() + 4, id);
    WriteInt32LE(f.data() + 8, code);
    // An empty vector may return a null pointer from data(), which memcpy must not be given even
    // for zero bytes.
    if (!payload.empty()) std::memcpy(f.data() + 12, payload.data(), payload.size());
    return f;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(FramingTest, CommandFrameIsExactlySixteenBytes) {
    // Four little-endian fields: length 12 for the bytes after the length field, the second
    // argument 5, the id, and a zero. 10999999 is 0xA7D8BF, so it is stored as bf d8 a7 00.
    EXPECT_EQ(EncodeCommandFrame(CommandRequest(10999999), 5),
              (Bytes{0x0c, 0, 0, 0, 0x05, 0, 0, 0, 0xbf, 0xd8, 0xa7, 0x00, 0, 0, 0, 0}));
    // Zero, a negative id and the largest int32 must pass through unchanged, as must the negative
    // second argument.
    for (int32_t id : {0, -1, 10400108, 2147483647}) {
        Bytes f = EncodeCommandFrame(CommandRequest(id), -7);
        ASSERT_EQ(f.size(), 16u);
        EXPECT_EQ(ReadInt32LE(f.data()), 12);
        EXPECT_EQ(ReadInt32LE(f.data() + 4), -7);
        EXPECT_EQ(ReadInt32LE(f.data() + 8), id);
        EXPECT_EQ(ReadInt32LE(f.data() + 12), 0);
    }
}

TEST(FramingTest, MessageFrameCarriesClassNumberAndPayload) {
    // With an empty payload a message frame has the same 16 bytes of header as a command frame,
    // with the class number 7 in place of the command id.
    net::Msg0007 empty;  // nothing set: an empty payload
    Bytes f = EncodeMessageFrame(empty, 0);
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(ReadInt32LE(f.data()), 12);
    EXPECT_EQ(ReadInt32LE(f.data() + 8), 7);

    net::Msg0440 clock;
    clock.milliseconds = 300;
    Bytes payload = MessageEncoder::Serialize(clock);
    // An empty payload would make the comparison of the bytes after the header pass without
    // checking anything.
    ASSERT_FALSE(payload.empty());
    Bytes g = EncodeMessageFrame(clock, 41);
    ASSERT_EQ(g.size(), 16 + payload.size());
    // The length is the 12 header bytes behind the length field plus the payload, so it is 4 less
    // than the size of the frame.
    EXPECT_EQ(ReadInt32LE(g.data()), static_cast<int32_t>(12 + payload.size()));
    EXPECT_EQ(ReadInt32LE(g.data() + 4), 41);
    EXPECT_EQ(ReadInt32LE(g.data() + 8), 440);
    EXPECT_EQ(ReadInt32LE(g.data() + 12), 0);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), g.begin() + 16));

    net::Msg1010 nested;  // a class that otherwise stands inside other messages
    // The temporary frame lives until the end of the whole statement, so reading through its data
    // pointer is valid here.
    EXPECT_EQ(ReadInt32LE(EncodeMessageFrame(nested, 0).data() + 8), 1010);
}

TEST(FramingTest, ParsePacketNeedsACompleteHeader) {
    EXPECT_FALSE(ParsePacketBytes(nullptr, 0));
    Bytes seven = {1, 2, 3, 4, 5, 6, 7};
    // The parser gets the bytes behind the length field, so the shortest packet is 8 bytes: id and
    // code. Anything less gives an empty result, not an exception.
    EXPECT_FALSE(ParsePacketBytes(seven.data(), seven.size()));

    Bytes eight(8);
    WriteInt32LE(eight.data(), 440);
    WriteInt32LE(eight.data() + 4, -1308);
    auto p = ParsePacketBytes(eight.data(), eight.size());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->MessageId(), 440);
    EXPECT_EQ(p->ResultCode(), -1308);
    EXPECT_TRUE(p->Payload().empty());
    // TotalLength counts id, code and payload without the length field: 8 here, and 8 + 3 = 11 for
    // the packet with a body.
    EXPECT_EQ(p->TotalLength(), 8u);

    Bytes withBody = eight;
    withBody.insert(withBody.end(), {9, 8, 7});
    auto q = ParsePacketBytes(withBody.data(), withBody.size());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Payload(), (Bytes{9, 8, 7}));
    EXPECT_EQ(q->TotalLength(), 11u);
}

TEST(PacketAssemblerTest, TwoWholePacketsAndTheStartOfAThird) {
    Bytes a = PacketFrame(1, 0, {0xaa}), b = PacketFrame(2, -5), c = PacketFrame(3, 7, {1, 2, 3, 4, 5});
    PacketAssembler as;
    // The frames are 13, 12 and 17 bytes long, so this read is 13 + 12 + 2 = 27 bytes and stops in
    // the middle of the third length field.
    Bytes first = Concat({a, b, Bytes(c.begin(), c.begin() + 2)});
    as.Append(first);
    auto got = as.Extract();
    ASSERT_EQ(got.size(), 2u);
    // Extracted packets start behind the length field, which is the form that ParsePacketBytes
    // takes.
    EXPECT_EQ(got[0], Bytes(a.begin() + 4, a.end()));
    EXPECT_EQ(got[1], Bytes(b.begin() + 4, b.end()));
    EXPECT_EQ(as.PendingLength(), 0) << "only half of the third length field is there";

    as.Append(Bytes(c.begin() + 2, c.begin() + 6));
    // Six bytes of the third frame have now arrived. Its length field is complete and is read by
    // Append itself, before Extract is called: 8 + 5 = 13. The packet is held back until the
    // remaining 11 bytes are there.
    EXPECT_EQ(as.PendingLength(), 13);
    EXPECT_TRUE(as.Extract().empty());
    as.Append(Bytes(c.begin() + 6, c.end()));
    got = as.Extract();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], Bytes(c.begin() + 4, c.end()));
    EXPECT_FALSE(as.HasBuffer()) << "a read that ends on a packet boundary releases the buffer";
}

TEST(PacketAssemblerTest, ALengthFieldAtTheEndOfAChunkStaysPending) {
    Bytes a = PacketFrame(10, 0), b = PacketFrame(11, 0, {4, 4});
    PacketAssembler as;
    as.Append(Concat({a, Bytes(b.begin(), b.begin() + 4)}));
    auto got = as.Extract();
    ASSERT_EQ(got.size(), 1u);
    // The complete length field has been taken out of the buffer and is remembered as a number, 8
    // + 2 = 10. No bytes are left to hold, so the buffer can go while a packet is still pending.
    // HasBuffer alone therefore does not say whether a packet is unfinished.
    EXPECT_FALSE(as.HasBuffer());
    EXPECT_EQ(as.PendingLength(), 10);
    as.Append(Bytes(b.begin() + 4, b.end()));
    got = as.Extract();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(ReadInt32LE(got[0].data()), 11);
}

TEST(PacketAssemblerTest, AStreamSplitAtEveryByteYieldsThePacketsInOrder) {
    std::vector<Bytes> frames;
    Bytes stream;
    for (int i = 0; i < 12; ++i) {
        // Payloads grow from 0 to 55 bytes, each filled with its packet's number, so a cut made in
        // the wrong place shows up in the content too.
        Bytes payload(static_cast<size_t>(i * 5), static_cast<uint8_t>(i));
        frames.push_back(PacketFrame(100 + i, -i, payload));
        stream.insert(stream.end(), frames.back().begin(), frames.back().end());
    }
    // Every split point of the stream into two reads, and the stream fed a
    // byte at a time.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        PacketAssembler as;
        std::vector<Bytes> got;
        as.Append(stream.data(), cut);
        for (auto& p : as.Extract()) got.push_back(p);
        as.Append(stream.data() + cut, stream.size() - cut);
        for (auto& p : as.Extract()) got.push_back(p);
        ASSERT_EQ(got.size(), frames.size()) << "cut at " << cut;
        for (size_t i = 0; i < frames.size(); ++i)
            ASSERT_EQ(got[i], Bytes(frames[i].begin() + 4, frames[i].end())) << "cut at " << cut << " packet " << i;
        EXPECT_FALSE(as.HasBuffer());
    }
    PacketAssembler bytewise;
    std::vector<Bytes> got;
    // One byte at a time means that every length field is put together from four reads and that
    // most calls of Extract return nothing.
    for (uint8_t byte : stream) {
        bytewise.Append(&byte, 1);
        for (auto& p : bytewise.Extract()) got.push_back(p);
    }
    ASSERT_EQ(got.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(ReadInt32LE(got[i].data()), 100 + int32_t(i));
}

TEST(PacketAssemblerTest, PacketsTakenWhereTheyLieMatchTheBufferedOnes) {
    // A zero-length frame, short and long packets, one spanning many reads.
    Bytes stream = Concat({PacketFrame(1, 0, {7}), Bytes(4, 0), PacketFrame(2, -3), PacketFrame(3, 9, Bytes(70, 3)),
                           PacketFrame(4, 0, Bytes(5000, 4)), PacketFrame(5, 1, {1, 2})});
    // The four 0xff bytes are a length of -1, so packet 6 is delivered and packet 7 behind them is
    // lost.
    Bytes broken = Concat({PacketFrame(6, 0, {6}), Bytes{0xff, 0xff, 0xff, 0xff}, PacketFrame(7, 0)});
    for (const Bytes* input : {&stream, &broken}) {
        PacketAssembler whole;
        whole.Append(*input);
        // Append followed by Extract on the whole input is the reference. AppendEach has to yield
        // the same packets however the input is cut into reads.
        const std::vector<Bytes> expected = whole.Extract();
        for (size_t step : {size_t(1), size_t(3), size_t(7), size_t(64), size_t(4096)}) {
            PacketAssembler reads;
            std::vector<Bytes> got;
            // Stops at the first broken length, as later reads could bring no more packets.
            for (size_t at = 0; at < input->size() && !reads.Broken(); at += step)
                reads.AppendEach(input->data() + at, std::min(step, input->size() - at),
                                 [&](const uint8_t* p, size_t n) { got.emplace_back(p, p + n); });
            EXPECT_EQ(got, expected) << "reads of " << step;
            EXPECT_EQ(reads.Broken(), whole.Broken()) << "reads of " << step;
            EXPECT_EQ(reads.BrokenLength(), whole.BrokenLength());
            if (!whole.Broken()) EXPECT_FALSE(reads.HasBuffer()) << "reads of " << step;
        }
    }
}

TEST(FramingTest, PayloadsOfEverySizeCopyAndMoveWithThePacket) {
    // The sizes sit on both sides of the two limits, kInlinePayload and kPooledPayload, so a
    // mistake of one byte at either limit would show.
    for (size_t n : {size_t(0), size_t(1), NetPacket::kInlinePayload, NetPacket::kInlinePayload + 1,
                     NetPacket::kPooledPayload, NetPacket::kPooledPayload + 1, size_t(70000)}) {
        Bytes bytes(8 + n);
        WriteInt32LE(bytes.data(), 440);
        for (size_t i = 0; i < n; ++i) bytes[8 + i] = static_cast<uint8_t>(i * 7);
        // A separate copy of the expected bytes, which stays unchanged while the packet is copied
        // and moved.
        const Bytes payload(bytes.begin() + 8, bytes.end());
        auto parsed = ParsePacketBytes(bytes.data(), bytes.size());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Payload(), payload) << n;
        NetPacket copy = *parsed;
        // The copy was taken before this move, as the parsed packet must not be relied on for its
        // payload afterwards.
        NetPacket moved = std::move(*parsed);
        EXPECT_EQ(copy.Payload(), payload) << n;
        EXPECT_EQ(moved.Payload(), payload) << n;
        EXPECT_EQ(moved.MessageId(), 440);
        copy = moved;
        // Resetting the source right after the copy assignment shows that the copy still has its
        // payload when the other packet lets go of it.
        moved = NetPacket();
        EXPECT_EQ(copy.Payload(), payload) << n;
        EXPECT_TRUE(moved.Payload().empty());
        EXPECT_EQ(Bytes(copy.Payload()), payload);
        // Comes last because it moves the payload out of copy.
        EXPECT_EQ(SharePacket(std::move(copy))->Payload(), payload) << n;
    }
}

TEST(PacketAssemblerTest, ImpossibleLengthsBreakTheStreamAndZeroLengthsAreSkipped) {
    struct Case {
        int32_t length;
        bool broken;
    } cases[] = {
        {-1, true},
        {INT32_MIN, true},
        {PacketAssembler::kMaxPacketLength + 1, true},
        {PacketAssembler::kMaxPacketLength, false},
        {0, false},
        {3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        PacketAssembler as;
        Bytes bad(4);
        WriteInt32LE(bad.data(), c.length);
        as.Append(Concat({PacketFrame(1, 0), bad}));
        auto got = as.Extract();
        // This also holds for the lengths that are allowed: 0 yields no packet, and the others
        // wait for bytes that have not come.
        EXPECT_EQ(got.size(), 1u) << "the packet before the bad length is still cut";
        EXPECT_EQ(as.Broken(), c.broken);
        if (c.broken) {
            EXPECT_EQ(as.BrokenLength(), c.length);
            EXPECT_EQ(as.Buffered(), 0u) << "nothing is kept for a stream without boundaries";
            // Once broken, further input is ignored, even a well-formed frame, because nothing
            // tells where the next packet starts. Only Reset makes the assembler usable again.
            as.Append(PacketFrame(2, 0));
            EXPECT_TRUE(as.Extract().empty());
            as.Reset();
            EXPECT_FALSE(as.Broken());
        }
    }
    // A zero length and a whole packet in the same read: the packet is not
    // held back until more bytes arrive.
    PacketAssembler as;
    Bytes zero(4, 0);
    // The two zero lengths are stepped over without producing entries, so the one result is packet
    // 9.
    as.Append(Concat({zero, zero, PacketFrame(9, 0, {1})}));
    auto got = as.Extract();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(ReadInt32LE(got[0].data()), 9);
    // Lengths 1 to 7 are cut like others (the parse drops them).
    as.Append(Bytes{3, 0, 0, 0, 1, 2, 3});
    got = as.Extract();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(ParsePacketBytes(got[0].data(), got[0].size()));
}

TEST(PacketAssemblerTest, OneLargePacketInManyReadsKeepsOnlyItsOwnBytes) {
    Bytes big = PacketFrame(5, 0, Bytes(1 << 20, 0x5a));
    Bytes small = PacketFrame(6, 0);
    Bytes stream = Concat({small, big, small});
    PacketAssembler as;
    size_t cut = 0;
    std::vector<Bytes> got;
    while (cut < stream.size()) {
        // The last read is shortened to what is left, so the stream ends exactly on a packet
        // boundary and the buffer is released.
        size_t n = std::min<size_t>(4096, stream.size() - cut);
        as.Append(stream.data() + cut, n);
        cut += n;
        for (auto& p : as.Extract()) got.push_back(std::move(p));
        // Checked after each Extract: the small packet in front must be gone by then, so at most
        // the bytes of the large one remain.
        EXPECT_LE(as.Buffered(), big.size()) << "consumed bytes are dropped";
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].size(), big.size() - 4);
    EXPECT_FALSE(as.HasBuffer());
}

TEST(PacketAssemblerTest, ABacklogInReadsThatNeverEndOnABoundaryKeepsTheBufferSmall) {
    // 3000 packets of 108 bytes in reads of 4093 bytes: almost no read ends
    // on a packet boundary, so the buffer is never released whole. Consumed
    // bytes must still go, or every read copies the whole backlog again.
    Bytes stream;
    for (int i = 0; i < 3000; ++i) {
        Bytes f = PacketFrame(i, 0, Bytes(100, static_cast<uint8_t>(i)));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    // A frame takes 112 bytes with its length field, and 4093 is prime, so reads end on a boundary
    // only after multiples of 112 reads. The stream needs just 83, so only the last, shortened
    // read does.
    constexpr size_t kRead = 4093;
    PacketAssembler as;
    std::vector<int32_t> ids;
    size_t largest = 0;
    for (size_t at = 0; at < stream.size(); at += kRead) {
        as.Append(stream.data() + at, std::min(kRead, stream.size() - at));
        // Measured between Append and Extract, when the buffer is at its fullest.
        largest = std::max(largest, as.StoredBytes());
        for (auto& p : as.Extract()) ids.push_back(ReadInt32LE(p.data()));
    }
    ASSERT_EQ(ids.size(), 3000u);
    for (int32_t i = 0; i < 3000; ++i) ASSERT_EQ(ids[static_cast<size_t>(i)], i);
    // Three reads, 12279 bytes, is the allowance for a stream of 336000 bytes. Keeping consumed
    // bytes would let the buffer grow far past it.
    EXPECT_LE(largest, 3 * kRead) << "the buffer held " << largest << " bytes of a " << stream.size() << "-byte stream";
    EXPECT_FALSE(as.HasBuffer());
}

TEST(FramingTest, HexDumpIsUpperCasePairs) {
    EXPECT_EQ(HexDump(Bytes{}), "");
    // The hyphen stands only between bytes, and a zero byte keeps both digits.
    EXPECT_EQ(HexDump(Bytes{0x0c, 0xbf, 0x00}), "0C-BF-00");
}
