// How one slot is written and read, as inline templates on the slot code.
// MessageBase::WriteSlots and ReadSlots switch on the code at run time and
// call these; the generated classes call them with the code and the element
// class fixed at compile time, so a field costs no switch and a sub-message
// no virtual call. Both ways run the same code, so they cannot disagree.
//
// Only the message runtime and the generated class code include this.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/Message.h"
#include "net/Wire.h"
#include "net/WireCodec.h"

namespace net::fieldcodec {

using Bytes = std::optional<std::vector<uint8_t>>;

// The wire type that a value type arrives with.
constexpr uint32_t WireTypeOf(uint32_t valueType) {
    switch (valueType % kRepeated) {
        case kFloat:
            return kWireFixed32;
        case kDouble:
            return kWireFixed64;
        case kString:
        case kMessage:
        case kBytes:
            return kWireLengthDelimited;
        default:
            return kWireVarint;
    }
}

// Room for a tag (at most 5 bytes) and a varint or fixed value.
inline constexpr size_t kFieldRoom = 16;

// The writer's cursor, kept in locals while the fields are written.
struct Out {
    WireWriter& w;
    uint8_t* p;
    uint8_t* end;

    explicit Out(WireWriter& writer) : w(writer), p(writer.Cursor()), end(writer.End()) {}
    void Room(size_t n) {
        if (static_cast<size_t>(end - p) < n) [[unlikely]] {
            p = w.Reserve(p, n);
            end = w.End();
        }
    }
    // Checked false: the caller has made room (kFieldRoom) for this field
    // already, as the generated coders do once for a run of number fields.
    template <bool Checked = true>
    void Varint(uint32_t field, uint64_t v) {
        if constexpr (Checked) Room(kFieldRoom);
        p = codec::PutVarint(codec::PutTag(p, field, kWireVarint), v);
    }
    template <bool Checked = true>
    void Fixed32(uint32_t field, uint32_t v) {
        if constexpr (Checked) Room(kFieldRoom);
        p = codec::PutFixed32(codec::PutTag(p, field, kWireFixed32), v);
    }
    template <bool Checked = true>
    void Fixed64(uint32_t field, uint64_t v) {
        if constexpr (Checked) Room(kFieldRoom);
        p = codec::PutFixed64(codec::PutTag(p, field, kWireFixed64), v);
    }
    void Delimited(uint32_t field, const void* data, size_t n) {
        Room(n + kFieldRoom);
        p = codec::PutVarint(codec::PutTag(p, field, kWireLengthDelimited), n);
        codec::PutBytes(p, data, n);
        p += n;
    }
    void BytesValue(uint32_t field, const Bytes& b) {
        if (b) {
            Delimited(field, b->data(), b->size());
        } else {
            Delimited(field, nullptr, 0);
        }
    }
    // The bytes of WireWriter::WriteMessageField: the body is encoded in
    // place after the tag and room for its length, and moved when its
    // length needs another number of bytes. `room` is the number of bytes
    // left for the length (1 to 5); it becomes the number the length took,
    // so that the elements of a list, which tend to be alike, are moved at
    // most once between them. With a final class M the nested Write is a
    // direct call.
    template <class M>
    void Message(uint32_t field, M& m, bool keepEmpty, size_t& room) {
        Room(kFieldRoom);
        const size_t start = static_cast<size_t>(p - w.Base());
        p = codec::PutTag(p, field, kWireLengthDelimited);
        const size_t lengthAt = static_cast<size_t>(p - w.Base());
        const size_t bodyAt = lengthAt + room;
        w.SetCursor(p + room);
        m.Write(w);
        uint8_t* base = w.Base();
        p = w.Cursor();
        end = w.End();
        const size_t length = static_cast<size_t>(p - base) - bodyAt;
        if (length == 0 && !keepEmpty) {
            p = base + start;
            return;
        }
        const size_t need = codec::VarintSize(length);
        if (need != room) [[unlikely]] {
            if (need > room) {
                Room(need - room);
                base = w.Base();
            }
            std::memmove(base + lengthAt + need, base + bodyAt, length);
            p = base + lengthAt + need + length;
            room = need;
        }
        codec::PutVarint(base + lengthAt, length);
    }
    template <class M>
    void Message(uint32_t field, M& m, bool keepEmpty) {
        size_t room = 1;
        Message(field, m, keepEmpty, room);
    }
    void Finish() { w.SetCursor(p); }
};

template <class T>
const std::vector<T>& ConstList(const void* object) {
    return *static_cast<const std::vector<T>*>(object);
}

// The list a decoded element is appended to: one allocation for short lists.
template <class T>
std::vector<T>& ListOf(void* object) {
    auto& v = *static_cast<std::vector<T>*>(object);
    if (v.capacity() == 0) v.reserve(4);
    return v;
}

inline uint32_t Bits32(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

inline uint64_t Bits64(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

// Writes one slot of code Code as field number `field`. Sub is the element
// class of a message field when it is known (a final generated class; the
// slot's type is then that class's), else MessageBase. Checked as for
// Out::Varint, for the single number codes (1 to 6 and 10).
template <uint32_t Code, class Sub = MessageBase, bool Checked = true>
inline void WriteValue(Out& out, uint32_t field, const FieldSlot& s) {
    const void* obj = s.GetObject();
    if constexpr (Code == kInt32 || Code == kBool) {
        if (s.GetInt32() != 0) out.Varint<Checked>(field, static_cast<uint64_t>(static_cast<int64_t>(s.GetInt32())));
    } else if constexpr (Code == kInt64 || Code == kUInt64) {
        if (s.GetUInt64() != 0) out.Varint<Checked>(field, s.GetUInt64());
    } else if constexpr (Code == kUInt32) {
        if (s.GetUInt32() != 0) out.Varint<Checked>(field, s.GetUInt32());
    } else if constexpr (Code == kFloat) {
        out.Fixed32<Checked>(field, s.GetUInt32());
    } else if constexpr (Code == kDouble) {
        out.Fixed64<Checked>(field, s.GetUInt64());
    } else if constexpr (Code == kString) {
        if (obj) {
            const auto& str = *static_cast<const std::string*>(obj);
            if (!str.empty()) out.Delimited(field, str.data(), str.size());
        }
    } else if constexpr (Code == kMessage) {
        if (obj) out.Message(field, *static_cast<Sub*>(s.GetObject()), false);
    } else if constexpr (Code == kBytes) {
        if (obj) {
            const Bytes& b = *static_cast<const Bytes*>(obj);
            if (b && !b->empty()) out.Delimited(field, b->data(), b->size());
        }
    } else if constexpr (Code == kRepeated + kInt32) {
        if (obj)
            for (int32_t v : ConstList<int32_t>(obj)) out.Varint(field, static_cast<uint64_t>(static_cast<int64_t>(v)));
    } else if constexpr (Code == kRepeated + kInt64) {
        if (obj)
            for (int64_t v : ConstList<int64_t>(obj)) out.Varint(field, static_cast<uint64_t>(v));
    } else if constexpr (Code == kRepeated + kUInt32) {
        if (obj)
            for (uint32_t v : ConstList<uint32_t>(obj)) out.Varint(field, v);
    } else if constexpr (Code == kRepeated + kUInt64) {
        if (obj)
            for (uint64_t v : ConstList<uint64_t>(obj)) out.Varint(field, v);
    } else if constexpr (Code == kRepeated + kFloat) {
        if (obj)
            for (float v : ConstList<float>(obj)) out.Fixed32(field, Bits32(v));
    } else if constexpr (Code == kRepeated + kDouble) {
        if (obj)
            for (double v : ConstList<double>(obj)) out.Fixed64(field, Bits64(v));
    } else if constexpr (Code == kRepeated + kString) {
        if (obj)
            for (const std::string& v : ConstList<std::string>(obj)) out.Delimited(field, v.data(), v.size());
    } else if constexpr (Code == kRepeated + kBool) {
        if (obj)
            for (bool v : ConstList<bool>(obj)) out.Varint(field, v ? 1 : 0);
    } else if constexpr (Code == kRepeated + kBytes) {
        if (obj)
            for (const Bytes& v : ConstList<Bytes>(obj)) out.BytesValue(field, v);
    } else if constexpr (Code == kRepeated + kMessage) {
        const MessageType* type = s.GetType();
        if (!obj || !type) return;
        // Every element keeps its place: one that encodes to nothing goes
        // out as its tag and a zero length. A missing element ends the field.
        if constexpr (std::is_same_v<Sub, MessageBase>) {
            size_t n = type->count(obj);
            size_t room = 1;
            for (size_t k = 0; k < n; ++k) {
                MessageBase* element = type->at(obj, k);
                if (!element) break;
                out.Message(field, *element, true, room);
            }
        } else {
            // Elements not made yet are written from a temporary, so the
            // bytes are those of the decoded element, as for a made one.
            const auto& list = *static_cast<const MessageList<Sub>*>(obj);
            size_t room = 1;
            for (size_t k = 0, n = list.size(); k < n; ++k) {
                if (const std::unique_ptr<Sub>* element = list.Made(k)) {
                    if (!*element) break;
                    out.Message(field, **element, true, room);
                } else {
                    std::unique_ptr<Sub> temp = list.Decode(k);
                    out.Message(field, *temp, true, room);
                }
            }
        }
    }
}

// Whether the next tag, in its shortest form, is Tag (below 2^14); it is
// consumed if so. Any other form is left for the general tag reading.
template <uint64_t Tag>
[[gnu::always_inline]] inline bool NextTagIs(const uint8_t* buf, size_t& pos, size_t limit) {
    static_assert(Tag < (1u << 14));
    if constexpr (Tag < 0x80) {
        if (pos < limit && buf[pos] == Tag) {
            ++pos;
            return true;
        }
    } else {
        if (limit - pos >= 2 && buf[pos] == ((Tag & 0x7F) | 0x80) && buf[pos + 1] == (Tag >> 7)) {
            pos += 2;
            return true;
        }
    }
    return false;
}

inline int32_t GetLength(const uint8_t* buf, size_t& pos, size_t limit) {
    return static_cast<int32_t>(static_cast<uint32_t>(codec::GetVarint(buf, pos, limit)));
}

// Reads one value into a slot of code Code whose wire type has been checked.
// r is the reader of the enclosing message (its depth and buffer size);
// the position is the local pos. Sub as for WriteValue.
template <uint32_t Code, class Sub = MessageBase>
inline void ReadValue(FieldSlot& s, const WireReader& r, const uint8_t* buf, size_t& pos, size_t limit) {
    using codec::GetFixed32;
    using codec::GetFixed64;
    using codec::GetVarint;
    void* obj = s.GetObject();
    constexpr uint32_t kWire = WireTypeOf(Code);
    if constexpr (Code == kInt32 || Code == kBool || Code == kUInt32) {
        s.SetUInt32(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
    } else if constexpr (Code == kInt64 || Code == kUInt64) {
        s.SetUInt64(GetVarint(buf, pos, limit));
    } else if constexpr (Code == kFloat) {
        s.SetUInt32(GetFixed32(buf, pos, limit));
    } else if constexpr (Code == kDouble) {
        s.SetUInt64(GetFixed64(buf, pos, limit));
    } else if constexpr (Code == kString || Code == kRepeated + kString) {
        int32_t length = GetLength(buf, pos, limit);
        std::string* target = nullptr;
        if (obj) {
            if constexpr (Code == kString) {
                target = static_cast<std::string*>(obj);
            } else {
                target = &ListOf<std::string>(obj).emplace_back();
            }
        }
        if (length < 1) {
            if (target) target->clear();
            return;
        }
        size_t n = std::min(static_cast<size_t>(length), limit - pos);
        if (target) {
            target->assign(reinterpret_cast<const char*>(buf + pos), n);
            SanitizeUtf8(*target);
        }
        pos += n;
    } else if constexpr (Code == kBytes || Code == kRepeated + kBytes) {
        int32_t length = GetLength(buf, pos, limit);
        Bytes value;
        if (length >= 1) {
            // The declared length is cut to the input before allocating.
            size_t n = std::min(static_cast<size_t>(length), limit - pos);
            value.emplace(buf + pos, buf + pos + n);
            pos += n;
        }
        if (!obj) return;
        if constexpr (Code == kBytes) {
            *static_cast<Bytes*>(obj) = std::move(value);
        } else {
            ListOf<Bytes>(obj).push_back(std::move(value));
        }
    } else if constexpr (Code == kMessage || Code == kRepeated + kMessage) {
        const size_t header = pos;
        int32_t declared = GetLength(buf, pos, limit);
        size_t offset = pos;
        size_t length = 0;
        if (declared >= 1) {
            length = std::min(static_cast<size_t>(declared), limit - pos);
            pos += length;
        }
        const MessageType* type = s.GetType();
        if (!obj || !type) return;
        constexpr bool repeated = Code != kMessage;
        // A single field keeps its current value for a zero length; a list
        // gets a default element for it.
        if (declared < 1 && !(repeated && declared == 0)) return;
        if (r.Depth() >= kMaxReadDepth) return;
        if constexpr (!repeated) {
            WireReader sub;
            sub.InitNested(r, offset, length);
            static_cast<Sub*>(obj)->Read(sub);
        } else {
            if constexpr (std::is_same_v<Sub, MessageBase>) {
                MessageBase* element = type->append(obj);
                if (declared < 1) return;  // the new element stays at its defaults
                WireReader sub;
                sub.InitNested(r, offset, length);
                element->ReadFresh(sub);
            } else {
                // Kept encoded until it is asked for; an empty element reads as the defaults.
                static_cast<MessageList<Sub>*>(obj)->AppendEncoded(buf + offset, length, r.Depth() + 1, r.Source(),
                                                                   buf + header,
                                                                   declared < 1 || length == size_t(declared));
            }
        }
    } else if constexpr (Code == kRepeated + kInt32) {
        if (obj)
            ListOf<int32_t>(obj).push_back(static_cast<int32_t>(GetVarint(buf, pos, limit)));
        else
            codec::Skip(buf, pos, limit, kWire);
    } else if constexpr (Code == kRepeated + kInt64) {
        if (obj)
            ListOf<int64_t>(obj).push_back(static_cast<int64_t>(GetVarint(buf, pos, limit)));
        else
            codec::Skip(buf, pos, limit, kWire);
    } else if constexpr (Code == kRepeated + kUInt32) {
        if (obj)
            ListOf<uint32_t>(obj).push_back(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
        else
            codec::Skip(buf, pos, limit, kWire);
    } else if constexpr (Code == kRepeated + kUInt64) {
        if (obj)
            ListOf<uint64_t>(obj).push_back(GetVarint(buf, pos, limit));
        else
            codec::Skip(buf, pos, limit, kWire);
    } else if constexpr (Code == kRepeated + kFloat) {
        if (obj) {
            uint32_t b = GetFixed32(buf, pos, limit);
            float f;
            std::memcpy(&f, &b, 4);
            ListOf<float>(obj).push_back(f);
        } else {
            codec::Skip(buf, pos, limit, kWire);
        }
    } else if constexpr (Code == kRepeated + kDouble) {
        if (obj) {
            uint64_t b = GetFixed64(buf, pos, limit);
            double d;
            std::memcpy(&d, &b, 8);
            ListOf<double>(obj).push_back(d);
        } else {
            codec::Skip(buf, pos, limit, kWire);
        }
    } else if constexpr (Code == kRepeated + kBool) {
        if (obj)
            ListOf<bool>(obj).push_back(static_cast<uint32_t>(GetVarint(buf, pos, limit)) != 0);
        else
            codec::Skip(buf, pos, limit, kWire);
    }
}

}  // namespace net::fieldcodec
