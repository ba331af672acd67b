// The bytes on a game-server stream. All integers are 32-bit little-endian.
//
// Sent frame:      length (12 + n) | sequence | message id | 0 | payload (n)
// Received frame:  length (8 + n)  | message id | result code | payload (n)
//
// A body-less request (CommandRequest) is always exactly 16 bytes. The
// packet that PacketAssembler cuts from the received stream is the frame
// without its length field: message id, result code, payload.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net {
class MessageBase;
}

namespace framework {

using Bytes = std::vector<uint8_t>;

void WriteInt32LE(uint8_t* at, int32_t v);
int32_t ReadInt32LE(const uint8_t* at);

class ICommandRequest {
public:
    virtual ~ICommandRequest() = default;
    virtual int32_t CommandId() const = 0;
};

// A request without a body: only its (8-digit) command id travels.
class CommandRequest : public ICommandRequest {
public:
    explicit CommandRequest(int32_t commandId) { SetCommandId(commandId); }
    int32_t CommandId() const override { return commandId_; }
    void SetCommandId(int32_t id) { commandId_ = id; }

private:
    int32_t commandId_ = 0;
};

// The body-less heartbeat every server connection (login, game, chat) is
// asked with; the server answers under the same id with its clock (result
// code: the server's whole seconds, payload: Msg0440's milliseconds).
inline constexpr int32_t kHeartbeatCommand = 10999999;

// The payload bytes of a packet, read-only, valid while the packet lives;
// converts to a Bytes copy where one is kept.
class PacketBytes {
public:
    PacketBytes() = default;
    PacketBytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }
    uint8_t operator[](std::size_t i) const { return data_[i]; }
    operator Bytes() const { return Bytes(begin(), end()); }

    friend bool operator==(const PacketBytes& a, const PacketBytes& b) {
        return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
    }
    friend bool operator==(const PacketBytes& a, const Bytes& b) { return a == PacketBytes(b.data(), b.size()); }

private:
    const uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// One received packet.
//
// Packets arrive by the thousand a second, most of them short: a payload
// copied in of at most kInlinePayload bytes is held in the packet itself,
// one of at most kPooledPayload bytes in a block of the message pool (no
// trip to the allocator either way), any other in a Bytes of its own.
class NetPacket {
public:
    using HeaderBytes = std::array<uint8_t, 8>;  // message id, result code
    static constexpr std::size_t kInlinePayload = 40;
    static constexpr std::size_t kPooledPayload = 512;

    explicit NetPacket(int32_t payloadLength = 0)
        : payload_(payloadLength > 0 ? static_cast<std::size_t>(payloadLength) : 0, 0) {}
    NetPacket(const NetPacket& other) : header_(other.header_), payload_(other.payload_) {
        if (other.size_) CopyPayload(other.Payload().data(), other.size_);
    }
    NetPacket(NetPacket&& other) noexcept { Take(other); }
    NetPacket& operator=(const NetPacket& other) {
        if (this != &other) *this = NetPacket(other);
        return *this;
    }
    NetPacket& operator=(NetPacket&& other) noexcept {
        if (this != &other) {
            FreePooled();
            Take(other);
        }
        return *this;
    }
    ~NetPacket() {
        if (pooled_) FreePooled();
    }

    const HeaderBytes& Header() const { return header_; }
    void SetHeader(const HeaderBytes& header) { header_ = header; }
    PacketBytes Payload() const {
        if (pooled_) return PacketBytes(pooled_, size_);
        if (size_) return PacketBytes(inline_, size_);
        return PacketBytes(payload_.data(), payload_.size());
    }
    // Takes over the bytes as the payload.
    void SetPayload(Bytes payload) {
        FreePooled();
        payload_ = std::move(payload);
    }
    // A copy of these bytes as the payload.
    void CopyPayload(const uint8_t* data, std::size_t size);
    int32_t MessageId() const { return ReadInt32LE(header_.data()); }
    int32_t ResultCode() const { return ReadInt32LE(header_.data() + 4); }
    std::size_t TotalLength() const { return header_.size() + Payload().size(); }

private:
    // Drops a short payload (inline or pooled); size_ is 0 after.
    void FreePooled() noexcept;
    // Moves other's payload here (this one holds no short payload).
    void Take(NetPacket& other) noexcept {
        header_ = other.header_;
        size_ = std::exchange(other.size_, 0);
        pooled_ = std::exchange(other.pooled_, nullptr);
        // The whole room: a copy of fixed size takes no call.
        if (size_ && !pooled_) std::memcpy(inline_, other.inline_, kInlinePayload);
        payload_ = std::move(other.payload_);
    }

    HeaderBytes header_{};
    uint32_t size_ = 0;  // of a short payload: inline, or pooled when pooled_ is set
    uint8_t inline_[kInlinePayload];
    uint8_t* pooled_ = nullptr;
    Bytes payload_;  // any other payload
};

// The message id a message travels under: its class number.
int32_t MessageIdOf(const net::MessageBase& message);

// Encodes a message through the message registry (an empty array for a
// message with no fields set). Failures of the registry pass through.
class MessageEncoder {
public:
    static Bytes Serialize(net::MessageBase& message);
    // Appends the encoding to out; returns the number of bytes written.
    static std::size_t SerializeAppend(net::MessageBase& message, Bytes& out);
};

// The 16-byte frame of a body-less request.
Bytes EncodeCommandFrame(const ICommandRequest& request, int32_t sequence);
// The frame of a message. Throws what the encoding throws.
Bytes EncodeMessageFrame(net::MessageBase& message, int32_t sequence);
// A received packet (frame without its length field); none when it has no
// complete 8-byte header.
std::optional<NetPacket> ParsePacketBytes(const uint8_t* data, std::size_t size);
// The same, taking over the packet's bytes for the payload.
std::optional<NetPacket> ParsePacketBytes(Bytes&& packet);

// The receive buffer of one connection: appends what a read brought and cuts
// every complete packet, in stream order.
//
// Consumed bytes are dropped as packets are cut out, so a backlog of many
// packets, or one large packet arriving in many reads, costs time linear in
// its size. A length field below 0 or above kMaxPacketLength leaves the
// stream without a usable packet boundary: the assembler then reports itself
// broken and keeps nothing, and the connection treats that as a failure.
// A length of 0 is a frame with nothing in it: it is skipped.
class PacketAssembler {
public:
    static constexpr int32_t kMaxPacketLength = 16 * 1024 * 1024;

    void Append(const uint8_t* data, std::size_t size);
    void Append(const Bytes& chunk) { Append(chunk.data(), chunk.size()); }
    // Every packet completed so far (empty when none is).
    std::vector<Bytes> Extract();
    // Hands every packet completed so far to take(data, size), in stream
    // order, without making a list or a copy of its own; the bytes are the
    // assembler's and valid only during the call.
    template <class Take>
    void ExtractEach(Take&& take) {
        while (Complete()) {
            take(static_cast<const uint8_t*>(buffer_.data() + readOffset_), static_cast<std::size_t>(pendingLength_));
            CutPending();
        }
        DropConsumed();
    }
    // Append, then ExtractEach, without copying the packets that lie whole
    // in the new bytes: those are handed over from where they are (the bytes
    // are valid only during the call); only a packet cut by the end of the
    // read is kept.
    template <class Take>
    void AppendEach(const uint8_t* data, std::size_t size, Take&& take) {
        ExtractEach(take);
        // Then the bytes that complete the packet under way (its length
        // field read, or some of it in the buffer).
        while ((pendingLength_ > 0 || !buffer_.empty()) && size > 0 && !broken_) {
            const std::size_t have = Buffered();
            const std::size_t need = pendingLength_ > 0 ? static_cast<std::size_t>(pendingLength_) - have : 4 - have;
            const std::size_t step = need < size ? need : size;
            Append(data, step);
            data += step;
            size -= step;
            ExtractEach(take);
        }
        if (broken_ || size == 0) return;
        std::size_t at = 0;
        while (size - at >= 4) {
            const int32_t length = ReadInt32LE(data + at);
            if (length < 0 || length > kMaxPacketLength) {
                Break(length);
                return;
            }
            if (size - at - 4 < static_cast<std::size_t>(length)) break;
            if (length > 0) take(data + at + 4, static_cast<std::size_t>(length));
            at += 4 + static_cast<std::size_t>(length);
        }
        if (at < size) Append(data + at, size - at);
    }
    void Reset();

    bool Broken() const { return broken_; }
    int32_t BrokenLength() const { return brokenLength_; }
    // The length field of the next packet once read, 0 while none is pending.
    int32_t PendingLength() const { return pendingLength_; }
    // Bytes received and not yet cut into packets (after a pending length field).
    std::size_t Buffered() const { return buffer_.size() - readOffset_; }
    bool HasBuffer() const { return !buffer_.empty(); }
    // Bytes the buffer holds, the consumed ones not yet dropped included.
    std::size_t StoredBytes() const { return buffer_.size(); }

private:
    // Reads length fields at the read offset while none is pending.
    void ReadLength();
    // A length field below 0 or past the limit: the stream is unusable.
    void Break(int32_t length);
    // Whether the pending packet is all there.
    bool Complete() const {
        return !broken_ && pendingLength_ > 0 &&
               buffer_.size() - readOffset_ >= static_cast<std::size_t>(pendingLength_);
    }
    // Steps over the pending (complete) packet to the next length field.
    void CutPending();
    // Empties a buffer whose bytes have all been cut.
    void DropConsumed();
    // The number of complete packets buffered.
    std::size_t CompleteCount() const;

    Bytes buffer_;
    std::size_t readOffset_ = 0;
    int32_t pendingLength_ = 0;
    bool broken_ = false;
    int32_t brokenLength_ = 0;
};

// "0C-00-00-00-...": upper-case hexadecimal pairs separated by '-'.
std::string HexDump(const uint8_t* data, std::size_t size);
inline std::string HexDump(const Bytes& b) { return HexDump(b.data(), b.size()); }
inline std::string HexDump(const PacketBytes& b) { return HexDump(b.data(), b.size()); }

}  // namespace framework
