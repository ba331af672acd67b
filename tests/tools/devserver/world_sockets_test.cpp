// The world's gem sockets (Module58): a bag's gem goes into a worn piece's
// open socket, comes out again or is exchanged, the bag paying and taking
// the gems; a socket not open, a gem not held or not set are refused with
// nothing moved; the gems stay with the piece over a restart and into the
// bag.
#include <fstream>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module78/Module78Names.h"
#include "features/module92/Module92Names.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0117.h"
#include "net/messages/Msg0670.h"
#include "net/messages/Msg0671.h"

namespace {
namespace sockets_test {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kRefused = -1001;
constexpr int32_t kRuby = 260100101, kSapphire = 260100102, kAmethyst = 260100201;
// The start's worn sword on part 1 (1400101: upgrade level 7, quality 4,
// level 40): module62.json's socketing opens its first five sockets and
// none of the special ones.
constexpr int32_t kSword = 1400101, kOpenSockets = 5;
constexpr int32_t kPutIn = 1, kTakeOut = 2, kReplace = 3;

using Gems = std::vector<int32_t>;

class WorldSockets : public WorldFixture {
protected:
    std::vector<std::string> StartWith(const Json& bag) {
        return StartFile(folder_, [&](Json& start) { start["bag"] = bag; });
    }
    // The reply's code of a change of the worn sword's gems.
    static int32_t Change(Player& p, int32_t op, int32_t in, int32_t out, int32_t special = 0) {
        net::Msg0670 m;
        m.itemId = kSword;
        m.itemClass = 1;
        m.itemKey = 1;
        m.operation = op;
        m.inGemId = in;
        m.outGemId = out;
        m.specialSocket = special;
        p.Send(m);
        auto reply = p.WaitFor(net::Msg0671::kMessageId);
        return reply ? reply->code : 99;
    }
    template <class List>
    static Gems GemsAt(const List& list, int32_t slot, int32_t itemId) {
        Gems out;
        for (const auto& e : list.entries)
            if (e->index == slot && e->itemId == itemId)
                for (const auto& g : e->details->extraListA) out.push_back(g->first);
        return out;
    }
    // The worn sword's gems and the bag's count of each gem, as the map's
    // entry lists them.
    struct Seen {
        Gems gems;
        std::map<int32_t, int32_t> bag;
    };
    static Seen Look(Player& p) {
        p.Forget();
        p.SendRaw(kSceneReady, {});
        Seen s;
        auto bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
        auto worn = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 1; });
        if (!bag || !worn) return s;
        s.gems = GemsAt(*worn, 1, kSword);
        for (const auto& e : bag->entries) s.bag[e->itemId] += e->amount;
        return s;
    }
};

TEST_F(WorldSockets, GemsGoIntoOpenSocketsComeOutAndStayWithThePiece) {
    const Json bag = {{0, kRuby, 10}, {1, kSapphire, 1}};
    const auto start = StartWith(bag);
    const Gems five(kOpenSockets, kRuby);
    struct Step {
        const char* what;
        int32_t op, in, out, special, code;
        Gems gems;
        int32_t rubies, sapphires;
    };
    const std::vector<Step> steps = {
        {"a ruby in", kPutIn, kRuby, 0, 0, 0, {kRuby}, 9, 1},
        {"a second", kPutIn, kRuby, 0, 0, 0, {kRuby, kRuby}, 8, 1},
        {"a third", kPutIn, kRuby, 0, 0, 0, {kRuby, kRuby, kRuby}, 7, 1},
        {"a fourth", kPutIn, kRuby, 0, 0, 0, {kRuby, kRuby, kRuby, kRuby}, 6, 1},
        {"the fifth fills the open sockets", kPutIn, kRuby, 0, 0, 0, five, 5, 1},
        {"no socket free", kPutIn, kRuby, 0, 0, kRefused, five, 5, 1},
        {"no special socket open", kPutIn, kRuby, 0, 1, kRefused, five, 5, 1},
        {"a gem not held", kPutIn, kAmethyst, 0, 0, fn::kModule92CodeShortOfItems, five, 5, 1},
        {"the sapphire for a ruby", kReplace, kSapphire, kRuby, 0, 0, {kSapphire, kRuby, kRuby, kRuby, kRuby}, 6, 0},
        {"no sapphire left",
         kReplace,
         kSapphire,
         kRuby,
         0,
         fn::kModule92CodeShortOfItems,
         {kSapphire, kRuby, kRuby, kRuby, kRuby},
         6,
         0},
        {"a ruby out", kTakeOut, 0, kRuby, 0, 0, {kSapphire, kRuby, kRuby, kRuby}, 7, 0},
        {"a gem not set", kTakeOut, 0, kAmethyst, 0, kRefused, {kSapphire, kRuby, kRuby, kRuby}, 7, 0},
    };
    {
        WorldServer server(folder_, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "jeweller", "镶嵌师", 1));
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            EXPECT_EQ(Change(p, s.op, s.in, s.out, s.special), s.code);
            if (s.code == 0) {
                auto again = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 1; });
                ASSERT_TRUE(again);
                EXPECT_EQ(GemsAt(*again, 1, kSword), s.gems);
            }
            Seen seen = Look(p);
            EXPECT_EQ(seen.gems, s.gems);
            EXPECT_EQ(seen.bag[kRuby], s.rubies);
            EXPECT_EQ(seen.bag[kSapphire], s.sapphires);
        }
    }
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "jeweller"));
    const Gems kept = {kSapphire, kRuby, kRuby, kRuby};
    EXPECT_EQ(Look(p).gems, kept) << "a restart keeps them";
    // Taken off, the sword carries its gems into the bag.
    p.Forget();
    net::Msg0117 off;
    off.type = 1;
    off.id = 1;
    off.value = kSword;
    p.Send(off);
    auto into = p.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
    ASSERT_TRUE(into);
    const int32_t slot = SlotOf(*into, kSword);
    EXPECT_EQ(GemsAt(*into, slot, kSword), kept);
    p.Forget();
    p.SendRaw(kSceneReady, {});
    auto bagList = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(bagList);
    EXPECT_EQ(GemsAt(*bagList, slot, kSword), kept);
}

}  // namespace sockets_test
}  // namespace
