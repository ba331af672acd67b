/*
 * Encodes and decodes messages through arrays of field slots, which live in a lock-guarded table
 * beside the messages instead of inside them. Slots builds a message's array on first use from its
 * declared fields, and hasSlots_ records that the table holds one. On writing, StoreSlots copies
 * the members into the slots, and WriteBySlots encodes from them only if some slot's code or type
 * differs from its declaration. On reading, ReadSlots fills the slots from the wire and LoadSlots
 * runs after it. Both directions choose a WriteValue or ReadValue instance by slot code, for a
 * whole message or for one slot.
 */
#include "net/Message.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include "net/FieldCodec.h"
#include "net/Registry.h"
#include "net/Wire.h"

namespace net {

namespace {

using namespace fieldcodec;

// The wire type expected for each slot code (single 1-10, repeated 101-110).
constexpr uint8_t kNoWireType = 0xFF;
// Indexed directly by slot code, so it needs 111 entries to reach code 110. Entries that the loop
// does not set, such as 0 and 11 to 100, keep kNoWireType, which ReadSlots takes as a code it
// cannot read.
constexpr std::array<uint8_t, 111> kWireTypeByCode = [] {
    std::array<uint8_t, 111> table{};
    table.fill(kNoWireType);
    for (uint32_t t = kInt32; t <= kBool; ++t) {
        table[t] = static_cast<uint8_t>(WireTypeOf(t));
        // A repeated slot expects the same wire type as a single value of its kind: code 101 gets
        // the entry of code 1.
        table[t + kRepeated] = static_cast<uint8_t>(WireTypeOf(t));
    }
    return table;
}();

// Whether a code's value is a number held in the slot's bits.
bool IsNumberCode(uint32_t code) { return (code >= kInt32 && code <= kDouble) || code == kBool; }

// Meant for codes that already passed IsNumberCode. Bool counts as four bytes wide here, so it is
// copied with the 32-bit setter.
bool IsFourByteCode(uint32_t code) { return code == kInt32 || code == kUInt32 || code == kFloat || code == kBool; }

// The slots of every message that has them, by message. Messages may be
// made and dropped on any thread, so the table has a lock of its own.
struct SlotTable {
    std::mutex lock;
    // The key is the message's address and the array is owned here. Because the array sits behind
    // a unique_ptr, a rehash of the map moves the pointer but not the slots, and pointers given
    // out by Slots stay good.
    std::unordered_map<const MessageBase*, std::unique_ptr<FieldSlot[]>> slots;
};

SlotTable& Table() {
    static SlotTable* table = new SlotTable();  // outlives every static message
    return *table;
}

// Gives null if the message has no entry. The pointer is used after the lock is released, and
// holds until ForgetSlots or a new array for the same message drops the old one.
FieldSlot* FindSlots(const MessageBase* message) {
    SlotTable& t = Table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.slots.find(message);
    return it == t.slots.end() ? nullptr : it->second.get();
}

}  // namespace

// Null only stands for a message without fields, or for a flag set with no entry in the table.
// Otherwise the first call fills one slot per field from FieldView, and later calls return that
// same array without refreshing it from the members; StoreSlots does that.
FieldSlot* MessageBase::Slots() {
    if (fieldCount_ == 0) return nullptr;
    if (hasSlots_) return FindSlots(this);
    std::unique_ptr<FieldSlot[]> made(new FieldSlot[fieldCount_]);
    for (uint32_t i = 0; i < fieldCount_; ++i) made[i] = FieldView(i);
    // Taken before the move below, which leaves made empty.
    FieldSlot* slots = made.get();
    {
        SlotTable& t = Table();
        std::lock_guard<std::mutex> hold(t.lock);
        // Assignment, not insertion: an entry left under this address is replaced, where emplace
        // would keep the old array and leave slots pointing at freed memory.
        t.slots[this] = std::move(made);
    }
    hasSlots_ = true;
    return slots;
}

void MessageBase::ForgetSlots() {
    // Declared outside the locked block so that the array is destroyed after the lock is released,
    // which keeps other threads' waits short.
    std::unique_ptr<FieldSlot[]> gone;
    {
        SlotTable& t = Table();
        std::lock_guard<std::mutex> hold(t.lock);
        auto it = t.slots.find(this);
        if (it != t.slots.end()) {
            gone = std::move(it->second);
            t.slots.erase(it);
        }
    }
    hasSlots_ = false;
}

// Refreshes the values from the members but leaves each slot's code and type alone, so changes
// made to those survive and SlotsAsDeclared can still find them.
void MessageBase::StoreSlots() {
    if (!hasSlots_) {
        Slots();  // made from the members just now
        return;
    }
    FieldSlot* const slots = FindSlots(this);
    for (uint32_t i = 0; i < fieldCount_; ++i) {
        const FieldSlot view = FieldView(i);
        FieldSlot& s = slots[i];
        // The declared code decides how to copy, not the slot's own, because the value comes from
        // the member. If a field declared as a 32-bit number has a slot changed to 64 bits, with
        // bits 0x0000000100000005 and a member of 7, the slot becomes 0x0000000100000007.
        const uint32_t code = view.GetCode();
        if (!IsNumberCode(code)) {
            s.SetObject(view.GetObject());
        } else if (IsFourByteCode(code)) {
            s.SetUInt32(view.GetUInt32());  // the high 4 bytes stay as they were
        } else {
            s.SetUInt64(view.GetUInt64());
        }
    }
}

// Compares code and type but not values. A message without slots counts as declared, since nothing
// about it can have been changed.
bool MessageBase::SlotsAsDeclared() const {
    if (!hasSlots_) return true;
    const FieldSlot* const slots = FindSlots(this);
    for (uint32_t i = 0; i < fieldCount_; ++i) {
        const FieldSlot view = FieldView(i);
        if (slots[i].GetCode() != view.GetCode() || slots[i].GetType() != view.GetType()) return false;
    }
    return true;
}

// False means that nothing was written and the encoding is left to the caller. The slots may still
// have been refreshed, because StoreSlots runs before the comparison.
bool MessageBase::WriteBySlots(WireWriter& writer) {
    if (!hasSlots_) return false;
    StoreSlots();
    if (SlotsAsDeclared()) return false;
    WriteSlots(writer);
    return true;
}

void MessageBase::WriteSlots(WireWriter& w) {
    Out out(w);
    // Locals: the bytes written could otherwise alias the members.
    const FieldSlot* const slots = Slots();
    const uint64_t count = fieldCount_;
    for (uint64_t i = 0; i < count; ++i) {
        const FieldSlot& s = slots[i];
        // Field numbers start at 1 and follow the slot's position, so slot 0 is field 1. A slot
        // skipped by the default case does not shift the numbers of those after it.
        const auto field = static_cast<uint32_t>(i + 1);
        switch (s.GetCode()) {
            case kInt32:
                WriteValue<kInt32>(out, field, s);
                break;
            case kBool:
                WriteValue<kBool>(out, field, s);
                break;
            case kInt64:
                WriteValue<kInt64>(out, field, s);
                break;
            case kUInt64:
                WriteValue<kUInt64>(out, field, s);
                break;
            case kUInt32:
                WriteValue<kUInt32>(out, field, s);
                break;
            case kFloat:
                WriteValue<kFloat>(out, field, s);
                break;
            case kDouble:
                WriteValue<kDouble>(out, field, s);
                break;
            case kString:
                WriteValue<kString>(out, field, s);
                break;
            case kMessage:
                WriteValue<kMessage>(out, field, s);
                break;
            case kBytes:
                WriteValue<kBytes>(out, field, s);
                break;
            case kRepeated + kInt32:
                WriteValue<kRepeated + kInt32>(out, field, s);
                break;
            case kRepeated + kInt64:
                WriteValue<kRepeated + kInt64>(out, field, s);
                break;
            case kRepeated + kUInt32:
                WriteValue<kRepeated + kUInt32>(out, field, s);
                break;
            case kRepeated + kUInt64:
                WriteValue<kRepeated + kUInt64>(out, field, s);
                break;
            case kRepeated + kFloat:
                WriteValue<kRepeated + kFloat>(out, field, s);
                break;
            case kRepeated + kDouble:
                WriteValue<kRepeated + kDouble>(out, field, s);
                break;
            case kRepeated + kString:
                WriteValue<kRepeated + kString>(out, field, s);
                break;
            case kRepeated + kBool:
                WriteValue<kRepeated + kBool>(out, field, s);
                break;
            case kRepeated + kBytes:
                WriteValue<kRepeated + kBytes>(out, field, s);
                break;
            case kRepeated + kMessage:
                WriteValue<kRepeated + kMessage>(out, field, s);
                break;
            default:
                break;
        }
    }
    out.Finish();
}

// Reads up to the reader's limit, moving a local position that is given back only at the end.
// Fields missing from the input keep what their slots already held, and existing slots are not
// refreshed from the members first.
void MessageBase::ReadSlots(WireReader& r) {
    const uint8_t* buf = r.Buffer();
    size_t pos = r.Position();
    const size_t limit = r.Limit();
    FieldSlot* const slots = Slots();
    const uint64_t count = fieldCount_;
    while (pos < limit) {
        uint64_t tag = codec::GetVarint(buf, pos, limit);
        // The low three bits are the wire type and the rest is the field number: tag 18 gives
        // field 2 with wire type 2, stored in slots[1]. Keeping 64 bits lets an oversized number
        // fail the range check below instead of wrapping to a small one.
        uint64_t field = tag >> 3;
        auto wireType = static_cast<uint32_t>(tag & 7);
        // Field 0 would index before the array. For a message without fields slots is null, but
        // count is 0, so every field is skipped here.
        if (field == 0 || field > count) {  // IsValidField
            codec::Skip(buf, pos, limit, wireType);
            continue;
        }
        FieldSlot& s = slots[field - 1];
        uint32_t code = s.GetCode();
        // A value type outside 1 to 10 consumes nothing beyond the tag.
        if (code >= kWireTypeByCode.size() || kWireTypeByCode[code] == kNoWireType) continue;
        // A value whose wire type does not fit the slot is skipped whole, by
        // its wire type. Read by the slot's type instead, its length or first
        // bytes would be taken for the field's value and the rest of it for
        // further fields, so one damaged value would garble every field that
        // follows it.
        if (wireType != kWireTypeByCode[code]) {
            codec::Skip(buf, pos, limit, wireType);
            continue;
        }
        switch (code) {
            case kInt32:
                ReadValue<kInt32>(s, r, buf, pos, limit);
                break;
            case kBool:
                ReadValue<kBool>(s, r, buf, pos, limit);
                break;
            case kUInt32:
                ReadValue<kUInt32>(s, r, buf, pos, limit);
                break;
            case kInt64:
                ReadValue<kInt64>(s, r, buf, pos, limit);
                break;
            case kUInt64:
                ReadValue<kUInt64>(s, r, buf, pos, limit);
                break;
            case kFloat:
                ReadValue<kFloat>(s, r, buf, pos, limit);
                break;
            case kDouble:
                ReadValue<kDouble>(s, r, buf, pos, limit);
                break;
            case kString:
                ReadValue<kString>(s, r, buf, pos, limit);
                break;
            case kRepeated + kString:
                ReadValue<kRepeated + kString>(s, r, buf, pos, limit);
                break;
            case kBytes:
                ReadValue<kBytes>(s, r, buf, pos, limit);
                break;
            case kRepeated + kBytes:
                ReadValue<kRepeated + kBytes>(s, r, buf, pos, limit);
                break;
            case kMessage:
                ReadValue<kMessage>(s, r, buf, pos, limit);
                break;
            case kRepeated + kMessage:
                ReadValue<kRepeated + kMessage>(s, r, buf, pos, limit);
                break;
            case kRepeated + kInt32:
                ReadValue<kRepeated + kInt32>(s, r, buf, pos, limit);
                break;
            case kRepeated + kInt64:
                ReadValue<kRepeated + kInt64>(s, r, buf, pos, limit);
                break;
            case kRepeated + kUInt32:
                ReadValue<kRepeated + kUInt32>(s, r, buf, pos, limit);
                break;
            case kRepeated + kUInt64:
                ReadValue<kRepeated + kUInt64>(s, r, buf, pos, limit);
                break;
            case kRepeated + kFloat:
                ReadValue<kRepeated + kFloat>(s, r, buf, pos, limit);
                break;
            case kRepeated + kDouble:
                ReadValue<kRepeated + kDouble>(s, r, buf, pos, limit);
                break;
            case kRepeated + kBool:
                ReadValue<kRepeated + kBool>(s, r, buf, pos, limit);
                break;
            default:
                // A code with a wire type in the table but no case above is stepped over, so that
                // the next pass starts at a tag.
                codec::Skip(buf, pos, limit, wireType);
                break;
        }
    }
    r.SetPosition(pos);
}

// ---------------------------------------------------------------- one slot

namespace {

// Value is the single code; the slot decides at run time whether the list form, such as 101 for 1,
// is used. The field argument is the wire number itself, not the slot index.
template <uint32_t Value>
void WriteOneSlot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    Out out(w);
    const auto f = static_cast<uint32_t>(field);
    if (s.IsRepeated()) {
        WriteValue<kRepeated + Value>(out, f, s);
    } else {
        WriteValue<Value>(out, f, s);
    }
    out.Finish();
}

// Expects the reader to stand just after the tag, with the wire type already matched, as ReadSlots
// ensures before its own ReadValue calls. The position is copied out and must be set back, or the
// next read would start at the same value.
template <uint32_t Value>
void ReadOneSlot(WireReader& r, FieldSlot& s) {
    size_t pos = r.Position();
    if (s.IsRepeated()) {
        ReadValue<kRepeated + Value>(s, r, r.Buffer(), pos, r.Limit());
    } else {
        ReadValue<Value>(s, r, r.Buffer(), pos, r.Limit());
    }
    r.SetPosition(pos);
}

}  // namespace

void MessageBase::WriteInt32Slot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    // Bool slots are written through this method too and told apart by value type, whereas reading
    // has ReadBoolSlot.
    if (s.ValueType() == kBool) {
        WriteOneSlot<kBool>(w, field, s);
    } else {
        WriteOneSlot<kInt32>(w, field, s);
    }
}
void MessageBase::WriteInt64Slot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kInt64>(w, field, s);
}
void MessageBase::WriteUInt32Slot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kUInt32>(w, field, s);
}
void MessageBase::WriteUInt64Slot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kUInt64>(w, field, s);
}
void MessageBase::WriteFloatSlot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kFloat>(w, field, s);
}
void MessageBase::WriteDoubleSlot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kDouble>(w, field, s);
}
void MessageBase::WriteStringSlot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kString>(w, field, s);
}
void MessageBase::WriteMessageSlot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kMessage>(w, field, s);
}
void MessageBase::WriteBytesSlot(WireWriter& w, uint64_t field, const FieldSlot& s) {
    WriteOneSlot<kBytes>(w, field, s);
}
void MessageBase::ReadBoolSlot(WireReader& r, FieldSlot& s) { ReadOneSlot<kBool>(r, s); }
void MessageBase::ReadInt32Slot(WireReader& r, FieldSlot& s) { ReadOneSlot<kInt32>(r, s); }
void MessageBase::ReadInt64Slot(WireReader& r, FieldSlot& s) { ReadOneSlot<kInt64>(r, s); }
void MessageBase::ReadUInt32Slot(WireReader& r, FieldSlot& s) { ReadOneSlot<kUInt32>(r, s); }
void MessageBase::ReadUInt64Slot(WireReader& r, FieldSlot& s) { ReadOneSlot<kUInt64>(r, s); }
void MessageBase::ReadFloatSlot(WireReader& r, FieldSlot& s) { ReadOneSlot<kFloat>(r, s); }
void MessageBase::ReadDoubleSlot(WireReader& r, FieldSlot& s) { ReadOneSlot<kDouble>(r, s); }
void MessageBase::ReadStringSlot(WireReader& r, FieldSlot& s) { ReadOneSlot<kString>(r, s); }
void MessageBase::ReadMessageSlot(WireReader& r, FieldSlot& s) { ReadOneSlot<kMessage>(r, s); }
void MessageBase::ReadBytesSlot(WireReader& r, FieldSlot& s) { ReadOneSlot<kBytes>(r, s); }

// The registry is addressed by the name of this message's own type, and its result is passed on
// unchanged.
int32_t MessageBase::Release() { return MessageRegistry::Instance().Release(Type().name, this); }

// An unknown name clears the type to null. Otherwise the slot points at the registry's own entry
// without owning it. The code is untouched, but a type unlike the declared one is enough to make
// WriteBySlots encode from the slots.
void FieldSlot::SetTypeName(std::string_view name) {
    MessageRegistry& registry = MessageRegistry::Instance();
    const int32_t index = registry.IndexOf(name);
    type_ = index < 0 ? nullptr : &registry.TypeAt(static_cast<size_t>(index));
}

// The order matters: the decoded values are in the slots only once ReadSlots has returned, so
// LoadSlots has to follow it.
void MessageBase::ReadFresh(WireReader& reader) {
    ReadSlots(reader);
    LoadSlots();
}

// With a source, data must point into the source's buffer, since the offset is found by
// subtracting base: data 40 bytes past base with size 12 is read as the range from 40 to 52.
// Without one, offsets count from data itself.
void detail::ReadEncoded(MessageBase& message, const uint8_t* data, size_t size, int depth, SharedSource* source) {
    WireReader reader;
    if (source != nullptr) {
        // Read in place inside the whole input, so that lists find their
        // elements' offsets in it.
        reader.Init(source->base, source->size, data - source->base, static_cast<int64_t>(size));
        reader.SetSource(source);
    } else {
        reader.Init(data, size);
    }
    reader.SetDepth(depth);
    message.ReadFresh(reader);
}

// Does the same for a caller that already has an offset into the source instead of a pointer; here
// the source is required.
void detail::ReadInSource(MessageBase& message, SharedSource& source, size_t pos, size_t size, int depth) {
    WireReader reader;
    reader.InitInSource(source, pos, size, depth);
    message.ReadFresh(reader);
}

}  // namespace net
