/*
 * Builds the frames sent to a server and cuts the received byte stream back into packets. On the
 * receive side bytes collect in one buffer with a read offset, and each length field is consumed
 * as soon as its four bytes are there. The pending length it leaves is the state that decides
 * whether a packet can be cut. Cut packets carry no length field, which is the form
 * ParsePacketBytes splits into header and payload. A length out of range stops the assembler until
 * Reset.
 */
#include "framework/connection/Packet.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "net/BlockPool.h"
#include "net/Message.h"
#include "net/Registry.h"

namespace framework {

void WriteInt32LE(uint8_t* at, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    at[0] = static_cast<uint8_t>(u);
    at[1] = static_cast<uint8_t>(u >> 8);
    at[2] = static_cast<uint8_t>(u >> 16);
    at[3] = static_cast<uint8_t>(u >> 24);
}

int32_t ReadInt32LE(const uint8_t* at) {
    // Each byte is widened to unsigned before its shift: as a plain int, a top byte of 0x80 or
    // more would not fit after the shift by 24.
    uint32_t u = uint32_t(at[0]) | (uint32_t(at[1]) << 8) | (uint32_t(at[2]) << 16) | (uint32_t(at[3]) << 24);
    return static_cast<int32_t>(u);
}

void NetPacket::CopyPayload(const uint8_t* data, std::size_t size) {
    FreePooled();
    // Size 0 goes this way too, because size_ 0 is what sends Payload() to payload_. So 40 bytes
    // stay inline, 41 to 512 take a pool block, and 513 or more go into the vector.
    if (size == 0 || size > kPooledPayload) {
        payload_.assign(data, data + size);
        return;
    }
    payload_.clear();
    uint8_t* to = inline_;
    if (size > kInlinePayload) to = pooled_ = static_cast<uint8_t*>(net::pool::Allocate(size));
    std::memcpy(to, data, size);
    size_ = static_cast<uint32_t>(size);
}

void NetPacket::FreePooled() noexcept {
    // The pool is given the size the block was allocated with, so size_ may be cleared only
    // afterwards.
    if (pooled_) net::pool::Free(pooled_, size_);
    pooled_ = nullptr;
    size_ = 0;
}

// Every class travels under its number, also a class that otherwise only
// stands inside other messages.
int32_t MessageIdOf(const net::MessageBase& message) { return message.Type().classNumber; }

Bytes MessageEncoder::Serialize(net::MessageBase& message) {
    return net::MessageRegistry::Instance().Serialize(message);
}

std::size_t MessageEncoder::SerializeAppend(net::MessageBase& message, Bytes& out) {
    return net::MessageRegistry::Instance().SerializeAppend(message, out);
}

Bytes EncodeCommandFrame(const ICommandRequest& request, int32_t sequence) {
    Bytes frame(16, 0);
    // The length counts the three fields after it and not itself: 12 in a frame of 16 bytes.
    WriteInt32LE(frame.data(), 12);
    WriteInt32LE(frame.data() + 4, sequence);
    WriteInt32LE(frame.data() + 8, request.CommandId());
    WriteInt32LE(frame.data() + 12, 0);
    return frame;
}

Bytes EncodeMessageFrame(net::MessageBase& message, int32_t sequence) {
    const int32_t id = MessageIdOf(message);
    Bytes frame;
    frame.reserve(256);
    // Room for the header, so that the payload is encoded directly behind it. The fields are
    // filled in afterwards, when n is known: a payload of 5 bytes gives length 17 in a frame of 21
    // bytes.
    frame.resize(16);
    std::size_t n = MessageEncoder::SerializeAppend(message, frame);
    if (n > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() - 12))
        throw std::length_error("message too large for one frame");
    WriteInt32LE(frame.data(), static_cast<int32_t>(n + 12));
    WriteInt32LE(frame.data() + 4, sequence);
    WriteInt32LE(frame.data() + 8, id);
    WriteInt32LE(frame.data() + 12, 0);
    return frame;
}

std::optional<NetPacket> ParsePacketBytes(Bytes&& packet) {
    if (packet.size() < 8) return std::nullopt;
    NetPacket parsed;
    NetPacket::HeaderBytes header;
    std::memcpy(header.data(), packet.data(), 8);
    parsed.SetHeader(header);
    if (packet.size() > 8) {
        // Shifts the payload to the front of the same storage, so handing it over needs no second
        // buffer.
        packet.erase(packet.begin(), packet.begin() + 8);
        parsed.SetPayload(std::move(packet));
    }
    return parsed;
}

std::optional<NetPacket> ParsePacketBytes(const uint8_t* data, std::size_t size) {
    if (!data || size < 8) return std::nullopt;
    NetPacket packet;
    NetPacket::HeaderBytes header;
    std::memcpy(header.data(), data, 8);
    packet.SetHeader(header);
    if (size > 8) packet.CopyPayload(data + 8, size - 8);
    return packet;
}

// ---------------------------------------------------------------- PacketAssembler

void PacketAssembler::Append(const uint8_t* data, std::size_t size) {
    if (broken_ || size == 0) return;
    // Drop the consumed prefix once it is at least as long as what is still
    // unconsumed: every byte is then moved at most as often as bytes before
    // it were consumed, so the cost stays linear in the stream's length.
    if (readOffset_ > 0 && readOffset_ >= buffer_.size() - readOffset_) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(readOffset_));
        readOffset_ = 0;
    }
    buffer_.insert(buffer_.end(), data, data + size);
    ReadLength();
}

void PacketAssembler::ReadLength() {
    // Pending length 0 means that a length field comes next, so an empty frame just takes another
    // turn. With 00 00 00 00 05 00 00 00 the offset moves by 8 and 5 is pending.
    while (pendingLength_ == 0 && buffer_.size() - readOffset_ >= 4) {
        int32_t length = ReadInt32LE(buffer_.data() + readOffset_);
        readOffset_ += 4;
        if (length < 0 || length > kMaxPacketLength) {
            Break(length);
            return;
        }
        pendingLength_ = length;  // 0: an empty frame, skipped by the loop
        // A large packet: room for all of it at once instead of growing by reads.
        const std::size_t need = readOffset_ + static_cast<std::size_t>(length);
        if (need > buffer_.capacity() && length > 65536) buffer_.reserve(need);
    }
}

// Packets ahead of the bad length field have already been cut when it is read, so clearing the
// buffer loses none of them.
void PacketAssembler::Break(int32_t length) {
    broken_ = true;
    brokenLength_ = length;
    buffer_.clear();
    buffer_.shrink_to_fit();
    readOffset_ = 0;
    pendingLength_ = 0;
}

std::size_t PacketAssembler::CompleteCount() const {
    // The packets Extract will cut, found from the length fields alone, so
    // that the list is allocated once (a read brings tens of small packets).
    std::size_t count = 0;
    std::size_t at = readOffset_;
    auto length = static_cast<std::size_t>(pendingLength_);
    const std::size_t size = buffer_.size();
    // Starts behind the pending length field, which is already consumed. With 3 pending, the bytes
    // left being 3 of payload, a length of 2, its 2 bytes, a length of 9 and 1 byte, the count is
    // 2.
    while (length > 0 && size - at >= length) {
        ++count;
        at += length;
        length = 0;
        while (length == 0 && size - at >= 4) {
            const int32_t next = ReadInt32LE(buffer_.data() + at);
            if (next < 0 || next > kMaxPacketLength) return count;
            at += 4;
            length = static_cast<std::size_t>(next);
        }
    }
    return count;
}

void PacketAssembler::CutPending() {
    readOffset_ += static_cast<std::size_t>(pendingLength_);
    // Must be 0 before ReadLength, which otherwise reads nothing.
    pendingLength_ = 0;
    ReadLength();
}

void PacketAssembler::DropConsumed() {
    // A length may still be pending here, its payload not yet arrived; it stays valid because only
    // consumed bytes go. Capacity up to 1 MiB is kept for the next reads.
    if (readOffset_ == buffer_.size() && !buffer_.empty()) {
        buffer_.clear();
        if (buffer_.capacity() > (1u << 20)) buffer_.shrink_to_fit();
        readOffset_ = 0;
    }
}

std::vector<Bytes> PacketAssembler::Extract() {
    std::vector<Bytes> packets;
    while (Complete()) {
        auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(readOffset_);
        // Only when nothing follows the packet, since the whole buffer is given away.
        if (pendingLength_ >= 65536 && readOffset_ + static_cast<std::size_t>(pendingLength_) == buffer_.size()) {
            // A large packet that ends the buffer: hand over the buffer itself.
            Bytes whole = std::move(buffer_);
            whole.erase(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(readOffset_));
            packets.push_back(std::move(whole));
            buffer_.clear();
            readOffset_ = 0;
            pendingLength_ = 0;
            continue;
        }
        if (packets.empty()) packets.reserve(CompleteCount());
        // Copied before CutPending, which may meet a bad length and release the buffer.
        packets.emplace_back(begin, begin + pendingLength_);
        CutPending();
    }
    DropConsumed();
    return packets;
}

void PacketAssembler::Reset() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    readOffset_ = 0;
    pendingLength_ = 0;
    broken_ = false;
    brokenLength_ = 0;
}

std::string HexDump(const uint8_t* data, std::size_t size) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Two digits a byte and a dash between bytes: 3 bytes make 8 characters. Size 0 is left out
    // because the subtraction would wrap.
    if (size) out.reserve(size * 3 - 1);
    for (std::size_t i = 0; i < size; ++i) {
        if (i) out += '-';
        out += hex[data[i] >> 4];
        out += hex[data[i] & 15];
    }
    return out;
}

}  // namespace framework
