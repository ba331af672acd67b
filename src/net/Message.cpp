#include "net/Message.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "net/Wire.h"

namespace net {

namespace {

using Bytes = std::optional<std::vector<uint8_t>>;
using namespace codec;

// The wire type that a value type arrives with.
constexpr uint32_t WireTypeOf(uint32_t valueType) {
    switch (valueType) {
        case kFloat: return kWireFixed32;
        case kDouble: return kWireFixed64;
        case kString:
        case kMessage:
        case kBytes: return kWireLengthDelimited;
        default: return kWireVarint;
    }
}

// The wire type expected for each slot code (single 1-10, repeated 101-110).
constexpr uint8_t kNoWireType = 0xFF;
constexpr std::array<uint8_t, 111> kWireTypeByCode = [] {
    std::array<uint8_t, 111> table{};
    table.fill(kNoWireType);
    for (uint32_t t = kInt32; t <= kBool; ++t) {
        table[t] = static_cast<uint8_t>(WireTypeOf(t));
        table[t + kRepeated] = static_cast<uint8_t>(WireTypeOf(t));
    }
    return table;
}();

// Room for a tag (at most 5 bytes) and a varint or fixed value.
constexpr size_t kFieldRoom = 16;

// The writer's cursor, kept in locals while the slots are written.
struct Out {
    WireWriter& w;
    uint8_t* p;
    uint8_t* end;

    explicit Out(WireWriter& writer) : w(writer), p(writer.Cursor()), end(writer.End()) {}
    void Room(size_t n) {
        if (static_cast<size_t>(end - p) < n) {
            p = w.Reserve(p, n);
            end = w.End();
        }
    }
    void Varint(uint32_t field, uint64_t v) {
        Room(kFieldRoom);
        p = PutVarint(PutTag(p, field, kWireVarint), v);
    }
    void Fixed32(uint32_t field, uint32_t v) {
        Room(kFieldRoom);
        p = PutFixed32(PutTag(p, field, kWireFixed32), v);
    }
    void Fixed64(uint32_t field, uint64_t v) {
        Room(kFieldRoom);
        p = PutFixed64(PutTag(p, field, kWireFixed64), v);
    }
    void Delimited(uint32_t field, const void* data, size_t n) {
        Room(n + kFieldRoom);
        p = PutVarint(PutTag(p, field, kWireLengthDelimited), n);
        if (n) std::memcpy(p, data, n);
        p += n;
    }
    void Bytes(uint32_t field, const ::net::Bytes& b) {
        if (b) {
            Delimited(field, b->data(), b->size());
        } else {
            Delimited(field, nullptr, 0);
        }
    }
    void Message(uint32_t field, MessageBase& m, bool keepEmpty) {
        w.SetCursor(p);
        w.WriteMessageField(field, m, keepEmpty);
        p = w.Cursor();
        end = w.End();
    }
    void Finish() { w.SetCursor(p); }
};

template <class T>
const std::vector<T>* ConstList(const void* object) {
    return static_cast<const std::vector<T>*>(object);
}

// The list a decoded element is appended to: one allocation for short lists.
template <class T>
std::vector<T>& ListOf(void* object) {
    auto& v = *static_cast<std::vector<T>*>(object);
    if (v.capacity() == 0) v.reserve(4);
    return v;
}

uint32_t Bits32(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

uint64_t Bits64(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

}  // namespace

void MessageBase::WriteSlots(WireWriter& w) {
    Out out(w);
    // Locals: the bytes written could otherwise alias the members.
    const FieldSlot* const slots = slots_;
    const uint64_t count = fieldCount_;
    for (uint64_t i = 0; i < count; ++i) {
        const FieldSlot& s = slots[i];
        const auto field = static_cast<uint32_t>(i + 1);
        void* obj = s.GetObject();
        switch (s.GetCode()) {
            case kInt32:
            case kBool:
                if (s.GetInt32() != 0) out.Varint(field, static_cast<uint64_t>(static_cast<int64_t>(s.GetInt32())));
                break;
            case kInt64:
            case kUInt64:
                if (s.GetUInt64() != 0) out.Varint(field, s.GetUInt64());
                break;
            case kUInt32:
                if (s.GetUInt32() != 0) out.Varint(field, s.GetUInt32());
                break;
            case kFloat: out.Fixed32(field, s.GetUInt32()); break;
            case kDouble: out.Fixed64(field, s.GetUInt64()); break;
            case kString:
                if (obj) {
                    const auto& str = *static_cast<const std::string*>(obj);
                    if (!str.empty()) out.Delimited(field, str.data(), str.size());
                }
                break;
            case kMessage:
                if (obj) out.Message(field, *static_cast<MessageBase*>(obj), false);
                break;
            case kBytes:
                if (obj) {
                    const Bytes& b = *static_cast<const Bytes*>(obj);
                    if (b && !b->empty()) out.Delimited(field, b->data(), b->size());
                }
                break;
            case kRepeated + kInt32:
                if (obj) for (int32_t v : *ConstList<int32_t>(obj)) out.Varint(field, static_cast<uint64_t>(static_cast<int64_t>(v)));
                break;
            case kRepeated + kInt64:
                if (obj) for (int64_t v : *ConstList<int64_t>(obj)) out.Varint(field, static_cast<uint64_t>(v));
                break;
            case kRepeated + kUInt32:
                if (obj) for (uint32_t v : *ConstList<uint32_t>(obj)) out.Varint(field, v);
                break;
            case kRepeated + kUInt64:
                if (obj) for (uint64_t v : *ConstList<uint64_t>(obj)) out.Varint(field, v);
                break;
            case kRepeated + kFloat:
                if (obj) for (float v : *ConstList<float>(obj)) out.Fixed32(field, Bits32(v));
                break;
            case kRepeated + kDouble:
                if (obj) for (double v : *ConstList<double>(obj)) out.Fixed64(field, Bits64(v));
                break;
            case kRepeated + kString:
                if (obj) for (const std::string& v : *ConstList<std::string>(obj)) out.Delimited(field, v.data(), v.size());
                break;
            case kRepeated + kBool:
                if (obj) for (bool v : *ConstList<bool>(obj)) out.Varint(field, v ? 1 : 0);
                break;
            case kRepeated + kBytes:
                if (obj) for (const Bytes& v : *ConstList<Bytes>(obj)) out.Bytes(field, v);
                break;
            case kRepeated + kMessage: {
                const MessageType* type = s.GetType();
                if (!obj || !type) break;
                // Every element keeps its place: one that encodes to nothing
                // goes out as its tag and a zero length. A missing element
                // ends the field.
                size_t n = type->count(obj);
                for (size_t k = 0; k < n; ++k) {
                    MessageBase* element = type->at(obj, k);
                    if (!element) break;
                    out.Message(field, *element, true);
                }
                break;
            }
            default: break;
        }
    }
    out.Finish();
}

void MessageBase::ReadSlots(WireReader& r) {
    const uint8_t* buf = r.Buffer();
    size_t pos = r.Position();
    const size_t limit = r.Limit();
    FieldSlot* const slots = slots_;
    const uint64_t count = fieldCount_;
    while (pos < limit) {
        uint64_t tag = GetVarint(buf, pos, limit);
        uint64_t field = tag >> 3;
        auto wireType = static_cast<uint32_t>(tag & 7);
        if (field == 0 || field > count) {  // IsValidField
            Skip(buf, pos, limit, wireType);
            continue;
        }
        FieldSlot& s = slots[field - 1];
        uint32_t code = s.GetCode();
        // A value type outside 1 to 10 consumes nothing beyond the tag.
        if (code >= kWireTypeByCode.size() || kWireTypeByCode[code] == kNoWireType) continue;
        // A value whose wire type does not fit the slot is skipped whole.
        if (wireType != kWireTypeByCode[code]) {
            Skip(buf, pos, limit, wireType);
            continue;
        }
        void* obj = s.GetObject();
        switch (code) {
            case kInt32:
            case kBool:
            case kUInt32: s.SetUInt32(static_cast<uint32_t>(GetVarint(buf, pos, limit))); break;
            case kInt64:
            case kUInt64: s.SetUInt64(GetVarint(buf, pos, limit)); break;
            case kFloat: s.SetUInt32(GetFixed32(buf, pos, limit)); break;
            case kDouble: s.SetUInt64(GetFixed64(buf, pos, limit)); break;
            case kString:
            case kRepeated + kString: {
                auto length = static_cast<int32_t>(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
                std::string* target = nullptr;
                if (obj) target = code == kString ? static_cast<std::string*>(obj) : &ListOf<std::string>(obj).emplace_back();
                if (length < 1) {
                    if (target) target->clear();
                    break;
                }
                size_t n = std::min(static_cast<size_t>(length), limit - pos);
                if (target) {
                    target->assign(reinterpret_cast<const char*>(buf + pos), n);
                    SanitizeUtf8(*target);
                }
                pos += n;
                break;
            }
            case kBytes:
            case kRepeated + kBytes: {
                auto length = static_cast<int32_t>(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
                Bytes value;
                if (length >= 1) {
                    // The declared length is cut to the input before allocating.
                    size_t n = std::min(static_cast<size_t>(length), limit - pos);
                    value.emplace(buf + pos, buf + pos + n);
                    pos += n;
                }
                if (!obj) break;
                if (code == kBytes) {
                    *static_cast<Bytes*>(obj) = std::move(value);
                } else {
                    ListOf<Bytes>(obj).push_back(std::move(value));
                }
                break;
            }
            case kMessage:
            case kRepeated + kMessage: {
                auto declared = static_cast<int32_t>(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
                size_t offset = pos;
                size_t length = 0;
                if (declared >= 1) {
                    length = std::min(static_cast<size_t>(declared), limit - pos);
                    pos += length;
                }
                const MessageType* type = s.GetType();
                if (!obj || !type) break;
                bool repeated = code != kMessage;
                // A single field keeps its current value for a zero length;
                // a list gets a default element for it.
                if (declared < 1 && !(repeated && declared == 0)) break;
                if (r.Depth() >= kMaxReadDepth) break;
                if (!repeated) {
                    WireReader sub;
                    sub.Init(buf, r.BufferSize(), static_cast<int64_t>(offset), static_cast<int64_t>(length));
                    sub.SetDepth(r.Depth() + 1);
                    static_cast<MessageBase*>(obj)->Read(sub);
                    break;
                }
                MessageBase* element = type->append(obj);
                if (declared < 1) break;  // the new element stays at its defaults
                WireReader sub;
                sub.Init(buf, r.BufferSize(), static_cast<int64_t>(offset), static_cast<int64_t>(length));
                sub.SetDepth(r.Depth() + 1);
                element->ReadFresh(sub);
                break;
            }
            case kRepeated + kInt32:
                if (obj) ListOf<int32_t>(obj).push_back(static_cast<int32_t>(GetVarint(buf, pos, limit)));
                else Skip(buf, pos, limit, wireType);
                break;
            case kRepeated + kInt64:
                if (obj) ListOf<int64_t>(obj).push_back(static_cast<int64_t>(GetVarint(buf, pos, limit)));
                else Skip(buf, pos, limit, wireType);
                break;
            case kRepeated + kUInt32:
                if (obj) ListOf<uint32_t>(obj).push_back(static_cast<uint32_t>(GetVarint(buf, pos, limit)));
                else Skip(buf, pos, limit, wireType);
                break;
            case kRepeated + kUInt64:
                if (obj) ListOf<uint64_t>(obj).push_back(GetVarint(buf, pos, limit));
                else Skip(buf, pos, limit, wireType);
                break;
            case kRepeated + kFloat:
                if (obj) {
                    uint32_t b = GetFixed32(buf, pos, limit);
                    float f;
                    std::memcpy(&f, &b, 4);
                    ListOf<float>(obj).push_back(f);
                } else {
                    Skip(buf, pos, limit, wireType);
                }
                break;
            case kRepeated + kDouble:
                if (obj) {
                    uint64_t b = GetFixed64(buf, pos, limit);
                    double d;
                    std::memcpy(&d, &b, 8);
                    ListOf<double>(obj).push_back(d);
                } else {
                    Skip(buf, pos, limit, wireType);
                }
                break;
            case kRepeated + kBool:
                if (obj) ListOf<bool>(obj).push_back(static_cast<uint32_t>(GetVarint(buf, pos, limit)) != 0);
                else Skip(buf, pos, limit, wireType);
                break;
            default: Skip(buf, pos, limit, wireType); break;
        }
    }
    r.SetPosition(pos);
}

void MessageBase::ReadFresh(WireReader& reader) {
    ReadSlots(reader);
    LoadSlots();
}

}  // namespace net
