// The byte-level codec under WireWriter, WireReader and the slot coding:
// plain functions on a cursor that the callers keep in locals, so the hot
// loops do not go through memory for every byte.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace net::codec {

static_assert(std::endian::native == std::endian::little, "the fixed-width codec assumes a little-endian host");

// ---------------------------------------------------------------- writing
// The caller has made room: 10 bytes for a varint, 4 or 8 for a fixed value.

inline uint8_t* PutVarint(uint8_t* p, uint64_t v) {
    if (v < 0x80) {
        p[0] = static_cast<uint8_t>(v);
        return p + 1;
    }
    if (v < 0x4000) {
        p[0] = static_cast<uint8_t>(v | 0x80);
        p[1] = static_cast<uint8_t>(v >> 7);
        return p + 2;
    }
    size_t n = 0;
    while (v >= 0x80) {
        p[n++] = static_cast<uint8_t>(v | 0x80);
        v >>= 7;
    }
    p[n++] = static_cast<uint8_t>(v);
    return p + n;
}

// Copies n bytes; short copies (the usual names and texts) without a call.
inline void PutBytes(uint8_t* p, const void* data, size_t n) {
    const auto* s = static_cast<const uint8_t*>(data);
    if (n <= 16) {
        if (n >= 8) {
            uint64_t a, b;
            std::memcpy(&a, s, 8);
            std::memcpy(&b, s + n - 8, 8);
            std::memcpy(p, &a, 8);
            std::memcpy(p + n - 8, &b, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, s, 4);
            std::memcpy(&b, s + n - 4, 4);
            std::memcpy(p, &a, 4);
            std::memcpy(p + n - 4, &b, 4);
        } else {
            for (size_t i = 0; i < n; ++i) p[i] = s[i];
        }
        return;
    }
    std::memcpy(p, s, n);
}

inline uint8_t* PutTag(uint8_t* p, uint32_t field, uint32_t wireType) {
    return PutVarint(p, (static_cast<uint64_t>(field) << 3) | wireType);
}

inline uint8_t* PutFixed32(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
    return p + 4;
}

inline uint8_t* PutFixed64(uint8_t* p, uint64_t v) {
    std::memcpy(p, &v, 8);
    return p + 8;
}

inline size_t VarintSize(uint64_t v) {
    size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- reading
// Each reader takes the buffer, the position (advanced) and the limit, and
// never reads at or beyond the limit.

// Base-128, least significant group first, no cap on the number of bytes:
// groups after the tenth are shifted by the shift modulo 64. A varint cut
// off by the limit yields the groups read so far; at the limit, 0.
inline uint64_t GetVarintSlow(const uint8_t* buf, size_t& pos, size_t limit) {
    uint64_t result = 0;
    unsigned shift = 0;
    while (pos < limit) {
        uint8_t b = buf[pos++];
        result |= static_cast<uint64_t>(b & 0x7F) << (shift % 64);
        shift += 7;
        if (b < 0x80) break;
    }
    return result;
}

// Varints of more than three bytes, out of line so that the one- to
// three-byte cases (tags, small values, lengths) inline everywhere.
// The position goes in and out by value, so the callers' stays in a register.
struct VarintAt {
    uint64_t value;
    size_t pos;
};

[[gnu::noinline]] inline VarintAt GetVarintLong(const uint8_t* buf, size_t pos, size_t limit) {
    if (limit - pos >= 10 && pos < limit) {
        const uint8_t* p = buf + pos;
        uint64_t result = p[0] & 0x7F;
        for (int i = 1; i < 10; ++i) {
            uint64_t b = p[i];
            result |= (b & 0x7F) << (7 * i);
            if (b < 0x80) return {result, pos + static_cast<size_t>(i) + 1};
        }
        // More than ten bytes: rare and malformed; the general rule applies.
    }
    uint64_t result = GetVarintSlow(buf, pos, limit);
    return {result, pos};
}

[[gnu::always_inline]] inline uint64_t GetVarint(const uint8_t* buf, size_t& pos, size_t limit) {
    if (pos < limit) [[likely]] {
        const uint64_t b0 = buf[pos];
        if (b0 < 0x80) {
            ++pos;
            return b0;
        }
        if (limit - pos >= 3) {
            const uint64_t b1 = buf[pos + 1];
            if (b1 < 0x80) {
                pos += 2;
                return (b0 & 0x7F) | (b1 << 7);
            }
            const uint64_t b2 = buf[pos + 2];
            if (b2 < 0x80) {
                pos += 3;
                return (b0 & 0x7F) | ((b1 & 0x7F) << 7) | (b2 << 14);
            }
        } else if (limit - pos == 2) {
            const uint64_t b1 = buf[pos + 1];
            if (b1 < 0x80) {
                pos += 2;
                return (b0 & 0x7F) | (b1 << 7);
            }
        }
    }
    VarintAt v = GetVarintLong(buf, pos, limit);
    pos = v.pos;
    return v.value;
}

// Copies up to n bytes (cut to the input) into dest, zeros for the rest.
inline void GetFixed(const uint8_t* buf, size_t& pos, size_t limit, uint8_t* dest, size_t n) {
    size_t have = std::min(n, limit - pos);
    std::memset(dest, 0, n);
    if (have) std::memcpy(dest, buf + pos, have);
    pos += have;
}

inline uint32_t GetFixed32(const uint8_t* buf, size_t& pos, size_t limit) {
    uint32_t v;
    if (limit - pos >= 4) {
        std::memcpy(&v, buf + pos, 4);
        pos += 4;
        return v;
    }
    uint8_t b[4];
    GetFixed(buf, pos, limit, b, 4);
    std::memcpy(&v, b, 4);
    return v;
}

inline uint64_t GetFixed64(const uint8_t* buf, size_t& pos, size_t limit) {
    uint64_t v;
    if (limit - pos >= 8) {
        std::memcpy(&v, buf + pos, 8);
        pos += 8;
        return v;
    }
    uint8_t b[8];
    GetFixed(buf, pos, limit, b, 8);
    std::memcpy(&v, b, 8);
    return v;
}

inline void Advance(size_t& pos, size_t limit, size_t n) { pos += std::min(n, limit - pos); }

// Skips a value by its wire type: 0 a varint, 1 eight bytes, 2 a
// length-delimited value (a length below 1 consumes nothing more), 5 four
// bytes; 3, 4, 6 and 7 nothing.
inline void Skip(const uint8_t* buf, size_t& pos, size_t limit, uint32_t wireType) {
    switch (wireType) {
        case 0:
            GetVarint(buf, pos, limit);
            break;
        case 1:
            Advance(pos, limit, 8);
            break;
        case 2: {
            auto length = static_cast<int32_t>(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
            if (length >= 1) Advance(pos, limit, static_cast<size_t>(length));
            break;
        }
        case 5:
            Advance(pos, limit, 4);
            break;
        default:
            break;
    }
}

}  // namespace net::codec
