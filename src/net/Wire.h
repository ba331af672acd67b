// The protocol-buffer wire writer and reader. They know nothing of message
// layouts: MessageBase drives them one field at a time.
//
// Encoding: tag = (field << 3) | wire type; wire types 0 (varint), 1 (8-byte
// fixed), 2 (length-delimited) and 5 (4-byte fixed). No zigzag, no packed
// repeated fields. An int32 is sign-extended to 64 bits before it becomes a
// varint (a negative value takes 10 bytes); fixed values are little-endian.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Message.h"
#include "net/WireCodec.h"

namespace net {

enum WireType : uint32_t {
    kWireVarint = 0,
    kWireFixed64 = 1,
    kWireLengthDelimited = 2,
    kWireFixed32 = 5,
};

// Appends tagged values to a growable byte buffer. The content is the bytes
// from the flush mark up to the position; Flush hands them to the output.
class WireWriter : public IClearable {
public:
    static constexpr size_t kInitialSize = 1024;

    WireWriter() = default;
    ~WireWriter() override;
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    // Rents a 1024-byte buffer; Flush will append to out when it is given.
    void Init(std::vector<uint8_t>* out = nullptr);
    // The same on the buffer this thread's last such writer gave back, at
    // least 1024 bytes and not zeroed (a rent when the thread has none or
    // another writer holds it): a message encoded and handed to its output
    // at once, as the registry's Serialize does, then costs no rent and no
    // return. Clear keeps the buffer for the thread's next one, up to
    // kKeptLimit bytes (a larger one goes back to the pool): a thread that
    // encodes the same large message again and again (a server's lists of
    // thousands) then grows its buffer once, not at every message.
    void InitKept(std::vector<uint8_t>* out);
    static constexpr size_t kKeptLimit = 1024 * 1024;
    // Back to the cleared state; the buffer goes back to the pool.
    void Clear() override;
    // Hands the writer back to the registry's writer factory, which clears it.
    void Release();

    // Makes room for n more bytes: the buffer grows by whole 1024-byte
    // steps to at least what is needed, and at least doubles.
    void EnsureCapacity(size_t n);
    // Appends the content not yet flushed to the output in one go.
    void Flush();
    // Writes this writer's content into other as one length-delimited value.
    void WriteTo(WireWriter& other) const;

    size_t Length() const { return pos_ - mark_; }
    size_t Available() const { return cap_ - pos_; }
    size_t Capacity() const { return cap_; }
    size_t Position() const { return pos_; }
    const uint8_t* Data() const { return buf_ + mark_; }
    bool IsInitialised() const { return buf_ != nullptr; }

    // Direct access for the slot coder, which keeps the cursor in a local:
    // the next byte to write, the end and the start of the buffer, and
    // Reserve, which makes room for n bytes at the cursor and returns the
    // cursor (the buffer may have moved).
    uint8_t* Cursor() { return buf_ + pos_; }
    uint8_t* End() { return buf_ + cap_; }
    uint8_t* Base() { return buf_; }
    void SetCursor(uint8_t* p) { pos_ = static_cast<size_t>(p - buf_); }
    uint8_t* Reserve(uint8_t* p, size_t n) {
        if (static_cast<size_t>(buf_ + cap_ - p) >= n) return p;
        SetCursor(p);
        EnsureCapacity(n);
        return Cursor();
    }

    void WriteTag(uint32_t field, uint32_t wireType) { WriteRawVarint((static_cast<uint64_t>(field) << 3) | wireType); }
    void WriteRawVarint(uint64_t value) {
        if (cap_ - pos_ < 10) EnsureCapacity(10);
        SetCursor(codec::PutVarint(Cursor(), value));
    }

    void WriteInt32(int32_t v) { WriteRawVarint(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void WriteInt64(int64_t v) { WriteRawVarint(static_cast<uint64_t>(v)); }
    void WriteUInt32(uint32_t v) { WriteRawVarint(v); }
    void WriteUInt64(uint64_t v) { WriteRawVarint(v); }
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteString(std::string_view s);
    // count is cut to what the source holds from offset on; no source writes 0.
    void WriteBytes(const uint8_t* source, size_t sourceLength, size_t offset, size_t count);

    void WriteInt32Field(uint32_t field, int32_t v) {
        WriteTag(field, kWireVarint);
        WriteInt32(v);
    }
    void WriteInt64Field(uint32_t field, int64_t v) {
        WriteTag(field, kWireVarint);
        WriteInt64(v);
    }
    void WriteUInt32Field(uint32_t field, uint32_t v) {
        WriteTag(field, kWireVarint);
        WriteUInt32(v);
    }
    void WriteUInt64Field(uint32_t field, uint64_t v) {
        WriteTag(field, kWireVarint);
        WriteUInt64(v);
    }
    void WriteFloatField(uint32_t field, float v) {
        WriteTag(field, kWireFixed32);
        WriteFloat(v);
    }
    void WriteDoubleField(uint32_t field, double v) {
        WriteTag(field, kWireFixed64);
        WriteDouble(v);
    }
    void WriteStringField(uint32_t field, std::string_view s) {
        WriteTag(field, kWireLengthDelimited);
        WriteString(s);
    }
    void WriteBytesField(uint32_t field, const uint8_t* source, size_t sourceLength, size_t offset, size_t count) {
        WriteTag(field, kWireLengthDelimited);
        WriteBytes(source, sourceLength, offset, count);
    }
    // Tag, length and the sub-message's own fields. A sub-message whose
    // encoding is empty writes nothing at all unless keepEmpty is set, in
    // which case it is written as its tag and a zero length (the elements of
    // a repeated field keep their place that way).
    void WriteMessageField(uint32_t field, MessageBase& message, bool keepEmpty = false);

private:
    uint8_t* buf_ = nullptr;
    size_t cap_ = 0;
    size_t pos_ = 0;
    size_t mark_ = 0;
    std::vector<uint8_t>* out_ = nullptr;
    bool kept_ = false;  // the buffer goes back to the thread, not the pool
};

// Decodes values from a byte array between a position and a limit, in place.
// It never fails: a varint stops at the limit, a fixed value takes the bytes
// that remain and zeros for the rest, strings, byte arrays and sub-messages
// are cut at the limit.
class WireReader : public IClearable {
public:
    WireReader() = default;
    WireReader(const uint8_t* data, size_t size) { Init(data, size); }

    void Init(const uint8_t* data, size_t size);
    // Position = offset and limit = offset + count, each kept within the array.
    void Init(const uint8_t* data, size_t size, int64_t offset, int64_t count);
    void Clear() override;
    // Hands the reader back to the registry's reader factory, which clears it.
    void Release();

    size_t Remaining() const { return limit_ - pos_; }
    size_t Position() const { return pos_; }
    size_t Limit() const { return limit_; }
    const uint8_t* Buffer() const { return buf_; }
    size_t BufferSize() const { return size_; }

    // The next byte, or 0 when nothing remains.
    uint8_t ReadByte() { return pos_ < limit_ ? buf_[pos_++] : 0; }
    // Copies up to count bytes (cut to what remains) to dest; returns the number copied.
    size_t Read(uint8_t* dest, size_t count);
    // Copies count bytes, cut to the room in dest from offset on and then to
    // what remains, to dest at offset; returns the number copied (0, copying
    // nothing, when that is below 1 or the offset lies outside dest).
    int32_t Read(uint8_t* dest, size_t destSize, int32_t offset, int32_t count);
    int32_t Read(std::vector<uint8_t>& dest, int32_t offset, int32_t count) {
        return Read(dest.data(), dest.size(), offset, count);
    }
    void ReadTag(uint64_t& field, uint32_t& wireType) {
        uint64_t v = ReadRawVarint();
        field = v >> 3;
        wireType = static_cast<uint32_t>(v & 7);
    }
    // Base-128, least significant group first, no cap on the number of bytes
    // (groups after the tenth are shifted by the shift modulo 64). A varint
    // cut off by the limit yields the groups read so far; at the limit, 0.
    uint64_t ReadRawVarint() { return codec::GetVarint(buf_, pos_, limit_); }
    int32_t ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadRawVarint())); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadRawVarint()); }
    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadRawVarint()); }
    uint64_t ReadUInt64() { return ReadRawVarint(); }
    float ReadFloat();
    double ReadDouble();
    // Length (an int32), then that many bytes cut to the input, as UTF-8;
    // malformed sequences become U+FFFD. A length below 1 gives the empty
    // string and consumes nothing more.
    std::string ReadString();
    void ReadString(std::string& out);
    // Length, then the bytes. A length below 1 gives none. The declared
    // length is cut to the input that remains before anything is allocated.
    std::optional<std::vector<uint8_t>> ReadBytes();
    // The header of a length-delimited value read in place. length is set
    // to the declared length; when that is below 1 the result is null,
    // offset keeps the caller's value and nothing more is consumed.
    // Otherwise length is cut to the remaining input, offset is the value's
    // first byte, the reader moves past it and the result is the reader's
    // own array, over which the value is read.
    const uint8_t* ReadBuffer(int32_t& offset, int32_t& length);
    // Skips a field's value by its wire type: 0 a varint, 1 eight bytes, 2 a
    // length-delimited value, 5 four bytes; 3, 4, 6 and 7 nothing.
    void SkipValue(uint32_t wireType);

    // Nesting depth of the message being read (0 for the payload itself).
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // Moves the position (kept within the limit); for the slot decoder.
    void SetPosition(size_t pos) { pos_ = std::min(pos, limit_); }
    // For the slot decoder: a reader of the length bytes at offset inside
    // the parent's range (which the caller has checked), one level deeper.
    // The same as Init(buffer, size, offset, length) and SetDepth.
    void InitNested(const WireReader& parent, size_t offset, size_t length) {
        buf_ = parent.buf_;
        size_ = parent.size_;
        pos_ = offset;
        limit_ = offset + length;
        depth_ = parent.depth_ + 1;
        source_ = parent.source_;
    }
    // A reader of the `length` bytes at offset `pos` of the shared source
    // (both cut to its end) at nesting depth `depth`, reading from it as
    // Init, SetDepth and SetSource over the source's bytes do.
    void InitInSource(SharedSource& source, size_t pos, size_t length, int depth) {
        buf_ = source.base;
        size_ = source.base ? source.size : 0;
        pos_ = std::min(pos, size_);
        limit_ = pos_ + std::min(length, size_ - pos_);
        depth_ = depth;
        source_ = &source;
    }
    // The whole input as lists share it, when the reader has one: lists
    // read from it keep a reference instead of a copy. Init and Clear
    // forget it.
    SharedSource* Source() const { return source_; }
    void SetSource(SharedSource* source) { source_ = source; }

private:
    const uint8_t* buf_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    size_t limit_ = 0;
    int depth_ = 0;
    SharedSource* source_ = nullptr;
};

// Sub-messages nested deeper than this are skipped when read, so hostile
// input cannot exhaust the stack through a class that contains itself.
inline constexpr int kMaxReadDepth = 64;

// Replaces every malformed UTF-8 sequence by U+FFFD (one per maximal
// invalid subpart); returns whether anything was replaced.
bool SanitizeUtf8(std::string& s);

}  // namespace net
