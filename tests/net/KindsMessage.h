// Hand-written message classes of the generated shape that use every kind
// of field the runtime knows, including those no protocol class uses.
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
extern const net::MessageType kLeafType;
extern const net::MessageType kKindsType;
extern const net::MessageType kChainType;

// 1 int32, 2 string.
class Leaf final : public net::MessageBase {
public:
    Leaf() {
        AllocSlots(slots_, 2);
        Leaf::Reset();
    }
    void Reset() override {
        slots_[0].SetCode(net::kInt32);
        slots_[0].SetInt32(0);
        field1 = 0;
        slots_[1].SetCode(net::kString);
        field2.clear();
        slots_[1].SetObject(&field2);
    }
    void Write(net::WireWriter& w) override {
        StoreSlots();
        WriteSlots(w);
    }
    void Read(net::WireReader& r) override {
        Leaf::Reset();
        ReadSlots(r);
        LoadSlots();
    }
    const net::MessageType& Type() const override { return kLeafType; }
    void StoreSlots() override {
        slots_[0].SetInt32(field1);
        slots_[1].SetObject(&field2);
    }
    void LoadSlots() override { field1 = slots_[0].GetInt32(); }

    int32_t field1 = 0;
    std::string field2;

private:
    net::FieldSlot slots_[2];
};

// Fields 1-10: int32 int64 uint32 uint64 float double string Leaf bytes bool;
// fields 11-20: the same kinds repeated.
class Kinds final : public net::MessageBase {
public:
    using Bytes = std::optional<std::vector<uint8_t>>;
    Kinds() {
        AllocSlots(slots_, 20);
        Kinds::Reset();
    }
    void Reset() override {
        net::FieldSlot* s = slots_;
        for (uint32_t i = 0; i < 10; ++i) {
            s[i].SetCode(i + 1);
            s[i + 10].SetCode(i + 1 + net::kRepeated);
        }
        s[0].SetInt32(0), i32 = 0;
        s[1].SetInt64(0), i64 = 0;
        s[2].SetUInt32(0), u32 = 0;
        s[3].SetUInt64(0), u64 = 0;
        s[4].SetFloat(0), f = 0;
        s[5].SetDouble(0), d = 0;
        str.clear(), s[6].SetObject(&str);
        s[7].SetType(&kLeafType);
        if (leaf) {
            leaf->Reset();
        } else {
            leaf.reset(new Leaf());
        }
        s[7].SetObject(leaf.get());
        bytes.reset(), s[8].SetObject(&bytes);
        s[9].SetInt32(0), flag = false;
        ri32.clear(), s[10].SetObject(&ri32);
        ri64.clear(), s[11].SetObject(&ri64);
        ru32.clear(), s[12].SetObject(&ru32);
        ru64.clear(), s[13].SetObject(&ru64);
        rf.clear(), s[14].SetObject(&rf);
        rd.clear(), s[15].SetObject(&rd);
        rstr.clear(), s[16].SetObject(&rstr);
        s[17].SetType(&kLeafType);
        net::detail::ReleaseAll(rleaf), s[17].SetObject(&rleaf);
        rbytes.clear(), s[18].SetObject(&rbytes);
        rflag.clear(), s[19].SetObject(&rflag);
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
    void StoreSlots() override {
        net::FieldSlot* s = slots_;
        s[0].SetInt32(i32);
        s[1].SetInt64(i64);
        s[2].SetUInt32(u32);
        s[3].SetUInt64(u64);
        s[4].SetFloat(f);
        s[5].SetDouble(d);
        s[6].SetObject(&str);
        s[7].SetObject(leaf.get());
        s[8].SetObject(&bytes);
        s[9].SetInt32(flag ? 1 : 0);
        s[10].SetObject(&ri32);
        s[11].SetObject(&ri64);
        s[12].SetObject(&ru32);
        s[13].SetObject(&ru64);
        s[14].SetObject(&rf);
        s[15].SetObject(&rd);
        s[16].SetObject(&rstr);
        s[17].SetObject(&rleaf);
        s[18].SetObject(&rbytes);
        s[19].SetObject(&rflag);
    }
    void LoadSlots() override {
        const net::FieldSlot* s = slots_;
        i32 = s[0].GetInt32();
        i64 = s[1].GetInt64();
        u32 = s[2].GetUInt32();
        u64 = s[3].GetUInt64();
        f = s[4].GetFloat();
        d = s[5].GetDouble();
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
    std::vector<Bytes> rbytes;
    std::vector<bool> rflag;

private:
    net::FieldSlot slots_[20];
};

// 1 int32, 2 repeated Chain: a class that contains itself through a list.
class Chain final : public net::MessageBase {
public:
    Chain() {
        AllocSlots(slots_, 2);
        Chain::Reset();
    }
    void Reset() override {
        slots_[0].SetCode(net::kInt32);
        slots_[0].SetInt32(0);
        field1 = 0;
        slots_[1].SetCode(net::kRepeated + net::kMessage);
        slots_[1].SetType(&kChainType);
        net::detail::ReleaseAll(field2);
        slots_[1].SetObject(&field2);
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
    void StoreSlots() override {
        slots_[0].SetInt32(field1);
        slots_[1].SetObject(&field2);
    }
    void LoadSlots() override { field1 = slots_[0].GetInt32(); }

    int32_t field1 = 0;
    net::MessageList<Chain> field2;

private:
    net::FieldSlot slots_[2];
};

}  // namespace net::test
