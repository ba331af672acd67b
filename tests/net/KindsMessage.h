// Hand-written message classes that use every kind of field the runtime
// knows, including those no protocol class uses, coded only by the generic
// slot coders.
// Their MessageType objects are defined in message_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/Wire.h"

namespace net::test {

class Leaf;
class Kinds;
class Chain;
// Inside a namespace a const object has internal linkage unless it is declared extern, so extern
// is what lets this header refer to the single definition in the .cpp. The declarations come
// before the classes because the inline Type() and FieldView bodies name these objects.
extern const net::MessageType kLeafType;
extern const net::MessageType kKindsType;
extern const net::MessageType kChainType;

// 1 int32, 2 string.
class Leaf final : public net::MessageBase {
public:
    // The slot count must match the indexes that FieldView answers, here 0 and 1. A new field
    // needs both changed.
    Leaf() : MessageBase(2) {}
    void Reset() override {
        DropSlots();
        field1 = 0;
        field2.clear();
    }
    void Write(net::WireWriter& w) override {
        // WriteSlots encodes the slots, not the members, so the members' present values have to be
        // stored there first.
        StoreSlots();
        WriteSlots(w);
    }
    void Read(net::WireReader& r) override {
        // Starting from Reset makes a field that is absent from the input read as its default
        // instead of keeping an old value.
        Leaf::Reset();
        ReadSlots(r);
        // ReadSlots leaves the numbers in the slots; without this step field1 would stay 0.
        LoadSlots();
    }
    const net::MessageType& Type() const override { return kLeafType; }
    net::FieldSlot FieldView(size_t i) const override {
        // Index 0 is field 1. The cast to uint32_t keeps a negative number from being
        // sign-extended to 64 bits: -1 goes in as 4294967295.
        if (i == 0) return net::FieldSlot::Number(net::kInt32, static_cast<uint32_t>(field1));
        if (i == 1) return net::FieldSlot::Object(net::kString, nullptr, &field2);
        return {};
    }
    // field2 needs no copying back, because its slot holds the address of the member itself.
    void LoadSlots() override { field1 = Slot(0).GetInt32(); }

    int32_t field1 = 0;
    std::string field2;
};

// Fields 1-10: int32 int64 uint32 uint64 float double string Leaf bytes bool;
// fields 11-20: the same kinds repeated.
class Kinds final : public net::MessageBase {
public:
    using Bytes = std::optional<std::vector<uint8_t>>;
    // The Leaf exists from the start, so slot 7 has an object to point at before anything is read.
    Kinds() : MessageBase(20) { leaf.reset(new Leaf()); }
    void Reset() override {
        DropSlots();
        i32 = 0, i64 = 0, u32 = 0, u64 = 0, f = 0, d = 0;
        str.clear();
        // An existing Leaf is reused and a new one is made only where the member was set to null,
        // so leaf is non-null after Reset either way.
        if (leaf) {
            leaf->Reset();
        } else {
            leaf.reset(new Leaf());
        }
        // This leaves the optional without a value, which is a different state from holding an
        // empty vector.
        bytes.reset();
        flag = false;
        ri32.clear(), ri64.clear(), ru32.clear(), ru64.clear(), rf.clear(), rd.clear(), rstr.clear();
        net::detail::ReleaseAll(rleaf);
        rbytes.clear(), rflag.clear();
    }
    void Write(net::WireWriter& w) override {
        StoreSlots();
        WriteSlots(w);
    }
    void Read(net::WireReader& r) override {
        Kinds::Reset();
        ReadSlots(r);
        LoadSlots();
    }
    const net::MessageType& Type() const override { return kKindsType; }
    net::FieldSlot FieldView(size_t i) const override {
        using net::FieldSlot;
        // Works because the fields are laid out in the order of the value codes. Index 3 gives 3 +
        // 1 = 4, uint64; index 13 gives 13 % 10 + 1 = 4 plus kRepeated, a list of uint64.
        // Reordering the cases below would break the match between code and member.
        uint32_t code = static_cast<uint32_t>(i % 10 + 1 + (i >= 10 ? net::kRepeated : 0));
        switch (i) {
            case 0:
                return FieldSlot::Number(code, static_cast<uint32_t>(i32));
            case 1:
                return FieldSlot::Number(code, static_cast<uint64_t>(i64));
            case 2:
                return FieldSlot::Number(code, u32);
            case 3:
                return FieldSlot::Number(code, u64);
            case 4: {
                // The slot starts with value 0 and is filled by SetFloat, the counterpart of the
                // GetFloat in LoadSlots. The double below is handled the same way.
                FieldSlot s = FieldSlot::Number(code, 0);
                s.SetFloat(f);
                return s;
            }
            case 5: {
                FieldSlot s = FieldSlot::Number(code, 0);
                s.SetDouble(d);
                return s;
            }
            case 6:
                return FieldSlot::Object(code, nullptr, &str);
            case 7:
                // A single sub-message passes the address of the Leaf itself, not of the
                // unique_ptr, so the pointer in the slot is stale once leaf is replaced. The list
                // at index 17 passes the address of the container instead.
                return FieldSlot::Object(code, &kLeafType, leaf.get());
            case 8:
                return FieldSlot::Object(code, nullptr, &bytes);
            case 9:
                return FieldSlot::Number(code, flag ? 1 : 0);
            case 10:
                return FieldSlot::Object(code, nullptr, &ri32);
            case 11:
                return FieldSlot::Object(code, nullptr, &ri64);
            case 12:
                return FieldSlot::Object(code, nullptr, &ru32);
            case 13:
                return FieldSlot::Object(code, nullptr, &ru64);
            case 14:
                return FieldSlot::Object(code, nullptr, &rf);
            case 15:
                return FieldSlot::Object(code, nullptr, &rd);
            case 16:
                return FieldSlot::Object(code, nullptr, &rstr);
            case 17:
                return FieldSlot::Object(code, &kLeafType, &rleaf);
            case 18:
                return FieldSlot::Object(code, nullptr, &rbytes);
            case 19:
                return FieldSlot::Object(code, nullptr, &rflag);
            default:
                return {};
        }
    }
    // Copies back the number kinds and the bool. Indexes 6 to 8 and 10 to 19 are left out because
    // their slots point at the members or at the Leaf.
    void LoadSlots() override {
        const net::FieldSlot* s = Slots();
        i32 = s[0].GetInt32();
        i64 = s[1].GetInt64();
        u32 = s[2].GetUInt32();
        u64 = s[3].GetUInt64();
        f = s[4].GetFloat();
        d = s[5].GetDouble();
        // Any nonzero number loads as true, so a 2 on the wire becomes true and is stored as 1 the
        // next time.
        flag = s[9].GetInt32() != 0;
    }

    int32_t i32 = 0;
    int64_t i64 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string str;
    std::unique_ptr<Leaf> leaf;
    Bytes bytes;
    bool flag = false;
    std::vector<int32_t> ri32;
    std::vector<int64_t> ri64;
    std::vector<uint32_t> ru32;
    std::vector<uint64_t> ru64;
    std::vector<float> rf;
    std::vector<double> rd;
    std::vector<std::string> rstr;
    net::MessageList<Leaf> rleaf;
    // Each element is an optional of its own, so a list can mix elements that have no value with
    // empty ones.
    std::vector<Bytes> rbytes;
    // vector<bool> packs its elements into bits, so code that handles this list cannot take a
    // bool* to an element.
    std::vector<bool> rflag;
};

// 1 int32, 2 repeated Chain: a class that contains itself through a list.
class Chain final : public net::MessageBase {
public:
    // The constructor creates no child Chain. If it did, as Kinds does with its Leaf, constructing
    // one would recurse without end.
    Chain() : MessageBase(2) {}
    void Reset() override {
        DropSlots();
        field1 = 0;
        net::detail::ReleaseAll(field2);
    }
    void Write(net::WireWriter& w) override {
        StoreSlots();
        WriteSlots(w);
    }
    void Read(net::WireReader& r) override {
        Chain::Reset();
        ReadSlots(r);
        LoadSlots();
    }
    const net::MessageType& Type() const override { return kChainType; }
    net::FieldSlot FieldView(size_t i) const override {
        if (i == 0) return net::FieldSlot::Number(net::kInt32, static_cast<uint32_t>(field1));
        // The element type is the class's own type object. Only its address is taken, so this does
        // not depend on when the object is initialized.
        if (i == 1) return net::FieldSlot::Object(net::kRepeated + net::kMessage, &kChainType, &field2);
        return {};
    }
    void LoadSlots() override { field1 = Slot(0).GetInt32(); }

    int32_t field1 = 0;
    net::MessageList<Chain> field2;
};

}  // namespace net::test
