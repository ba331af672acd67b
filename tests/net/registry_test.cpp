// The message registry: look-ups of all 1158 classes, creation, hand-back,
// encoding and decoding by name and by class.
#include "net/Registry.h"

#include <cstdio>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg1010.h"
#include "net/messages/Msg1157.h"

using net::test::Bytes;
using net::test::Hex;

namespace {

std::string NameOf(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Msg%04d", number);
    return name;
}

TEST(MessageRegistry, EveryClassIsFoundAtItsOwnIndex) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    ASSERT_EQ(r.Count(), 1158u);
    int top = 0, nested = 0;
    for (int n = 0; n < 1158; ++n) {
        std::string name = NameOf(n);
        int32_t i = r.IndexOf(name);
        ASSERT_GE(i, 0) << name;
        const net::MessageType& t = r.TypeAt(static_cast<size_t>(i));
        EXPECT_EQ(t.name, name);
        EXPECT_EQ(t.classNumber, n);
        std::unique_ptr<net::MessageBase> m = r.Create(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(&m->Type(), &t) << name;
        EXPECT_EQ(m->FieldCount(), t.fieldCount) << name;
        EXPECT_GE(t.fieldCount, 1u) << name;
        if (t.messageId >= 0) {
            ++top;
            EXPECT_EQ(t.messageId, n) << "a top-level message id is its class number";
            EXPECT_EQ(r.FindById(n), &t);
            EXPECT_EQ(t.append, nullptr);
        } else {
            ++nested;
            EXPECT_EQ(r.FindById(n), nullptr) << "nested classes have no message id";
            EXPECT_NE(t.append, nullptr);
        }
        // Every message field's element class is registered under its slot's type name.
        for (uint64_t k = 0; k < m->FieldCount(); ++k) {
            const net::FieldSlot& s = m->Slot(k);
            EXPECT_GE(s.ValueType(), 1u);
            EXPECT_LE(s.ValueType(), 10u);
            if (s.ValueType() == net::kMessage) {
                ASSERT_NE(s.GetTypeName(), nullptr) << name << " field " << k + 1;
                EXPECT_EQ(r.Find(s.GetTypeName()), s.GetType()) << name << " field " << k + 1;
                EXPECT_LT(s.GetType()->messageId, 0) << "sub-messages are nested classes";
            } else {
                EXPECT_EQ(s.GetTypeName(), nullptr);
            }
        }
    }
    EXPECT_EQ(top, 1010);
    EXPECT_EQ(nested, 148);
}

TEST(MessageRegistry, NamesNotRegisteredAreNotFound) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    for (const char* name :
         {"", "Msg", "Msg00031", "Msg003", "msg0003", "Msg1158", "Msg0003 ", "Msg0003\n", "MsgABCD"}) {
        EXPECT_EQ(r.IndexOf(name), -1) << name;
        EXPECT_EQ(r.Create(name), nullptr) << name;
        EXPECT_EQ(r.Release(name, nullptr), -1) << name;
        EXPECT_EQ(r.Deserialize(Bytes("08 01"), name), nullptr) << name;
    }
    EXPECT_EQ(r.FindById(-1), nullptr);
    EXPECT_EQ(r.FindById(1158), nullptr);
    EXPECT_EQ(r.FindById(10999999), nullptr) << "command ids are never message ids";
}

TEST(MessageRegistry, ReleaseChecksTheClass) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    net::Msg0003 m;
    m.serverListState = 9;
    EXPECT_EQ(r.Release("Msg0003", &m), 0);
    EXPECT_EQ(m.serverListState, 9);
    EXPECT_EQ(r.Release("Msg1010", &m), -1) << "a message of another class";
    EXPECT_EQ(r.Release("Msg1010", nullptr), 0);
    EXPECT_EQ(net::Msg1157::Release(nullptr), 0);
    // Through the base: under the message's own registered name.
    net::MessageBase& base = m;
    EXPECT_EQ(base.Release(), 0);
    EXPECT_EQ(m.serverListState, 9);
}

TEST(BufferPool, EachRentIsANewZeroedBufferOfTheLengthAsked) {
    net::BufferPool& pool = net::MessageRegistry::Instance().Pool();
    size_t length = 2048;
    uint8_t* first = pool.Rent(length);
    std::memset(first, 0xAB, length);
    pool.Return(first, length);
    // A returned buffer is not handed out again, dirty or larger.
    length = 100;
    uint8_t* second = pool.Rent(length);
    EXPECT_EQ(length, 100u);
    for (size_t i = 0; i < length; ++i) ASSERT_EQ(second[i], 0) << i;
    pool.Return(second, length);
}

TEST(MessageRegistry, InstanceIsOne) {
    EXPECT_EQ(&net::MessageRegistry::Instance(), &net::MessageRegistry::Instance());
}

TEST(MessageRegistry, EncodeAndDecodeByNameAndByClass) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    net::Msg0003 m;
    EXPECT_TRUE(r.Serialize(m).empty()) << "all defaults encode to nothing";
    std::vector<uint8_t> out = {0xAA};
    EXPECT_EQ(r.SerializeAppend(m, out), 0u);
    EXPECT_EQ(out.size(), 1u);

    m.serverListState = -5;
    m.servers.push_back(std::make_unique<net::Msg1010>());
    m.servers[0]->address = "host";
    m.waitSeconds = 61;
    auto bytes = r.Serialize(m);
    EXPECT_EQ(r.SerializeAppend(m, out), bytes.size());
    EXPECT_EQ(Hex(out), "aa " + Hex(bytes));

    auto byName = r.Deserialize(bytes, "Msg0003");
    auto byClass = r.Deserialize<net::Msg0003>(bytes);
    ASSERT_NE(byName, nullptr);
    auto* named = dynamic_cast<net::Msg0003*>(byName.get());
    ASSERT_NE(named, nullptr);
    for (const net::Msg0003* d : {named, byClass.get()}) {
        EXPECT_EQ(d->serverListState, -5);
        ASSERT_EQ(d->servers.size(), 1u);
        EXPECT_EQ(d->servers[0]->address, "host");
        EXPECT_EQ(d->waitSeconds, 61);
    }
    EXPECT_EQ(Hex(r.Serialize(*byName)), Hex(r.Serialize(*byClass)));

    auto empty = r.Deserialize<net::Msg0003>(nullptr, 0);
    EXPECT_EQ(empty->serverListState, 0);
    EXPECT_TRUE(empty->servers.empty());
}

TEST(MessageRegistry, LargePayloadsGrowTheBuffer) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    net::Msg0003 m;
    for (int i = 0; i < 3000; ++i) {
        m.servers.push_back(std::make_unique<net::Msg1010>());
        m.servers.back()->serverId = i;
        m.servers.back()->address = std::string(static_cast<size_t>(i % 300), 'a');
    }
    auto bytes = r.Serialize(m);
    auto back = r.Deserialize<net::Msg0003>(bytes);
    ASSERT_EQ(back->servers.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(back->servers[static_cast<size_t>(i)]->serverId, i);
        ASSERT_EQ(back->servers[static_cast<size_t>(i)]->address.size(), static_cast<size_t>(i % 300));
    }
    EXPECT_EQ(r.Serialize(*back), bytes);
}

// Serialize encodes on the thread's kept buffer, which is not zeroed: what
// an earlier, longer message left there never shows in a later encoding,
// and a writer that finds the buffer taken encodes on a rented one.
TEST(MessageRegistry, EncodingsOnTheKeptBufferCarryNothingOver) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    auto fresh = [](net::MessageBase& m) {
        std::vector<uint8_t> out;
        net::WireWriter w;
        w.Init(&out);
        m.Write(w);
        w.Flush();
        return out;
    };
    net::Msg0003 big;
    for (int i = 0; i < 40; ++i) {
        big.servers.push_back(std::make_unique<net::Msg1010>());
        big.servers.back()->address = std::string(200, static_cast<char>('a' + i % 26));
    }
    net::Msg0003 small;
    small.waitSeconds = 3;
    small.servers.push_back(std::make_unique<net::Msg1010>());
    small.servers[0]->serverId = 7;
    net::Msg0003 none;
    for (net::Msg0003* m : {&big, &small, &none, &big, &small}) {
        std::vector<uint8_t> out = {0xEE};
        r.SerializeAppend(*m, out);
        std::vector<uint8_t> expected = {0xEE};
        const auto bytes = fresh(*m);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        EXPECT_EQ(Hex(out), Hex(expected));
    }
    net::WireWriter holder;
    std::vector<uint8_t> held;
    holder.InitKept(&held);
    holder.WriteInt32Field(1, 5);
    EXPECT_EQ(Hex(r.Serialize(small)), Hex(fresh(small))) << "the kept buffer is held";
    holder.Flush();
    EXPECT_EQ(Hex(held), "08 05");
}

}  // namespace

// A decoded list keeps its elements encoded until they are asked for; every
// way of reading or changing it must give what a list of made elements gives.
TEST(MessageRegistry, AListKeptEncodedActsAsAListOfMadeElements) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    net::Msg0003 m;
    for (int i = 0; i < 5; ++i) {
        m.servers.push_back(std::make_unique<net::Msg1010>());
        m.servers.back()->serverId = i;
        m.servers.back()->address = i == 2 ? "" : "host" + std::to_string(i);
    }
    const std::vector<uint8_t> bytes = r.Serialize(m);

    struct Case {
        const char* what;
        void (*touch)(net::Msg0003&);
        int firstId;     // serverId of element 0 afterwards
        size_t count;    // elements afterwards
        bool sameBytes;  // encodes to the original bytes
    };
    const Case cases[] = {
        {"untouched", [](net::Msg0003&) {}, 0, 5, true},
        {"const iteration",
         [](net::Msg0003& d) {
             const net::Msg0003& v = d;
             int expect = 0;
             for (const auto& e : v.servers) EXPECT_EQ(e->serverId, expect++);
         },
         0, 5, true},
        {"indexed and changed", [](net::Msg0003& d) { d.servers[0]->serverId = 9; }, 9, 5, false},
        {"index then append",
         [](net::Msg0003& d) {
             d.servers[3]->port = 7;
             d.servers.push_back(std::make_unique<net::Msg1010>());
             EXPECT_EQ(d.servers[3]->port, 7);
         },
         0, 6, false},
        {"non-const iteration changes",
         [](net::Msg0003& d) {
             for (auto& e : d.servers) e->serverId += 1;
         },
         1, 5, false},
        {"erased", [](net::Msg0003& d) { d.servers.erase(d.servers.begin()); }, 1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = r.Deserialize<net::Msg0003>(bytes);
        c.touch(*d);
        ASSERT_EQ(d->servers.size(), c.count);
        EXPECT_EQ(d->servers[0]->serverId, c.firstId);
        EXPECT_EQ(d->servers[1]->address, c.firstId == 1 && c.count == 4 ? "" : "host1");
        EXPECT_EQ(r.Serialize(*d) == bytes, c.sameBytes);
        // What it encodes to decodes to the same again, made or not.
        auto again = r.Deserialize<net::Msg0003>(r.Serialize(*d));
        EXPECT_EQ(Hex(r.Serialize(*again)), Hex(r.Serialize(*d)));
    }
}
