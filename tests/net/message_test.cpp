// The message base and the generated class shape: what is written for each
// kind of field, how input is read back (including malformed input), and
// the state a message is in after construction, Reset, Write and Read.
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "KindsMessage.h"
#include "NetTestSupport.h"
#include "net/Registry.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0049.h"
#include "net/messages/Msg0152.h"
#include "net/messages/Msg0186.h"
#include "net/messages/Msg0190.h"
#include "net/messages/Msg0301.h"
#include "net/messages/Msg0576.h"
#include "net/messages/Msg0578.h"
#include "net/messages/Msg0594.h"
#include "net/messages/Msg0631.h"
#include "net/messages/Msg0854.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg0864.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0879.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "net/messages/Msg1125.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1146.h"

using net::test::Bytes;
using net::test::Chain;
using net::test::Hex;
using net::test::Kinds;
using net::test::Leaf;

namespace net::test {
// Leaf, Kinds and Chain are types that exist only for these tests. The fourth value agrees with
// the highest field number of the class: Leaf has field1 and field2, so it is 2. The four function
// pointers come from TypeOps of the same class, so a new test class needs the matching
// instantiation in each place.
const net::MessageType kLeafType{"Leaf",
                                 -1,
                                 -1,
                                 2,
                                 &net::detail::TypeOps<Leaf>::Create,
                                 &net::detail::TypeOps<Leaf>::Append,
                                 &net::detail::TypeOps<Leaf>::Count,
                                 &net::detail::TypeOps<Leaf>::At};
// The 20 matches the highest field number the cases below put on the wire: tag bytes a0 01 are
// 160, which is field 20 with wire type 0. A field added to Kinds needs this number raised with
// it.
const net::MessageType kKindsType{"Kinds",
                                  -1,
                                  -1,
                                  20,
                                  &net::detail::TypeOps<Kinds>::Create,
                                  &net::detail::TypeOps<Kinds>::Append,
                                  &net::detail::TypeOps<Kinds>::Count,
                                  &net::detail::TypeOps<Kinds>::At};
// Chain holds a list of its own class in field 2, which lets DeepNestingIsBounded nest it to any
// depth.
const net::MessageType kChainType{"Chain",
                                  -1,
                                  -1,
                                  2,
                                  &net::detail::TypeOps<Chain>::Create,
                                  &net::detail::TypeOps<Chain>::Append,
                                  &net::detail::TypeOps<Chain>::Count,
                                  &net::detail::TypeOps<Chain>::At};

}  // namespace net::test

namespace {

// The message is taken by non-const reference because writing one that has slots also refreshes
// them from its members. SlotsAreMadeWhenAskedForAndFollowTheMembers calls this for that effect
// alone.
std::string Encode(net::MessageBase& m) { return Hex(net::MessageRegistry::Instance().Serialize(m)); }

// There is no failure result: malformed input still gives a message, holding whatever could be
// read.
template <class T>
std::unique_ptr<T> Decode(const std::vector<uint8_t>& bytes) {
    auto m = std::make_unique<T>();
    // The length goes along with the pointer, so an empty vector is simply an input of zero bytes.
    net::ReadInto(*m, bytes.data(), bytes.size());
    return m;
}

// With v at 0 and no text the leaf is at its defaults and encodes to no bytes at all, which is how
// the list cases get an empty element.
std::unique_ptr<Leaf> MakeLeaf(int32_t v, std::string s = "") {
    auto l = std::make_unique<Leaf>();
    l->field1 = v;
    l->field2 = std::move(s);
    return l;
}

// ---------------------------------------------------------------- writing

struct MessageWriteCase {
    const char* what;
    // Runs on a newly made Kinds, so a case names only the fields that differ from the defaults.
    std::function<void(Kinds&)> set;
    const char* bytes;  // D stands for the float and double at 0, fields 5 and 6
};

// What a message with every field at its default writes: the float and the
// double, which are always written.
constexpr const char* kDefaults = "2d 00 00 00 00 31 00 00 00 00 00 00 00 00";

TEST(MessageWrite, EachKindOfField) {
    // Tags are the field number times eight plus the wire type: 08 is field 1 as a varint, 3a is
    // field 7 with a length. A negative int32 is extended to 64 bits before it is written, so -2
    // takes ten bytes, while the largest uint32 takes five: four of seven set bits each, then 0f
    // for the last four bits.
    const MessageWriteCase cases[] = {
        {"all defaults: only the float and the double", [](Kinds&) {}, "D"},
        {"int32", [](Kinds& m) { m.i32 = -2; }, "08 fe ff ff ff ff ff ff ff ff 01 D"},
        {"int64", [](Kinds& m) { m.i64 = 1; }, "10 01 D"},
        {"uint32", [](Kinds& m) { m.u32 = 4294967295u; }, "18 ff ff ff ff 0f D"},
        {"uint64", [](Kinds& m) { m.u64 = 2; }, "20 02 D"},
        {"bool true as 1", [](Kinds& m) { m.flag = true; }, "D 50 01"},
        {"string", [](Kinds& m) { m.str = "ab"; }, "D 3a 02 61 62"},
        {"sub-message", [](Kinds& m) { m.leaf->field1 = 1; }, "D 42 02 08 01"},
        {"sub-message at its defaults is left out", [](Kinds& m) { m.leaf->field2 = ""; }, "D"},
        {"null sub-message is left out", [](Kinds& m) { m.leaf.reset(); }, "D"},
        {"bytes", [](Kinds& m) { m.bytes = std::vector<uint8_t>{9}; }, "D 4a 01 09"},
        {"empty bytes are left out", [](Kinds& m) { m.bytes = std::vector<uint8_t>{}; }, "D"},
        {"repeated int32 keeps zeros",
         [](Kinds& m) {
             // Each element carries its own tag, 58 for field 11, and nothing is packed. The zero
             // has to be written, or the list would come back one element shorter.
             m.ri32 = {0, 5};
         },
         "D 58 00 58 05"},
        {"repeated int64", [](Kinds& m) { m.ri64 = {-1}; }, "D 60 ff ff ff ff ff ff ff ff ff 01"},
        {"repeated uint32", [](Kinds& m) { m.ru32 = {0}; }, "D 68 00"},
        {"repeated uint64", [](Kinds& m) { m.ru64 = {1}; }, "D 70 01"},
        {"repeated float", [](Kinds& m) { m.rf = {1.0f}; }, "D 7d 00 00 80 3f"},
        {"repeated double", [](Kinds& m) { m.rd = {0.0}; }, "D 81 01 00 00 00 00 00 00 00 00"},
        {"repeated string keeps empty elements",
         [](Kinds& m) {
             // Field 17 with wire type 2 is 138, which no longer fits seven bits, so the tag takes
             // two bytes, 8a 01. The empty string is that tag and a length of 0.
             m.rstr = {"", "a"};
         },
         "D 8a 01 00 8a 01 01 61"},
        {"repeated bytes: none and empty go out as length 0",
         [](Kinds& m) {
             // None and an empty vector give the same bytes, so a reader cannot tell them apart.
             // On the way back both are none.
             m.rbytes = {std::nullopt, std::vector<uint8_t>{}, std::vector<uint8_t>{7}};
         },
         "D 9a 01 00 9a 01 00 9a 01 01 07"},
        {"repeated bool",
         [](Kinds& m) {
             // A false element is written as 00, although a single bool at false is left out.
             m.rflag = {true, false};
         },
         "D a0 01 01 a0 01 00"},
        {"repeated sub-message keeps an empty element in its place",
         [](Kinds& m) {
             // The leaf with value 0 has no content, yet it goes out as 92 01 00. Without that the
             // leaf with value 2 would move up to index 1.
             m.rleaf.push_back(MakeLeaf(1));
             m.rleaf.push_back(MakeLeaf(0));
             m.rleaf.push_back(MakeLeaf(2));
         },
         "D 92 01 02 08 01 92 01 00 92 01 02 08 02"},
        {"repeated sub-message: a null element ends the field",
         [](Kinds& m) {
             // Only the first leaf reaches the wire. The null is not written as an empty element,
             // and the leaf behind it is lost too, so a list has to be free of nulls to be written
             // whole.
             m.rleaf.push_back(MakeLeaf(1));
             m.rleaf.push_back(nullptr);
             m.rleaf.push_back(MakeLeaf(2));
         },
         "D 92 01 02 08 01"},
    };
    // The table is run in one loop, and EXPECT rather than ASSERT is used so that one failing kind
    // does not hide the others.
    for (const auto& c : cases) {
        Kinds m;
        c.set(m);
        std::string expected = c.bytes;
        // The hex digits in the table are lowercase, so an uppercase D can only be the
        // placeholder. It is replaced once, at its first place, which is where fields 5 and 6 fall
        // in number order.
        size_t at = expected.find("D");
        if (at != std::string::npos) expected.replace(at, 1, kDefaults);
        // The expected text goes through Bytes and back through Hex, so both sides have the same
        // spacing and a failure prints readable bytes.
        EXPECT_EQ(Encode(m), Hex(Bytes(expected))) << c.what;
    }
}

// The coders of one slot by value type give, field by field, what the
// message's own Write and Read give: every kind of field, single and
// repeated, bool through the int32 writer.
TEST(MessageSlots, TheOneSlotCodersWriteAndReadAsTheMessageDoes) {
    using Writer = void (*)(net::WireWriter&, uint64_t, const net::FieldSlot&);
    using Reader = void (*)(net::WireReader&, net::FieldSlot&);
    using M = net::MessageBase;
    // By value type 1 to 10.
    const Writer writers[] = {M::WriteInt32Slot, M::WriteInt64Slot,  M::WriteUInt32Slot, M::WriteUInt64Slot,
                              M::WriteFloatSlot, M::WriteDoubleSlot, M::WriteStringSlot, M::WriteMessageSlot,
                              M::WriteBytesSlot, M::WriteInt32Slot};
    // Both tables are indexed by value type less one, so their order is part of the test. They
    // differ in the last entry: a bool is written by the int32 writer but has a reader of its own.
    const Reader readers[] = {M::ReadInt32Slot, M::ReadInt64Slot,  M::ReadUInt32Slot, M::ReadUInt64Slot,
                              M::ReadFloatSlot, M::ReadDoubleSlot, M::ReadStringSlot, M::ReadMessageSlot,
                              M::ReadBytesSlot, M::ReadBoolSlot};
    Kinds m;
    // Each single field gets a value other than its default, since a default would be left out and
    // its coder would have nothing to show.
    m.i32 = -2, m.i64 = 1, m.u32 = 7, m.u64 = 2, m.f = 1.5f, m.d = -0.25, m.flag = true;
    m.str = "ab";
    m.leaf->field1 = 3;
    m.bytes = std::vector<uint8_t>{9};
    m.ri32 = {0, 5}, m.ri64 = {-1}, m.ru32 = {4}, m.ru64 = {6}, m.rf = {2.0f}, m.rd = {3.0};
    m.rstr = {"", "x"};
    m.rleaf.push_back(MakeLeaf(1));
    m.rbytes = {std::vector<uint8_t>{7}};
    m.rflag = {true, false};
    // Taken before the slots are made, so this is the encoding by members that the slot coders are
    // measured against.
    const std::string whole = Encode(m);

    // The slots have to exist before StoreSlots can copy the members' values into them. The
    // writers below look at the slots and never at the members.
    m.AllocSlots();
    ASSERT_TRUE(m.HasSlots());
    m.StoreSlots();
    std::vector<uint8_t> out;
    net::WireWriter w;
    w.Init(&out);
    // Field numbers start at 1 and slots at 0, hence the field - 1 below.
    for (uint64_t field = 1; field <= m.FieldCount(); ++field) {
        const net::FieldSlot& slot = m.Slot(field - 1);
        // ValueType gives the same number for a single and a repeated field, 8 for both code 8 and
        // code 108, so one coder serves both. The index holds only for types 1 to 10; a slot with
        // code 0 would index before the table.
        writers[slot.ValueType() - 1](w, field, slot);
    }
    // The output vector is compared, and then read from, only after the writer has been flushed.
    w.Flush();
    EXPECT_EQ(Hex(out), whole);

    Kinds back;
    // The receiving message needs its slots prepared in the same way before any reader is handed
    // one. A list slot shares the member's list, while single numbers stay in the slot until
    // LoadSlots.
    back.AllocSlots();
    back.StoreSlots();
    net::WireReader r(out.data(), out.size());
    // The loop relies on each reader consuming exactly its own value. One byte too many or too few
    // would make the next ReadTag start in the wrong place.
    while (r.Remaining() > 0) {
        uint64_t field;
        uint32_t wireType;
        r.ReadTag(field, wireType);
        // Guards the index below: field 0 would wrap around to a huge slot number, and a number
        // above the count would run past the last slot.
        ASSERT_TRUE(back.IsValidField(field));
        net::FieldSlot& slot = back.Slot(field - 1);
        readers[slot.ValueType() - 1](r, slot);
    }
    // The order matters: LoadSlots copies the values read into the members, and only then may the
    // slots go. Dropping them first would lose the single numbers.
    back.LoadSlots();
    back.DropSlots();
    // With the slots gone, this encodes from the members, so it shows that the values really
    // arrived there.
    EXPECT_EQ(Encode(back), whole);
    EXPECT_EQ(back.rflag, (std::vector<bool>{true, false}));
    EXPECT_EQ(back.leaf->field1, 3);
}

TEST(MessageSlots, ASlotNamesItsElementClassAndHoldsItsString) {
    net::FieldSlot slot;
    slot.SetTypeName("Msg1010");
    ASSERT_NE(slot.GetTypeName(), nullptr);
    EXPECT_STREQ(slot.GetTypeName(), "Msg1010");
    // A name that is not known replaces the earlier one by nothing; the slot does not go on naming
    // Msg1010.
    slot.SetTypeName("NoSuchClass");
    EXPECT_EQ(slot.GetTypeName(), nullptr);
    std::string text = "hi";
    slot.SetCode(net::kString);
    slot.SetString(&text);
    ASSERT_NE(slot.GetString(), nullptr);
    EXPECT_EQ(*slot.GetString(), "hi");
    // GetString looks at the code as well as at what the slot holds: the same slot gives its
    // string under kString and null once the code says list.
    slot.SetCode(net::kRepeated + net::kString);
    EXPECT_EQ(slot.GetString(), nullptr) << "a list is not a string";
}

TEST(MessageWrite, GeneratedClassWritesFieldsInNumberOrder) {
    // The members are set out of order on purpose, with field 6 first, while the bytes come out as
    // fields 1, 2, 4, 6. The value 150 is 96 01: the low seven bits are 22, plus the continuation
    // bit, then 1 for the 128. Fields 3 and 5 are 0 and left out.
    net::Msg0003 m;
    m.roles.push_back(std::make_unique<net::Msg1111>());
    m.roles.back()->roleId = 7;
    m.serverListState = 150;
    m.value4 = 1;
    m.servers.push_back(std::make_unique<net::Msg1010>());
    m.servers.back()->address = "x";
    EXPECT_EQ(Encode(m), "08 96 01 12 03 12 01 78 20 01 32 02 08 07");
}

// Writing takes a mutable message, so nothing in the signature promises that the members stay as
// they were. A second encoding and a look at the members check it.
TEST(MessageWrite, WritingChangesNothingAndRepeats) {
    net::Msg0014 m;
    m.channel = 3;
    m.text = "hi";
    m.voice = std::vector<uint8_t>{1, 2};
    std::string first = Encode(m);
    EXPECT_EQ(first, Encode(m));
    EXPECT_EQ(m.channel, 3);
    EXPECT_EQ(m.text, "hi");
    // ASSERT, because the next line reads through the optional and must not run when it is empty.
    ASSERT_TRUE(m.voice.has_value());
    EXPECT_EQ(m.voice->size(), 2u);
}

// ---------------------------------------------------------------- reading

struct MessageReadCase {
    const char* what;
    const char* bytes;
    // Gets the decoded message as const, so looking at a sub-message cannot make one.
    std::function<void(const Kinds&)> check;
};

TEST(MessageRead, TolerantReadsOfEveryKind) {
    // A field is skipped by its wire type when its number is unknown or the type does not fit the
    // field. For example a8 02 is 296, field 37 as a varint, so 07 is skipped and 08 05 is read as
    // usual. The length ff ff ff ff 0f is -1 as an int32, which is the negative length below.
    const MessageReadCase cases[] = {
        {"empty input gives every default", "",
         [](const Kinds& m) {
             // With no input at all the single sub-message can still be read through, whereas
             // bytes are none and the lists are empty.
             EXPECT_EQ(m.i32, 0);
             EXPECT_EQ(m.str, "");
             ASSERT_NE(m.leaf, nullptr);
             EXPECT_EQ(m.leaf->field1, 0);
             EXPECT_FALSE(m.bytes.has_value());
             EXPECT_TRUE(m.ri32.empty());
             EXPECT_TRUE(m.rleaf.empty());
         }},
        {"bool from varint 2 is true", "50 02", [](const Kinds& m) { EXPECT_TRUE(m.flag); }},
        {"field 0 is skipped by its wire type", "02 01 ff 08 05", [](const Kinds& m) { EXPECT_EQ(m.i32, 5); }},
        {"field above the count is skipped", "a8 02 07 08 05", [](const Kinds& m) { EXPECT_EQ(m.i32, 5); }},
        {"unknown fixed64 skipped", "f9 02 01 02 03 04 05 06 07 08 08 05", [](const Kinds& m) { EXPECT_EQ(m.i32, 5); }},
        {"wire type 3 consumes only the tag", "fb 02 08 05", [](const Kinds& m) { EXPECT_EQ(m.i32, 5); }},
        {"int32 arriving length-delimited is skipped, not misread", "0a 02 10 07 10 03",
         [](const Kinds& m) {
             // The value stays 0 and does not become 2, the length byte that follows the tag.
             EXPECT_EQ(m.i32, 0);
             EXPECT_EQ(m.i64, 3) << "the bytes inside the skipped value are not read as fields";
         }},
        {"string arriving as varint is skipped", "38 05 08 01",
         [](const Kinds& m) {
             // Tag 38 is field 7 as a varint. The one byte 05 is passed over, and reading goes on
             // at 08 01.
             EXPECT_EQ(m.str, "");
             EXPECT_EQ(m.i32, 1);
         }},
        {"float arriving as fixed64 is skipped", "29 00 00 00 00 00 00 f0 3f 08 01",
         [](const Kinds& m) {
             // Tag 29 is field 5 with wire type 1, so eight bytes have to be passed over, not the
             // four a float takes. Otherwise the 08 01 behind them would not be found.
             EXPECT_EQ(m.f, 0.0f);
             EXPECT_EQ(m.i32, 1);
         }},
        {"a single value that comes again is overwritten", "08 01 08 02", [](const Kinds& m) { EXPECT_EQ(m.i32, 2); }},
        {"repeated values append", "58 01 58 02 58 01",
         [](const Kinds& m) {
             EXPECT_EQ(m.ri32, (std::vector<int32_t>{1, 2, 1}));
         }},
        {"a sub-message that comes twice is replaced, not merged", "42 02 08 01 42 03 12 01 61",
         [](const Kinds& m) {
             // The second value carries only field2. Merging would have left field1 at 1 from the
             // first.
             EXPECT_EQ(m.leaf->field1, 0);
             EXPECT_EQ(m.leaf->field2, "a");
         }},
        {"a zero-length sub-message keeps the current one", "42 02 08 01 42 00",
         [](const Kinds& m) { EXPECT_EQ(m.leaf->field1, 1); }},
        {"a zero-length list element is a default element", "92 01 02 08 01 92 01 00 92 01 02 08 02",
         [](const Kinds& m) {
             // The element count is asserted first because the lines below index up to 2.
             ASSERT_EQ(m.rleaf.size(), 3u);
             EXPECT_EQ(m.rleaf[0]->field1, 1);
             EXPECT_EQ(m.rleaf[1]->field1, 0);
             EXPECT_EQ(m.rleaf[2]->field1, 2);
         }},
        {"a negative element length adds nothing", "92 01 ff ff ff ff 0f",
         [](const Kinds& m) { EXPECT_TRUE(m.rleaf.empty()); }},
        {"a sub-message cut by the end of input reads what is there", "42 09 08 03 12 05 61 62",
         [](const Kinds& m) {
             // The length says nine, but six bytes are left, and the string inside says five where
             // two are left. Both are cut to what is there, and the field before the cut keeps its
             // value.
             EXPECT_EQ(m.leaf->field1, 3);
             EXPECT_EQ(m.leaf->field2, "ab");
         }},
        {"a sub-message ends at its own length", "42 02 08 03 08 04",
         [](const Kinds& m) {
             // The length of 2 covers only 08 03. The 08 04 behind it belongs to the outer
             // message, although it has the same tag as the leaf's field1.
             EXPECT_EQ(m.leaf->field1, 3);
             EXPECT_EQ(m.i32, 4);
         }},
        {"bytes of length 0 are none", "4a 00", [](const Kinds& m) { EXPECT_FALSE(m.bytes.has_value()); }},
        {"bytes cut by the input keep only what arrived", "4a 0a 01 02 03",
         [](const Kinds& m) {
             // The length says ten and three bytes arrive. The result has size three and is not
             // filled up to ten.
             ASSERT_TRUE(m.bytes.has_value());
             EXPECT_EQ(Hex(*m.bytes), "01 02 03");
         }},
        {"repeated bytes: length 0 is none", "9a 01 00 9a 01 01 05",
         [](const Kinds& m) {
             // An element of length 0 keeps its place in the list but holds no vector, the
             // counterpart of how none and empty are written.
             ASSERT_EQ(m.rbytes.size(), 2u);
             EXPECT_FALSE(m.rbytes[0].has_value());
             EXPECT_EQ(Hex(*m.rbytes[1]), "05");
         }},
        {"repeated bool: any non-zero is true", "a0 01 07 a0 01 00",
         [](const Kinds& m) {
             EXPECT_EQ(m.rflag, (std::vector<bool>{true, false}));
         }},
        {"a truncated tag at the end is harmless", "08 05 80", [](const Kinds& m) { EXPECT_EQ(m.i32, 5); }},
        {"every numeric kind",
         "10 ff ff ff ff ff ff ff ff ff 01 18 ff ff ff ff 0f 20 05 2d 00 00 c0 bf 31 00 00 00 00 00 00 00 40",
         [](const Kinds& m) {
             // Ten bytes of varint with all 64 bits set make -1. The float and double are
             // little-endian: 00 00 c0 bf is 0xBFC00000, which is -1.5.
             EXPECT_EQ(m.i64, -1);
             EXPECT_EQ(m.u32, 4294967295u);
             EXPECT_EQ(m.u64, 5u);
             EXPECT_EQ(m.f, -1.5f);
             EXPECT_EQ(m.d, 2.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The decoded message is a temporary that lives until the end of this statement, so the
        // check may use the reference but must not keep it.
        c.check(*Decode<Kinds>(Bytes(c.bytes)));
    }
}

TEST(MessageRead, RoundTripOfEveryKind) {
    // Extreme values are used where a narrower type or a lost sign would show, such as INT32_MIN,
    // UINT64_MAX and a double too small for a float.
    Kinds m;
    m.i32 = INT32_MIN;
    m.i64 = INT64_MAX;
    m.u32 = 1;
    m.u64 = UINT64_MAX;
    m.f = 0.25f;
    m.d = -1e-300;
    m.str = "中文";
    m.leaf->field2 = "leaf";
    m.bytes = std::vector<uint8_t>{0, 255};
    m.flag = true;
    m.ri32 = {0, -1};
    m.ri64 = {INT64_MIN};
    m.ru32 = {UINT32_MAX};
    m.ru64 = {0};
    // Negative zero compares equal to zero, so a lost sign would pass an ordinary comparison. The
    // test looks at the sign bit further down for this reason.
    m.rf = {-0.0f};
    m.rd = {1.5};
    m.rstr = {"", "x"};
    // This leaf encodes to nothing, so it also checks that an empty element holds its place before
    // the one with 9 and "y".
    m.rleaf.push_back(MakeLeaf(0));
    m.rleaf.push_back(MakeLeaf(9, "y"));
    // Only a non-empty element is used, since an empty vector would come back as none and fail the
    // comparison of the lists.
    m.rbytes = {std::vector<uint8_t>{1}};
    m.rflag = {false, true};
    auto bytes = net::MessageRegistry::Instance().Serialize(m);
    auto back = Decode<Kinds>(bytes);
    EXPECT_EQ(back->i32, m.i32);
    EXPECT_EQ(back->i64, m.i64);
    EXPECT_EQ(back->u32, m.u32);
    EXPECT_EQ(back->u64, m.u64);
    EXPECT_EQ(back->f, m.f);
    EXPECT_EQ(back->d, m.d);
    EXPECT_EQ(back->str, m.str);
    EXPECT_EQ(back->leaf->field2, "leaf");
    EXPECT_EQ(back->bytes, m.bytes);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->ri32, m.ri32);
    EXPECT_EQ(back->ri64, m.ri64);
    EXPECT_EQ(back->ru32, m.ru32);
    EXPECT_EQ(back->ru64, m.ru64);
    EXPECT_TRUE(std::signbit(back->rf.at(0)));
    EXPECT_EQ(back->rd, m.rd);
    EXPECT_EQ(back->rstr, m.rstr);
    ASSERT_EQ(back->rleaf.size(), 2u);
    EXPECT_EQ(back->rleaf[1]->field2, "y");
    EXPECT_EQ(back->rbytes, m.rbytes);
    EXPECT_EQ(back->rflag, m.rflag);
    // Encoding the decoded message again covers what the lines above do not compare one by one,
    // such as the order of the elements.
    EXPECT_EQ(Hex(net::MessageRegistry::Instance().Serialize(*back)), Hex(bytes));
}

TEST(MessageRead, DeepNestingIsBounded) {
    // 1000 levels of Chain, each the only element of its parent's list.
    std::vector<uint8_t> bytes = {0x08, 0x01};
    // The message is built from the inside out: each pass wraps all bytes so far as field 2 of a
    // new parent, 12 being field 2 with a length.
    for (int i = 0; i < 1000; ++i) {
        std::vector<uint8_t> outer = {0x12};
        size_t n = bytes.size();
        // Writes the length as a varint, seven bits at a time from the lowest, with the top bit
        // set while more follow. A length of 300 gives ac 02: 300 has low bits 0x2c, and 300 >> 7
        // is 2.
        while (n >= 0x80) {
            outer.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        outer.push_back(static_cast<uint8_t>(n));
        outer.insert(outer.end(), bytes.begin(), bytes.end());
        // The wrapped bytes become the content of the next pass.
        bytes.swap(outer);
    }
    auto m = Decode<Chain>(bytes);
    int depth = 0;
    // Follows the first child until a list is empty. The outermost message is not counted, so
    // depth is the number of steps down from it.
    for (const Chain* c = m.get(); !c->field2.empty(); c = c->field2[0].get()) ++depth;
    // Levels beyond the limit are dropped without an error: the message above them is still
    // returned, and its last Chain simply has an empty list.
    EXPECT_EQ(depth, net::kMaxReadDepth);
}

TEST(MessageRead, ZeroFieldClassWritesNothingAndSkipsEverything) {
    // Write and Read go straight to the slot coders, which have no field to work on here, so every
    // tag in the input counts as unknown.
    struct Empty final : net::MessageBase {
        void Reset() override {}
        void Write(net::WireWriter& w) override { WriteSlots(w); }
        void Read(net::WireReader& r) override { ReadSlots(r); }
        const net::MessageType& Type() const override { return net::test::kLeafType; }
    };
    Empty m;
    EXPECT_EQ(Encode(m), "");
    // One value of each common wire type: a varint, two bytes with a length, and four fixed bytes.
    // The final fb has its continuation bit set with nothing behind it, so it is a tag cut by the
    // end of input.
    auto bytes = Bytes("08 01 12 02 61 62 1d 00 00 00 00 fb");
    net::WireReader r(bytes.data(), bytes.size());
    m.Read(r);
    // The whole input must be used up, the cut tag included; a reader that stopped at it would
    // leave a byte over.
    EXPECT_EQ(r.Remaining(), 0u);
}

// ---------------------------------------------------------------- class shape

TEST(MessageShape, NewMessageHasDefaultsAndTypedSlots) {
    net::Msg0003 m;
    // The codes are the value type, plus 100 for a list: 2 is an int64, 1 an int32 and 108 a list
    // of messages.
    const uint32_t codes[] = {2, 108, 1, 1, 1, 108};
    ASSERT_EQ(m.FieldCount(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(m.Slot(i).GetCode(), codes[i]) << i;
    EXPECT_STREQ(m.Slot(1).GetTypeName(), "Msg1010");
    EXPECT_STREQ(m.Slot(5).GetTypeName(), "Msg1111");
    // A slot for a number has no element class to name.
    EXPECT_EQ(m.Slot(0).GetTypeName(), nullptr);
    EXPECT_EQ(m.Slot(1).GetObject(), &m.servers) << "a list slot shares the member's list";
    EXPECT_EQ(m.Slot(5).GetObject(), &m.roles);
    EXPECT_FALSE(m.GetFlag());

    net::Msg1014 n;
    EXPECT_EQ(n.details.Made(), nullptr) << "single sub-messages are made on demand";
    // The const view matters: going through the non-const member would make the record, and the
    // check on the next line would fail.
    EXPECT_EQ(std::as_const(n).details->itemRecord->itemValue, 0) << "an unset one reads as empty, to any depth";
    EXPECT_EQ(n.details.Made(), nullptr) << "reading does not make it";
    // Slot 4 is field 5. Asking for slots changes the message here, because the slot has to point
    // at a real record.
    void* viewed = n.Slot(4).GetObject();
    EXPECT_NE(viewed, nullptr) << "the generic view makes it, for the slot coders to read into";
    EXPECT_EQ(viewed, n.details.Made());
    EXPECT_EQ(n.Slot(4).GetCode(), 8u);
    EXPECT_STREQ(n.Slot(4).GetTypeName(), "Msg1015");
}

TEST(MessageShape, ResetKeepsListsAndSubMessages) {
    net::Msg1014 m;
    // Taking the pointer from a non-const message makes the record, so there is something for
    // Reset to keep.
    net::Msg1015* sub = m.details.get();
    m.index = 5;
    sub->starLevel = 6;
    sub->extraListA.push_back(std::make_unique<net::Msg1029>());
    // One call has to reach the sub-message and the list inside it as well, not only the number at
    // the top.
    m.Reset();
    EXPECT_EQ(m.index, 0);
    EXPECT_EQ(m.details.get(), sub) << "reset in place";
    EXPECT_EQ(sub->starLevel, 0);
    // The record stays but its list is emptied, so pointers to the record remain good across a
    // Reset while pointers to the elements do not.
    EXPECT_TRUE(sub->extraListA.empty());
}

// Decoding makes a sub-message only for a value on the wire; one made
// before and absent from the input is reset instead, and reads as empty.
TEST(MessageShape, SubMessagesAreMadeOnlyForTheValuesDecoded) {
    struct Case {
        const char* what;
        const char* hex;
        const char* encoded;  // the bytes it is written as again
        // Which of the three records must exist after decoding; itemRecord lies inside details.
        bool details, field6, itemRecord;
    };
    const Case cases[] = {
        {"no sub-message", "08 01", "08 01", false, false, false},
        {"a zero length", "2a 00 32 00", "", false, false, false},
        {"one of two", "2a 02 08 03", "2a 02 08 03", true, false, false},
        {"the other", "32 02 08 04", "32 02 08 04", false, true, false},
        {"to depth two", "2a 04 12 02 08 05", "2a 04 12 02 08 05", true, false, true},
    };
    for (const Case& c : cases) {
        // Made is asked before anything else touches the message. Reading through a non-const
        // member would make the very records whose absence is checked.
        auto m = Decode<net::Msg1014>(Bytes(c.hex));
        EXPECT_EQ(m->details.Made() != nullptr, c.details) << c.what;
        EXPECT_EQ(m->field6.Made() != nullptr, c.field6) << c.what;
        // The first half keeps the second from following a null pointer when details was not made.
        const bool record = m->details.Made() && m->details.Made()->itemRecord.Made();
        EXPECT_EQ(record, c.itemRecord) << c.what;
        // A record of length 0 is not written again, so 2a 00 32 00 goes in and nothing comes out.
        EXPECT_EQ(Encode(*m), Hex(Bytes(c.encoded))) << c.what;
    }
    auto m = Decode<net::Msg1014>(Bytes("2a 02 08 03"));
    net::Msg1015* made = m->details.Made();
    // The vector is a temporary, alive until the call returns, and 4 is its length in bytes. The
    // payload holds only field 6, so details is the record made before and now absent.
    net::ReadInto(*m, Bytes("32 02 08 04").data(), 4);
    EXPECT_EQ(m->details.Made(), made) << "kept";
    EXPECT_EQ(std::as_const(*m).details->starLevel, 0);
    // Tag 32 is field 6, and the 08 04 inside it sets field1 of that record.
    EXPECT_EQ(m->field6->field1, 4);
}

TEST(MessageShape, ReadStartsFromReset) {
    net::Msg0003 m;
    // Sets the state to 1 and adds two servers, with ids 5 and 6. The second payload has a single
    // server with id 7 and no state, so anything left over would be seen.
    auto first = Bytes("08 01 12 02 08 05 12 02 08 06");
    auto second = Bytes("12 02 08 07");
    net::ReadInto(m, first.data(), first.size());
    ASSERT_EQ(m.servers.size(), 2u);
    net::ReadInto(m, second.data(), second.size());
    EXPECT_EQ(m.serverListState, 0) << "fields absent from the second payload are back at their defaults";
    ASSERT_EQ(m.servers.size(), 1u) << "elements never accumulate across reads";
    EXPECT_EQ(m.servers[0]->serverId, 7);
}

TEST(MessageShape, ReadRecreatesASubMessageSetToNull) {
    net::Msg0049 m;
    // Leaves the member null on purpose. The payload that follows sets only operation, so nothing
    // on the wire could bring the record back.
    m.quest.reset();
    auto bytes = Bytes("08 01");
    net::ReadInto(m, bytes.data(), bytes.size());
    ASSERT_NE(m.quest.get(), nullptr);
    EXPECT_EQ(m.quest->questId, 0);
    EXPECT_EQ(m.operation, 1);
}

// A single sub-message field holds a fresh record also when its bytes are
// absent; int32 map points travel as plain (sign-extended) varints.
TEST(MessageShape, ASingleSubMessageIsThereWithoutItsBytesAndPointsAreInt32) {
    // The 10 10 is tag 10, field 2, followed by the value 16.
    auto change = Decode<net::Msg0190>(Bytes("08 05 10 10"));
    EXPECT_EQ(change->entityId, 5);
    EXPECT_EQ(change->kind, 16);
    // Looked at through a const view, so the check itself does not make the record.
    ASSERT_NE(std::as_const(*change).piece.get(), nullptr) << "field 23 without its bytes";
    EXPECT_EQ(change->piece->first, 0);
    EXPECT_EQ(change->piece->second, 0);

    auto summary = Decode<net::Msg0578>(Bytes("08 01"));
    ASSERT_TRUE(summary->character && summary->parts);
    EXPECT_EQ(summary->character->entityId, 0);
    EXPECT_EQ(summary->parts->partA1, 0);
    EXPECT_TRUE(summary->players.empty());

    net::Msg0594 order;
    // A negative coordinate shows the encoding: -3 takes ten bytes as a sign-extended varint,
    // where the zigzag form would be the single byte 05.
    order.x = -3;
    order.y = 7;
    EXPECT_EQ(Encode(order), "20 fd ff ff ff ff ff ff ff ff 01 28 07");
    auto back = Decode<net::Msg0594>(net::MessageRegistry::Instance().Serialize(order));
    EXPECT_EQ(back->x, -3);
    EXPECT_EQ(back->y, 7);
}

// The registered classes that no game code builds or decodes encode and
// decode like every other one.
TEST(MessageShape, UnusedClassesEncodeAndDecodeLikeTheOthers) {
    net::Msg0152 a;
    a.field1 = 1;
    a.field2 = -2;
    // 300 needs two bytes: ac carries the low seven bits and the continuation bit, 02 the rest.
    a.field3 = 300;
    EXPECT_EQ(Encode(a), "08 01 10 fe ff ff ff ff ff ff ff ff 01 18 ac 02");
    auto a2 = Decode<net::Msg0152>(net::MessageRegistry::Instance().Serialize(a));
    EXPECT_EQ(std::tie(a2->field1, a2->field2, a2->field3), std::make_tuple(1, -2, 300));

    net::Msg0186 b;
    b.field1 = 9;
    EXPECT_EQ(Encode(b), "08 09");
    EXPECT_EQ(Decode<net::Msg0186>(net::MessageRegistry::Instance().Serialize(b))->field1, 9);

    net::Msg0576 c;
    // A value above 32 bits, which would be cut if field1 were handled as an int32.
    c.field1 = int64_t(1) << 40;
    c.field3 = 4;
    auto c2 = Decode<net::Msg0576>(net::MessageRegistry::Instance().Serialize(c));
    EXPECT_EQ(c2->field1, int64_t(1) << 40);
    // Left at 0 and therefore not on the wire, between two fields that are.
    EXPECT_EQ(c2->field2, 0);
    EXPECT_EQ(c2->field3, 4);
    // The comparison is of pointers: the registry has to give the very object that the class
    // returns from Type, not another with the same name.
    for (const net::MessageType* t : {&a.Type(), &b.Type(), &c.Type()})
        EXPECT_EQ(net::MessageRegistry::Instance().Find(t->name), t) << t->name;
}

TEST(MessageShape, BoolReadAsTwoIsWrittenAsOne) {
    // The member is a bool and cannot hold the 2 that arrived, so encoding gives 01 and not the
    // bytes that were read.
    auto m = Decode<net::Msg0301>(Bytes("08 02"));
    EXPECT_TRUE(m->ready);
    EXPECT_EQ(Encode(*m), "08 01");
}

TEST(MessageShape, SlotsAreCodedByTheirCurrentCodesUntilReset) {
    // Field 3 of Msg0003 is an int32: -1 takes ten bytes, as a uint32 five.
    net::Msg0003 m;
    m.value3 = -1;
    m.servers.push_back(std::make_unique<net::Msg1010>());
    m.servers.back()->serverId = 1;
    EXPECT_EQ(Encode(m), "12 02 08 01 18 ff ff ff ff ff ff ff ff ff 01");
    // Asking for a slot gives the message its slots, and from then on it is written by their
    // codes. As a uint32 the -1 is no longer sign-extended: 32 bits take five bytes, ending in 0f.
    m.Slot(2).SetCode(net::kUInt32);
    EXPECT_EQ(Encode(m), "12 02 08 01 18 ff ff ff ff 0f");
    m.Slot(2).SetCode(0);
    EXPECT_EQ(Encode(m), "12 02 08 01") << "a slot without a value type writes nothing";
    // SetType takes away the element class but leaves the list itself alone; the server is still
    // in the member and is only not written.
    m.Slot(1).SetType(nullptr);
    EXPECT_EQ(Encode(m), "") << "a list slot without an element class writes nothing";

    // Reading without Reset goes by the codes too: a slot without a value
    // type consumes only the tag, so 05 is read as the next tag (field 0,
    // four fixed bytes) and swallows the rest.
    auto bytes = Bytes("18 05 20 07");
    net::WireReader r(bytes.data(), bytes.size());
    // ReadFresh does not reset first, so the codes changed above are still in force while it
    // reads.
    m.ReadFresh(r);
    EXPECT_EQ(r.Remaining(), 0u);
    // The 20 07 would have set value4 to 7, but both bytes were taken as part of the four fixed
    // bytes of field 0.
    EXPECT_EQ(m.value4, 0);

    // Read starts from Reset, which gives the slots their codes back.
    net::ReadInto(m, bytes.data(), bytes.size());
    EXPECT_EQ(m.Slot(2).GetCode(), 1u);
    EXPECT_STREQ(m.Slot(1).GetTypeName(), "Msg1010");
    // The same four bytes now read as two fields, 18 05 and 20 07.
    EXPECT_EQ(m.value3, 5);
    EXPECT_EQ(m.value4, 7);
    m.value3 = -1;
    // The server added at the start is gone too, cleared by the reset that ReadInto begins with.
    EXPECT_EQ(Encode(m), "18 ff ff ff ff ff ff ff ff ff 01 20 07");
}

TEST(MessageShape, SlotsAreMadeWhenAskedForAndFollowTheMembers) {
    // Decoding and encoding go by the members and make no slots.
    auto m = Decode<net::Msg0003>(Bytes("08 7b 12 02 08 05 20 09"));
    // The three checks of HasSlots come before the first call of Slot, which would make them.
    EXPECT_FALSE(m->HasSlots());
    EXPECT_EQ(Encode(*m), "08 7b 12 02 08 05 20 09");
    EXPECT_FALSE(m->HasSlots());
    // The view of one field is made on the spot from its member.
    EXPECT_EQ(m->FieldView(0).GetInt64(), 123);
    EXPECT_EQ(m->FieldView(1).GetObject(), &m->servers);
    EXPECT_FALSE(m->HasSlots());

    // Slots asked for hold the members' values; StoreSlots brings them up
    // to date, Write too, LoadSlots copies them back, Reset drops them.
    EXPECT_EQ(m->Slot(3).GetInt32(), 9);
    m->value4 = -2;
    EXPECT_EQ(m->Slot(3).GetInt32(), 9) << "kept until stored";
    // Called for its effect and not its result: writing stores the members into the slots first.
    Encode(*m);
    EXPECT_EQ(m->Slot(3).GetInt32(), -2);
    // LoadSlots has to follow before the next write. Encode would otherwise store the member's 123
    // over the -5 in the slot.
    m->Slot(0).SetInt64(-5);
    m->LoadSlots();
    EXPECT_EQ(m->serverListState, -5);
    // Field 4 is still -2, since LoadSlots copied all slots back and that one had been brought up
    // to date by the write before.
    EXPECT_EQ(Encode(*m), "08 fb ff ff ff ff ff ff ff ff 01 12 02 08 05 20 fe ff ff ff ff ff ff ff ff 01");
    m->Reset();
    EXPECT_FALSE(m->HasSlots());

    // A bool read by the slot decoder holds the value as it came until stored.
    auto b = Decode<net::Msg0301>(Bytes("08 02"));
    net::Msg0301 bySlots;
    auto bytes = Bytes("08 02");
    net::WireReader r(bytes.data(), bytes.size());
    // The qualified name goes past the class's own reader to the slot decoder of the base, which a
    // plain call would not reach.
    bySlots.MessageBase::ReadFresh(r);
    EXPECT_EQ(bySlots.Slot(0).GetUInt32(), 2u);
    // The member is already true, though the slot holds 2: the decoder has passed the value on as
    // a bool.
    EXPECT_TRUE(bySlots.ready);
    EXPECT_EQ(b->Slot(0).GetUInt32(), 1u) << "made from the member";
}

TEST(MessageShape, ReleaseHandsBackUnderTheClassName) {
    net::Msg0003 m;
    m.serverListState = 4;
    // The message is a local variable, so Release must not delete what it is given. The next line
    // still reads it.
    EXPECT_EQ(net::Msg0003::Release(&m), 0);
    EXPECT_EQ(m.serverListState, 4) << "handing back leaves the message unchanged";
}

TEST(FieldSlot, FourByteValuesKeepTheHighBytes) {
    net::FieldSlot s;
    EXPECT_EQ(s.GetCode(), 0u);
    EXPECT_EQ(s.GetObject(), nullptr);
    // Sets all 64 bits, so that the four bytes SetInt32 does not touch can be recognised.
    s.SetInt64(-1);
    s.SetInt32(0);
    EXPECT_EQ(s.GetUInt64(), 0xFFFFFFFF00000000ull);
    // Only the low four bytes change, to the bits of 1.0f. The high half still has its ones from
    // SetInt64.
    s.SetFloat(1.0f);
    EXPECT_EQ(s.GetUInt32(), 0x3F800000u);
    EXPECT_EQ(s.GetUInt64() >> 32, 0xFFFFFFFFull);
    s.SetCode(108);
    EXPECT_TRUE(s.IsRepeated());
    EXPECT_EQ(s.ValueType(), 8u);
    s.SetCode(8);
    EXPECT_FALSE(s.IsRepeated());
    // The repeated test does not simply ask for codes of 100 and more: 208 also has value type
    // digits of a message and is not a list.
    s.SetCode(208);
    EXPECT_FALSE(s.IsRepeated());
    // Clears the value and the code together, leaving the slot as it was when new.
    s.Clear();
    EXPECT_EQ(s.GetUInt64(), 0u);
    EXPECT_EQ(s.GetCode(), 0u);
}

}  // namespace

namespace {

// A list of lists of leaves, each value distinct.
std::unique_ptr<net::Msg1115> ListsOfLists(int outer, int inner) {
    // The leaf at outer i and inner k has highBound 1000 * i + k, so a mixed-up element names the
    // place it came from: 1004 is entry 4 of list 1. Inner counts have to stay below 1000 for this
    // to hold.
    auto m = std::make_unique<net::Msg1115>();
    m->listValue = 99;
    for (int i = 0; i < outer; ++i) {
        // The list takes over the new object. The reference stays good through the inner loop
        // because that loop adds to the entries of mid and not to nestedLists.
        auto& mid = m->nestedLists.emplace_back(new net::Msg1114());
        for (int k = 0; k < inner; ++k) {
            auto& leaf = mid->entries.emplace_back(new net::Msg1113());
            // At i and k of 0 these three values are all 0, so the first leaf is written as an
            // empty element.
            leaf->entryValue3 = i;
            leaf->statIndex = k;
            leaf->highBound = 1000 * i + k;
        }
    }
    return m;
}

}  // namespace

TEST(MessageLists, ListsInsideKeptElementsReadTheSameInAnyOrder) {
    auto source = ListsOfLists(4, 3);
    const std::vector<uint8_t> bytes = net::MessageRegistry::Instance().Serialize(*source);
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1115>(bytes);
    ASSERT_EQ(m->nestedLists.size(), 4u);
    EXPECT_EQ(m->listValue, 99);
    // Inner lists first from the back, then the rest.
    for (int i = 3; i >= 0; --i) {
        // Indexing a list that is not const makes the element, here in the opposite order to the
        // one in which they were written.
        const auto& mid = m->nestedLists[size_t(i)];
        ASSERT_EQ(mid->entries.size(), 3u);
        EXPECT_EQ(mid->entries[2]->highBound, 1000 * i + 2);
    }
    // Goes over every leaf, including the ones already made above, which must not have been
    // changed by making the rest.
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(m->nestedLists[i]->entries[k]->highBound, int(1000 * i + k));
    // By now the message has been read from end to end, and it still has to give the input bytes
    // exactly.
    EXPECT_EQ(net::MessageRegistry::Instance().Serialize(*m), bytes) << "made and kept elements write the same bytes";
}

TEST(MessageLists, AnElementTakenOutOutlivesTheMessageItWasReadFrom) {
    const std::vector<uint8_t> bytes = net::MessageRegistry::Instance().Serialize(*ListsOfLists(2, 5));
    std::unique_ptr<net::Msg1114> kept;
    {
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1115>(bytes);
        // Moves one element out while its inner list has not been looked at, then lets the message
        // go at the end of the block.
        kept = std::move(m->nestedLists[1]);
    }
    // The inner entries are first read here, after the message is gone, so whatever they are still
    // read from must stay alive with the element.
    ASSERT_EQ(kept->entries.size(), 5u);
    EXPECT_EQ(kept->entries[4]->highBound, 1004);
    // And the other way round: the message outlives a re-read of its list.
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1115>(bytes);
    // The reference is not used after the read below, since that empties the list it points into.
    const auto& first = m->nestedLists[0];
    net::ReadInto(*m, bytes.data(), bytes.size());
    // Same payload again, so entry 3 of list 0 must be 1000 * 0 + 3.
    EXPECT_EQ(m->nestedLists[0]->entries[3]->highBound, 3);
    (void)first;
}

TEST(MessageLists, AnInnerElementCutByTheEndOfTheInputReadsAsTheTolerantReaderReadsIt) {
    std::vector<uint8_t> bytes = net::MessageRegistry::Instance().Serialize(*ListsOfLists(1, 2));
    // Drop the last byte: the last leaf's length now runs past the input,
    // and so do the lengths around it.
    bytes.pop_back();
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1115>(bytes);
    ASSERT_EQ(m->nestedLists.size(), 1u);
    const auto& leaves = m->nestedLists[0]->entries;
    ASSERT_EQ(leaves.size(), 2u);
    // All values of this leaf are 0, so it is on the wire as a length of 0 and still counts as an
    // element.
    EXPECT_EQ(leaves[0]->highBound, 0);
    EXPECT_EQ(leaves[1]->entryValue3, 0);
    EXPECT_EQ(leaves[1]->statIndex, 1);
}

TEST(MessageLists, AnInnerListReadInsideAKeptElementHoldsWhatTheSlotDecoderReads) {
    // The bytes of a Msg1114 (entries: field 1, tag 0a) inside a kept
    // element of Msg1115's list, where the entries are kept by offset in
    // runs; the slot decoder reads the same bytes element by element.
    std::string many;
    // Each element is a tag, the length 2, tag 28 and its number. The numbers stay below 128, so
    // they fit one byte and the length is right for all 40.
    for (int i = 1; i <= 40; ++i) many += " 0a 02 28 " + Hex(std::vector<uint8_t>{uint8_t(i)});
    // Each body is the content of one Msg1114. In the longer form, 8a 00 means the same as 0a: the
    // continuation bit is followed by seven zero bits. In the cut cases the length 05 is followed
    // by only three bytes.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"a run of whole elements", "0a 02 08 01 0a 04 08 02 10 03 0a 02 28 07"},
        {"more elements than a short list holds in its block", many},
        {"an empty element inside the run", "0a 02 08 01 0a 00 0a 02 10 05"},
        {"a negative length drops its element", "0a 02 08 01 0a ff ff ff ff 0f 0a 02 08 03"},
        {"the tag in a longer form", "0a 02 08 01 8a 00 02 08 02 0a 02 08 03"},
        {"another field between two runs", "0a 02 08 01 10 05 0a 02 08 03 0a 02 08 04"},
        {"the last element cut by the enclosing element's end", "0a 02 08 01 0a 02 08 02 0a 05 08 02 10"},
        {"a single element cut", "0a 05 08 02 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> body = Bytes(c.body);
        // The length is written below in two bytes of seven bits each, which can hold no more than
        // 0x3fff.
        ASSERT_LT(body.size(), 0x4000u);
        // Low seven bits with the continuation bit, then the rest. The 40 elements make 160 bytes,
        // written a0 01; a body of twelve bytes becomes 8c 00, longer than necessary but the same
        // value.
        std::vector<uint8_t> bytes = {0x1a, uint8_t(body.size() | 0x80), uint8_t(body.size() >> 7)};
        bytes.insert(bytes.end(), body.begin(), body.end());
        bytes.insert(bytes.end(), {0x20, 0x09});  // listValue after the list
        auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1115>(bytes);
        ASSERT_EQ(m->nestedLists.size(), 1u);
        // Shows that reading went on right behind the element, even when the list inside it was
        // cut or had a negative length.
        EXPECT_EQ(m->listValue, 9);
        net::Msg1114 slots;
        // Slots made beforehand send the read through the slot decoder, which is the reference
        // here.
        slots.AllocSlots();
        net::ReadIntoNew(slots, body.data(), body.size());
        const auto& kept = m->nestedLists[0]->entries;
        // Compared before the elements, because the loop uses the size of one list to index both.
        ASSERT_EQ(kept.size(), slots.entries.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            const net::Msg1113& a = *kept[i];
            const net::Msg1113& b = *slots.entries[i];
            // All five numbers are compared, so a value that landed in a neighbouring field is
            // found too.
            EXPECT_EQ(std::tie(a.entryValue3, a.statIndex, a.value, a.colourIndex, a.highBound),
                      std::tie(b.entryValue3, b.statIndex, b.value, b.colourIndex, b.highBound))
                << "element " << i;
        }
        // Without slots both messages are encoded from their members, so a difference in the bytes
        // comes from what was read.
        slots.DropSlots();
        EXPECT_EQ(Hex(net::MessageRegistry::Instance().Serialize(*m->nestedLists[0])),
                  Hex(net::MessageRegistry::Instance().Serialize(slots)));
    }
}

TEST(MessageLists, AKeptListChangesAsAVectorOfItsElementsWould) {
    const std::vector<uint8_t> bytes = net::MessageRegistry::Instance().Serialize(*ListsOfLists(1, 6));
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1115>(bytes);
    auto& list = m->nestedLists[0]->entries;
    // The values the list should hold, -1 for an empty element.
    std::vector<int> model = {0, 1, 2, 3, 4, 5};
    // Compares list and model in size and place by place. The list is not const, so each call also
    // makes any element still kept encoded. An ASSERT in here leaves only the lambda, and the
    // steps after it still run.
    auto expect = [&](const char* step) {
        ASSERT_EQ(list.size(), model.size()) << step;
        for (size_t i = 0; i < model.size(); ++i) {
            if (model[i] < 0) {
                // A place added by resize holds null, not a default element.
                EXPECT_EQ(list[i], nullptr) << step << " at " << i;
            } else {
                ASSERT_NE(list[i], nullptr) << step << " at " << i;
                EXPECT_EQ(list[i]->highBound, model[i]) << step << " at " << i;
            }
        }
    };
    (void)list[4];  // one element made, the others still kept
    // Follows directly on the making of a single element, so this erase has to move made and still
    // encoded elements together.
    list.erase(list.begin() + 1);
    model.erase(model.begin() + 1);
    expect("erase one");
    auto added = std::make_unique<net::Msg1113>();
    added->highBound = 77;
    list.push_back(std::move(added));
    model.push_back(77);
    expect("push_back");
    // The size goes from six to eight, which adds two empty places after the 77.
    list.resize(8);
    model.resize(8, -1);
    expect("resize up");
    list.pop_back();
    model.pop_back();
    expect("pop_back");
    // The values were 0, 2, 3, 4, 5, 77 and one empty; without the first two, 3, 4, 5, 77 and the
    // empty one remain.
    list.erase(list.begin(), list.begin() + 2);
    model.erase(model.begin(), model.begin() + 2);
    expect("erase a range");
    // Room for more must change neither the size nor the elements.
    list.reserve(100);
    expect("reserve");
    size_t visited = 0;
    for (auto& element : list) visited += element ? 1 : 0;
    // Five places are left, one of them empty, so four are counted.
    EXPECT_EQ(visited, 4u);
    // Cuts off from the end, so 3 and 4 stay.
    list.resize(2);
    model.resize(2);
    expect("resize down");
    list.clear();
    EXPECT_TRUE(list.empty());
    // The cleared list must be usable again, not only empty.
    list.emplace_back(new net::Msg1113());
    EXPECT_EQ(list.size(), 1u);
}

// ---------------------------------------------------------------- deep records

TEST(DeepRecords, ANewItemEntryHoldsItsWholeTreeOfDistinctRecords) {
    // Taken for writing, each record is made as an object of its own.
    net::Msg1014 m;
    // The message is not const, so asking for each record here makes it. Through a const view they
    // would only read as empty.
    ASSERT_TRUE(m.details && m.field6);
    net::Msg1015& d = *m.details;
    ASSERT_TRUE(d.itemRecord && d.statLists && d.attributes && d.field9);
    ASSERT_TRUE(d.statLists->firstList && d.statLists->secondList);
    const std::vector<const void*> objects = {&m,
                                              m.field6.get(),
                                              m.details.get(),
                                              d.itemRecord.get(),
                                              d.statLists.get(),
                                              d.statLists->firstList.get(),
                                              d.statLists->secondList.get(),
                                              d.attributes.get(),
                                              d.field9.get()};
    // Compares each pair once, to show that no two records of the tree are the same object.
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t k = i + 1; k < objects.size(); ++k) EXPECT_NE(objects[i], objects[k]) << i << " " << k;
    // Making a record must not put anything into its lists.
    EXPECT_TRUE(d.field5.empty() && d.extraListA.empty() && d.extraListB.empty() && d.itemRecord->field5.empty());
    EXPECT_TRUE(d.statLists->nestedLists.empty() && d.attributes->entries.empty());
    EXPECT_TRUE(d.statLists->firstList->entries.empty() && d.statLists->secondList->entries.empty());
}

TEST(DeepRecords, AnEntryWithItsSubEntriesDecodesWholeAndASecondReadKeepsNothingOfTheFirst) {
    net::Msg0631 source;
    net::Msg1108& detail = *source.detail;
    // Above the largest int64, so a signed or 32-bit treatment would be seen.
    detail.serverTime = (uint64_t(1) << 63) + 7;
    detail.endTime = int64_t(1) << 40;
    detail.badgeCounts = {3, 0, 3};
    for (int t = 0; t < 2; ++t) {
        auto& task = detail.tasks.emplace_back(new net::Msg1109());
        task->title = "任务" + std::to_string(t);
        // One value above 32 bits, one zero that must keep its place and one negative.
        task->values = {int64_t(1) << 35, 0, -5};
        task->players.emplace_back(new net::Msg1125())->name = "甲";
        auto& reward = task->rewards.emplace_back(new net::Msg1014());
        // The task number goes into the values at several depths, so entries swapped between the
        // two tasks would be noticed.
        reward->itemId = 100301 + t;
        // Four levels below the item entry: detail, stat lists, a nested list, its entry.
        auto& nested = reward->details->statLists->nestedLists.emplace_back(new net::Msg1114());
        // Each arrow on the way down makes the record it passes through, so nothing has to be set
        // up before the innermost value is given.
        nested->entries.emplace_back(new net::Msg1113())->highBound = 40 + t;
    }
    const std::vector<uint8_t> bytes = net::MessageRegistry::Instance().Serialize(source);
    net::Msg0631 m;
    net::ReadInto(m, bytes.data(), bytes.size());
    EXPECT_EQ(m.detail->serverTime, (uint64_t(1) << 63) + 7);
    EXPECT_EQ(m.detail->endTime, int64_t(1) << 40);
    EXPECT_EQ(m.detail->badgeCounts, (std::vector<int32_t>{3, 0, 3}));
    ASSERT_EQ(m.detail->tasks.size(), 2u);
    for (int t = 0; t < 2; ++t) {
        // Bound as const, so going down the tree only reads what decoding has put there.
        const net::Msg1109& task = *m.detail->tasks[size_t(t)];
        EXPECT_EQ(task.title, "任务" + std::to_string(t));
        EXPECT_EQ(task.values, (std::vector<int64_t>{int64_t(1) << 35, 0, -5}));
        ASSERT_EQ(task.players.size(), 1u);
        EXPECT_EQ(task.players[0]->name, "甲");
        ASSERT_EQ(task.rewards.size(), 1u);
        const net::Msg1014& reward = *task.rewards[0];
        EXPECT_EQ(reward.itemId, 100301 + t);
        ASSERT_EQ(reward.details->statLists->nestedLists.size(), 1u);
        ASSERT_EQ(reward.details->statLists->nestedLists[0]->entries.size(), 1u);
        EXPECT_EQ(reward.details->statLists->nestedLists[0]->entries[0]->highBound, 40 + t);
    }
    // The two tasks have rewards of the same shape and must still own separate objects.
    EXPECT_NE(m.detail->tasks[0]->rewards[0].get(), m.detail->tasks[1]->rewards[0].get());

    // A second payload with one bare sub-entry: nothing of the first stays.
    net::Msg0631 second;
    // Only state is set, so the other fields of this task and of the detail are absent from the
    // second payload.
    second.detail->tasks.emplace_back(new net::Msg1109())->state = 2;
    const std::vector<uint8_t> again = net::MessageRegistry::Instance().Serialize(second);
    // Reads into the message that already holds the full tree, which is what makes leftovers
    // possible.
    net::ReadInto(m, again.data(), again.size());
    EXPECT_EQ(m.detail->serverTime, 0u);
    EXPECT_EQ(m.detail->endTime, 0);
    EXPECT_TRUE(m.detail->badgeCounts.empty());
    ASSERT_EQ(m.detail->tasks.size(), 1u);
    EXPECT_EQ(m.detail->tasks[0]->state, 2);
    // The new task takes the index of an old one that had values and rewards; none of these may
    // show through.
    EXPECT_TRUE(m.detail->tasks[0]->values.empty() && m.detail->tasks[0]->rewards.empty());
}

TEST(DeepRecords, RepeatedTextsKeepTheirEmptyElementsInOrder) {
    net::Msg1146 source;
    source.field8 = {"a", "", "c"};
    // A list with one empty text is not the same as an empty list, so the single element has to be
    // on the wire.
    source.field9 = {""};
    const std::vector<uint8_t> bytes = net::MessageRegistry::Instance().Serialize(source);
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg1146>(bytes);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->field8, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(m->field9, (std::vector<std::string>{""}));
}

// ---------------------------------------------------------------- lists beside lists

TEST(MessageLists, ListsOfOneElementClassTakeOnlyTheirOwnFieldsInPayloadOrder) {
    // Fields 3, 1, 5, 3 again, the single 4 and an empty element of 2.
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0856>(
        Bytes("1a 02 08 01 0a 02 08 02 2a 02 10 05 1a 02 08 03 20 09 12 00"));
    ASSERT_TRUE(m);
    // Gives -1 for a null element, so that it cannot be mistaken for a default one, whose first is
    // 0.
    auto firsts = [](const net::MessageList<net::Msg1029>& list) {
        std::vector<int32_t> v;
        for (const auto& e : list) v.push_back(e ? e->first : -1);
        return v;
    };
    EXPECT_EQ(firsts(m->field1), std::vector<int32_t>{2});
    EXPECT_EQ(firsts(m->field2), std::vector<int32_t>{0}) << "an empty element is a default one";
    // The two values of field 3 were apart in the payload, with fields 1 and 5 between them, and
    // still form one list in their order of arrival.
    EXPECT_EQ(firsts(m->goals), (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(m->counts.size(), 1u);
    // Tag 10 inside this element sets its second number, so first stays at its default.
    EXPECT_EQ(m->counts[0]->second, 5);
    EXPECT_EQ(m->countdown, 9);
}

TEST(MessageLists, ASingleSubMessageKeepsItsLastOccurrenceWhileTheListsKeepThemAll) {
    // Field 6 twice (entries 1 and 2), field 2 twice, field 5 once.
    auto m = net::MessageRegistry::Instance().Deserialize<net::Msg0870>(
        Bytes("32 02 08 01 12 02 08 05 32 02 08 02 12 02 08 06 2a 02 08 07"));
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->winner);
    // Field 6 came with 1 and then with 2, and the later one wins. The entry of field 2 between
    // them does not disturb this.
    EXPECT_EQ(m->winner->entryId, 2);
    ASSERT_EQ(m->firstStage.size(), 2u);
    EXPECT_EQ(m->firstStage[0]->entryId, 5);
    EXPECT_EQ(m->firstStage[1]->entryId, 6);
    ASSERT_EQ(m->finalists.size(), 1u);
    EXPECT_EQ(m->finalists[0]->entryId, 7);
    // These lists had no bytes in the payload and must not pick up entries from the others, which
    // look the same on the wire.
    EXPECT_TRUE(m->quarterFinal.empty());
    EXPECT_TRUE(m->semiFinal.empty());
}

TEST(MessageShape, NewRepliesEqualTheirEmptyPayloadAndOwnTheirSubMessages) {
    const std::vector<uint8_t> none;
    auto versus = net::MessageRegistry::Instance().Deserialize<net::Msg0876>(none);
    ASSERT_TRUE(versus);
    // Being const, this one can only be read, so the loop sees it as the constructor left it.
    const net::Msg0876 fresh;
    // Both messages pass through the same checks, which is what makes a new message and a decoded
    // empty payload equal here.
    for (const net::Msg0876* m : std::initializer_list<const net::Msg0876*>{versus.get(), &fresh}) {
        ASSERT_TRUE(m->firstGroup && m->secondGroup);
        EXPECT_EQ(m->firstGroup->groupId, 0);
        EXPECT_TRUE(m->firstMembers.empty() && m->secondMembers.empty());
    }
    // Asked of the message that is not const, so each member gives a record of its own.
    EXPECT_NE(versus->firstGroup.get(), versus->secondGroup.get()) << "each single field owns its own object";
    net::Msg0854 update;
    EXPECT_FALSE(update.owned);
    net::Msg0879 endpoint;
    EXPECT_EQ(endpoint.chatHost, "");
    EXPECT_EQ(endpoint.chatPort, 0);
    // A payload without field 1 reads it as 0 (no timed action).
    auto action = net::MessageRegistry::Instance().Deserialize<net::Msg0864>(Bytes("10 07"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->mode, 0);
    // Tag 10 is field 2, so the 7 lands in entityId while mode, field 1, keeps its default.
    EXPECT_EQ(action->entityId, 7);
}

TEST(MessageLists, ARepeatedSixtyFourBitFieldRoundTripsItsValues) {
    net::Msg0874 m;
    // Holds a negative value, one above 32 bits and the smallest int64, which would be damaged by
    // 32-bit handling.
    m.ids = {1, -1, int64_t(1) << 40, INT64_MIN};
    m.round = 3;
    auto back =
        net::MessageRegistry::Instance().Deserialize<net::Msg0874>(net::MessageRegistry::Instance().Serialize(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ids, (std::vector<int64_t>{1, -1, int64_t(1) << 40, INT64_MIN}));
    // A single field beside the list must still be found after its four elements.
    EXPECT_EQ(back->round, 3);
}
