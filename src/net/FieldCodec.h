// How one field is written and read, as inline functions on the typed
// members and as templates on the slot code. The generated classes write
// and read their typed members with the typed functions (PutNumberAt,
// PutValue, Take, ReadObject), with the element class fixed at compile
// time, so a field costs no switch and a sub-message no virtual call.
// MessageBase::WriteSlots and ReadSlots switch on a slot's code at run time
// and call WriteValue and ReadValue, which come down to the same typed
// functions, so the two ways cannot disagree.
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
    // Inlined into the coders, so that the cursor stays in a register
    // across a message's fields instead of going through memory at every
    // text.
    [[gnu::always_inline]] void Delimited(uint32_t field, const void* data, size_t n) {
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
    [[gnu::always_inline]] void Message(uint32_t field, M& m, bool keepEmpty, size_t& room) {
        Room(kFieldRoom);
        const size_t start = static_cast<size_t>(p - w.Base());
        p = codec::PutTag(p, field, kWireLengthDelimited);
        const size_t lengthAt = static_cast<size_t>(p - w.Base());
        const size_t bodyAt = lengthAt + room;
        bool written = false;
        if constexpr (requires { M::EncodeBody(*this, m); }) {
            // A generated class without slots: its members are written
            // straight on with this cursor (inlined where the class's
            // coders are in sight).
            if (!m.HasSlots()) {
                p += room;
                M::EncodeBody(*this, m);
                written = true;
            }
        }
        if (!written) {
            w.SetCursor(p + room);
            m.Write(w);
            p = w.Cursor();
            end = w.End();
        }
        uint8_t* base = w.Base();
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

// The typed writers, one per member type of the generated classes: what
// a field of that type writes. Checked as for Out::Varint, for the single
// numbers. A number at zero writes nothing, a float or double always goes out.
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, int32_t v) {
    if (v != 0) out.Varint<Checked>(field, static_cast<uint64_t>(static_cast<int64_t>(v)));
}
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, bool v) {
    if (v) out.Varint<Checked>(field, 1);
}
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, uint32_t v) {
    if (v != 0) out.Varint<Checked>(field, v);
}
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, int64_t v) {
    if (v != 0) out.Varint<Checked>(field, static_cast<uint64_t>(v));
}
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, uint64_t v) {
    if (v != 0) out.Varint<Checked>(field, v);
}
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, float v) {
    out.Fixed32<Checked>(field, Bits32(v));
}
template <bool Checked = true>
inline void PutNumber(Out& out, uint32_t field, double v) {
    out.Fixed64<Checked>(field, Bits64(v));
}

// The same on a cursor held in a local, for a run of number fields the
// caller has made room for (kFieldRoom each): a local the bytes written
// cannot alias, so the cursor is not stored back after every field.
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, int32_t v) {
    return v != 0
               ? codec::PutVarint(codec::PutTag(p, field, kWireVarint), static_cast<uint64_t>(static_cast<int64_t>(v)))
               : p;
}
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, bool v) {
    return v ? codec::PutVarint(codec::PutTag(p, field, kWireVarint), 1) : p;
}
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, uint32_t v) {
    return v != 0 ? codec::PutVarint(codec::PutTag(p, field, kWireVarint), v) : p;
}
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, int64_t v) {
    return v != 0 ? codec::PutVarint(codec::PutTag(p, field, kWireVarint), static_cast<uint64_t>(v)) : p;
}
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, uint64_t v) {
    return v != 0 ? codec::PutVarint(codec::PutTag(p, field, kWireVarint), v) : p;
}
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, float v) {
    return codec::PutFixed32(codec::PutTag(p, field, kWireFixed32), Bits32(v));
}
inline uint8_t* PutNumberAt(uint8_t* p, uint32_t field, double v) {
    return codec::PutFixed64(codec::PutTag(p, field, kWireFixed64), Bits64(v));
}

[[gnu::always_inline]] inline void PutValue(Out& out, uint32_t field, const std::string& v) {
    if (!v.empty()) out.Delimited(field, v.data(), v.size());
}
inline void PutValue(Out& out, uint32_t field, const Bytes& v) {
    if (v && !v->empty()) out.Delimited(field, v->data(), v->size());
}
template <class Sub>
inline void PutValue(Out& out, uint32_t field, const std::unique_ptr<Sub>& v) {
    if (v) out.Message(field, *v, false);
}
// An unset sub-message writes what an empty one does: nothing.
template <class Sub>
inline void PutValue(Out& out, uint32_t field, const SubMessage<Sub>& v) {
    if (Sub* made = v.Made()) out.Message(field, *made, false);
}
inline void PutValue(Out& out, uint32_t field, const std::vector<int32_t>& list) {
    for (int32_t v : list) out.Varint(field, static_cast<uint64_t>(static_cast<int64_t>(v)));
}
inline void PutValue(Out& out, uint32_t field, const std::vector<int64_t>& list) {
    for (int64_t v : list) out.Varint(field, static_cast<uint64_t>(v));
}
inline void PutValue(Out& out, uint32_t field, const std::vector<uint32_t>& list) {
    for (uint32_t v : list) out.Varint(field, v);
}
inline void PutValue(Out& out, uint32_t field, const std::vector<uint64_t>& list) {
    for (uint64_t v : list) out.Varint(field, v);
}
inline void PutValue(Out& out, uint32_t field, const std::vector<float>& list) {
    for (float v : list) out.Fixed32(field, Bits32(v));
}
inline void PutValue(Out& out, uint32_t field, const std::vector<double>& list) {
    for (double v : list) out.Fixed64(field, Bits64(v));
}
inline void PutValue(Out& out, uint32_t field, const std::vector<std::string>& list) {
    for (const std::string& v : list) out.Delimited(field, v.data(), v.size());
}
inline void PutValue(Out& out, uint32_t field, const std::vector<bool>& list) {
    for (bool v : list) out.Varint(field, v ? 1 : 0);
}
inline void PutValue(Out& out, uint32_t field, const std::vector<Bytes>& list) {
    for (const Bytes& v : list) out.BytesValue(field, v);
}
// Every element keeps its place: one that encodes to nothing goes out as
// its tag and a zero length, as the servers' protocol-buffer runtime writes
// and reads it. Left out, the list the server decodes would be one short,
// and every later element of a list read by position (a page's cost pairs,
// a row's slots) would move up one and be taken for the one before it. A
// missing element ends the field. Elements
// not made yet are written from a temporary, so the bytes are those of the
// decoded element, as for a made one.
template <class Sub>
inline void PutValue(Out& out, uint32_t field, const MessageList<Sub>& list) {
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

// Writes one slot of code Code as field number `field`, by the typed
// writers above. Sub is the element class of a message field when it is
// known (a final generated class; the slot's type is then that class's),
// else MessageBase. A bool slot writes its 4-byte value as an int32.
template <uint32_t Code, class Sub = MessageBase, bool Checked = true>
inline void WriteValue(Out& out, uint32_t field, const FieldSlot& s) {
    const void* obj = s.GetObject();
    if constexpr (Code == kInt32 || Code == kBool) {
        PutNumber<Checked>(out, field, s.GetInt32());
    } else if constexpr (Code == kInt64 || Code == kUInt64) {
        PutNumber<Checked>(out, field, s.GetUInt64());
    } else if constexpr (Code == kUInt32) {
        PutNumber<Checked>(out, field, s.GetUInt32());
    } else if constexpr (Code == kFloat) {
        out.Fixed32<Checked>(field, s.GetUInt32());
    } else if constexpr (Code == kDouble) {
        out.Fixed64<Checked>(field, s.GetUInt64());
    } else if constexpr (Code == kString) {
        if (obj) PutValue(out, field, *static_cast<const std::string*>(obj));
    } else if constexpr (Code == kMessage) {
        if (obj) out.Message(field, *static_cast<Sub*>(s.GetObject()), false);
    } else if constexpr (Code == kBytes) {
        if (obj) PutValue(out, field, *static_cast<const Bytes*>(obj));
    } else if constexpr (Code == kRepeated + kInt32) {
        if (obj) PutValue(out, field, ConstList<int32_t>(obj));
    } else if constexpr (Code == kRepeated + kInt64) {
        if (obj) PutValue(out, field, ConstList<int64_t>(obj));
    } else if constexpr (Code == kRepeated + kUInt32) {
        if (obj) PutValue(out, field, ConstList<uint32_t>(obj));
    } else if constexpr (Code == kRepeated + kUInt64) {
        if (obj) PutValue(out, field, ConstList<uint64_t>(obj));
    } else if constexpr (Code == kRepeated + kFloat) {
        if (obj) PutValue(out, field, ConstList<float>(obj));
    } else if constexpr (Code == kRepeated + kDouble) {
        if (obj) PutValue(out, field, ConstList<double>(obj));
    } else if constexpr (Code == kRepeated + kString) {
        if (obj) PutValue(out, field, ConstList<std::string>(obj));
    } else if constexpr (Code == kRepeated + kBool) {
        if (obj) PutValue(out, field, ConstList<bool>(obj));
    } else if constexpr (Code == kRepeated + kBytes) {
        if (obj) PutValue(out, field, ConstList<Bytes>(obj));
    } else if constexpr (Code == kRepeated + kMessage) {
        const MessageType* type = s.GetType();
        if (!obj || !type) return;
        if constexpr (std::is_same_v<Sub, MessageBase>) {
            size_t n = type->count(obj);
            size_t room = 1;
            for (size_t k = 0; k < n; ++k) {
                MessageBase* element = type->at(obj, k);
                if (!element) break;
                out.Message(field, *element, true, room);
            }
        } else {
            PutValue(out, field, *static_cast<const MessageList<Sub>*>(obj));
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

// The typed readers of the single numbers, for a value whose wire type has
// been checked: a 4-byte number is the low 4 bytes of the varint, a bool
// any non-zero 4-byte value.
inline void Take(int32_t& v, const uint8_t* buf, size_t& pos, size_t limit) {
    v = static_cast<int32_t>(static_cast<uint32_t>(codec::GetVarint(buf, pos, limit)));
}
inline void Take(bool& v, const uint8_t* buf, size_t& pos, size_t limit) {
    v = static_cast<uint32_t>(codec::GetVarint(buf, pos, limit)) != 0;
}
inline void Take(uint32_t& v, const uint8_t* buf, size_t& pos, size_t limit) {
    v = static_cast<uint32_t>(codec::GetVarint(buf, pos, limit));
}
inline void Take(int64_t& v, const uint8_t* buf, size_t& pos, size_t limit) {
    v = static_cast<int64_t>(codec::GetVarint(buf, pos, limit));
}
inline void Take(uint64_t& v, const uint8_t* buf, size_t& pos, size_t limit) { v = codec::GetVarint(buf, pos, limit); }
inline void Take(float& v, const uint8_t* buf, size_t& pos, size_t limit) {
    uint32_t b = codec::GetFixed32(buf, pos, limit);
    std::memcpy(&v, &b, 4);
}
inline void Take(double& v, const uint8_t* buf, size_t& pos, size_t limit) {
    uint64_t b = codec::GetFixed64(buf, pos, limit);
    std::memcpy(&v, &b, 8);
}

// How many elements of a list of sub-messages follow in a run from pos
// (the length of the first, its tag read), each tagged Tag in its shortest
// form, and how many bytes they hold, each cut to the input.
struct Run {
    size_t count = 0;
    size_t bytes = 0;
};
template <uint64_t Tag>
inline Run RunAhead(const uint8_t* buf, size_t pos, size_t limit) {
    Run run;
    do {
        const int32_t declared = GetLength(buf, pos, limit);
        if (declared < 0) break;
        const size_t length = std::min(static_cast<size_t>(declared), limit - pos);
        pos += length;
        ++run.count;
        run.bytes += length;
    } while (NextTagIs<Tag>(buf, pos, limit));
    return run;
}

// An empty list of sub-messages read from a shared source takes the run
// of elements that starts with the one whose header is at `header` (its
// value read, up to `pos`) in one go: those that follow it, each tagged Tag
// in its shortest form and whole, kept by offset as AppendEncoded keeps
// them one at a time. The run stops before an element cut by the limit or
// of a negative length, which the caller's loop then reads as usual.
// Returns the position after the run.
template <uint64_t Tag, class Sub>
inline size_t KeepRun(MessageList<Sub>& list, SharedSource& source, const uint8_t* buf, size_t header, size_t pos,
                      size_t limit, int depth) {
    size_t count = 1;
    size_t end = pos;
    for (size_t p = pos; NextTagIs<Tag>(buf, p, limit);) {
        const int32_t declared = GetLength(buf, p, limit);
        if (declared < 0 || static_cast<size_t>(declared) > limit - p) break;
        p += static_cast<size_t>(declared);
        end = p;
        ++count;
    }
    uint32_t* marks = list.KeepShared(count, depth, source);
    const auto base = static_cast<size_t>(buf - source.base);
    marks[0] = static_cast<uint32_t>(base + header);
    for (size_t k = 1, p = pos; k < count; ++k) {
        p += 1 + (Tag >= 0x80);  // the tag, as counted
        marks[k] = static_cast<uint32_t>(base + p);
        p += static_cast<size_t>(GetLength(buf, p, limit));
    }
    return end;
}

// Reads one value of an object code (strings, bytes, sub-messages and
// every list) whose wire type has been checked into the object, the typed
// member itself; `type` is the element class of a message field. With no
// object (or no class) the value is consumed and dropped. r is the reader
// of the enclosing message (its depth and source); the position is the
// local pos. Sub as for WriteValue. Tag, when not 0, is the tag of a list
// of sub-messages: the list takes room for the run of elements it starts.
template <uint32_t Code, class Sub = MessageBase, uint64_t Tag = 0>
inline void ReadObject(void* obj, [[maybe_unused]] const MessageType* type, [[maybe_unused]] const WireReader& r,
                       const uint8_t* buf, size_t& pos, size_t limit) {
    using codec::GetVarint;
    constexpr uint32_t kWire = WireTypeOf(Code);
    if constexpr (Code == kString || Code == kRepeated + kString) {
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
        if (!obj || !type) return;
        constexpr bool repeated = Code != kMessage;
        // A single field keeps its current value for a zero length; a list
        // gets a default element for it, as the servers' protocol-buffer
        // runtime reads it, so that the elements after it keep their places
        // (dropped, each would be read as the one before it).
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
                auto& list = *static_cast<MessageList<Sub>*>(obj);
                Run run;
                if constexpr (Tag != 0) {
                    if (list.empty()) {
                        SharedSource* source = r.Source();
                        if (source != nullptr && (declared < 1 || length == size_t(declared))) {
                            pos = KeepRun<Tag>(list, *source, buf, header, pos, limit, r.Depth() + 1);
                            return;
                        }
                        run = RunAhead<Tag>(buf, header, limit);
                    }
                }
                list.AppendEncoded(buf + offset, length, r.Depth() + 1, r.Source(), buf + header,
                                   declared < 1 || length == size_t(declared), run.count, run.bytes);
            }
        }
    } else if constexpr (Code > kRepeated && Code <= kRepeated + kBool) {
        // The repeated numbers.
        if (!obj) {
            codec::Skip(buf, pos, limit, kWire);
        } else if constexpr (Code == kRepeated + kInt32) {
            Take(ListOf<int32_t>(obj).emplace_back(), buf, pos, limit);
        } else if constexpr (Code == kRepeated + kInt64) {
            Take(ListOf<int64_t>(obj).emplace_back(), buf, pos, limit);
        } else if constexpr (Code == kRepeated + kUInt32) {
            Take(ListOf<uint32_t>(obj).emplace_back(), buf, pos, limit);
        } else if constexpr (Code == kRepeated + kUInt64) {
            Take(ListOf<uint64_t>(obj).emplace_back(), buf, pos, limit);
        } else if constexpr (Code == kRepeated + kFloat) {
            Take(ListOf<float>(obj).emplace_back(), buf, pos, limit);
        } else if constexpr (Code == kRepeated + kDouble) {
            Take(ListOf<double>(obj).emplace_back(), buf, pos, limit);
        } else if constexpr (Code == kRepeated + kBool) {
            bool v;
            Take(v, buf, pos, limit);
            ListOf<bool>(obj).push_back(v);
        }
    }
}

// Reads a single sub-message field, whose wire type has been checked, into
// its member, as ReadObject reads it into a sub-message object: a zero
// length or a value past the nesting limit leaves the member as it was, so
// the sub-message is made only for a value that is read into it.
template <class Sub>
inline void ReadSub(SubMessage<Sub>& member, const WireReader& r, const uint8_t* buf, size_t& pos, size_t limit) {
    const int32_t declared = GetLength(buf, pos, limit);
    if (declared < 1) return;
    const size_t offset = pos;
    const size_t length = std::min(static_cast<size_t>(declared), limit - pos);
    pos += length;
    if (r.Depth() >= kMaxReadDepth) return;
    WireReader sub;
    sub.InitNested(r, offset, length);
    if (Sub* made = member.Made()) {
        made->Read(sub);
    } else if (Sub* fresh = member.Edit()) {  // none for a cleared member: the value is dropped
        fresh->ReadFresh(sub);
    }
}

// Reads one value into a slot of code Code whose wire type has been checked:
// a number into the slot's 8 bytes (a 4-byte one into the low 4), anything
// else into the slot's object. Arguments as for ReadObject.
template <uint32_t Code, class Sub = MessageBase>
inline void ReadValue(FieldSlot& s, const WireReader& r, const uint8_t* buf, size_t& pos, size_t limit) {
    using codec::GetFixed32;
    using codec::GetFixed64;
    using codec::GetVarint;
    if constexpr (Code == kInt32 || Code == kBool || Code == kUInt32) {
        s.SetUInt32(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
    } else if constexpr (Code == kInt64 || Code == kUInt64) {
        s.SetUInt64(GetVarint(buf, pos, limit));
    } else if constexpr (Code == kFloat) {
        s.SetUInt32(GetFixed32(buf, pos, limit));
    } else if constexpr (Code == kDouble) {
        s.SetUInt64(GetFixed64(buf, pos, limit));
    } else {
        ReadObject<Code, Sub>(s.GetObject(), s.GetType(), r, buf, pos, limit);
    }
}

}  // namespace net::fieldcodec
