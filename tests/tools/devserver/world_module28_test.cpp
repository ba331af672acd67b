// The world's second collection of Module28: an upgrade is paid from the
// bag's upgrade items and the coins (the bound ones first), the switch on
// covers a shortfall with the premium, a shortfall refuses it with nothing
// taken; a ring is chosen only once the level reached its tier; a restart
// keeps the level, the progress and the ring.
#include <tuple>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module28/Module28Names.h"
#include "features/module92/Module92Names.h"
#include "net/messages/Msg0955.h"
#include "net/messages/Msg0956.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0980.h"

namespace module28_test {
namespace {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kItem = fn::kModule28UpgradeItemId;
// The error table's "错误的请求".
constexpr int32_t kRefused = -1001;

struct State {
    int32_t level = -1;
    int64_t progress = -1;
    int32_t chosenId = -1;
    bool operator==(const State&) const = default;
};

class WorldModule28 : public WorldFixture {
protected:
    // Three upgrade items (one a slot: they do not stack); 20 of the premium, 1000 coins and 3000 bound ones.
    std::vector<std::string> Start() {
        return StartFile(folder_, [&](Json& start) {
            start["bag"] = Json{{0, kItem, 1}, {1, kItem, 1}, {2, kItem, 1}};
            start["wallet"][0] = 20;
            start["wallet"][2] = 1000;
            start["wallet"][3] = 3000;
        });
    }
    static State StateOf(const net::Msg0959& m) {
        EXPECT_EQ(m.progressMax, fn::kModule28ProgressMax);
        return {m.level, m.progress, m.chosenId};
    }
    static State Ask(Player& p) {
        p.Forget();
        p.SendRaw(fn::kModule28RequestSecondCommand, {});
        auto m = p.Next<net::Msg0959>();
        return m ? StateOf(*m) : State{};
    }
    // The premium, the coins and the bound coins, and the upgrade items, as
    // the map's entry brings them again.
    static std::tuple<int64_t, int64_t, int64_t, int32_t> Held(Player& p) {
        p.Forget();
        p.SendRaw(kSceneReady, {});
        const Holdings h = HoldingsOf(p);
        return {h.wallet[0], h.wallet[2], h.wallet[3], h.Count(kItem)};
    }
};

TEST_F(WorldModule28, UpgradesArePaidShortfallsAndLockedRingsRefusedAndARestartKeepsAll) {
    const std::vector<std::string> start = Start();
    struct Step {
        const char* what;
        bool upgrade;  // an upgrade (955) with the switch `on`, else a ring chosen (956)
        bool on;
        int32_t ring;
        int32_t code;
        State state;
        std::tuple<int64_t, int64_t, int64_t, int32_t> held;  // premium, coins, bound coins, items
    };
    const State first{fn::kModule28StartLevel, fn::kModule28StartProgress, fn::kModule28StartChosenId};
    ASSERT_EQ(first, (State{19, 600, 1001})) << "the steps count from level 19, 600 of the way";
    // Level 19 costs 2 items and 4000 coins, level 20 3 and 6000; the item
    // is worth 10 of the premium, a started thousand coins one.
    const std::vector<Step> steps = {
        {"the third ring is locked below level 20", false, false, 1003, kRefused, first, {20, 1000, 3000, 3}},
        {"the second ring is open from level 10", false, false, 1002, 0, {19, 600, 1002}, {20, 1000, 3000, 3}},
        {"an upgrade paid: two items, the bound coins, then the coins",
         true,
         false,
         0,
         0,
         {19, 800, 1002},
         {20, 0, 0, 1}},
        {"one item short, the switch off: refused, nothing taken",
         true,
         false,
         0,
         fn::kModule92CodeShortOfItems,
         {19, 800, 1002},
         {20, 0, 0, 1}},
        {"the switch on: the item held, 10 for the other and 4 for the coins; a full bar is level 20",
         true,
         true,
         0,
         0,
         {20, 0, 1002},
         {6, 0, 0, 0}},
        {"short of the premium for the whole of level 20's cost: refused, nothing taken",
         true,
         true,
         0,
         fn::kModule92CodeShortOfKind3,
         {20, 0, 1002},
         {6, 0, 0, 0}},
        {"the third ring is open at level 20", false, false, 1003, 0, {20, 0, 1003}, {6, 0, 0, 0}},
        {"none in use", false, false, 0, 0, {20, 0, 0}, {6, 0, 0, 0}},
        {"the third ring again", false, false, 1003, 0, {20, 0, 1003}, {6, 0, 0, 0}},
    };
    {
        WorldServer server(folder_, {}, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-r", "光环", 1));
        EXPECT_EQ(Ask(p), first);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            if (s.upgrade) {
                net::Msg0955 m;
                m.switchOn = s.on;
                p.Send(m);
                auto reply = p.WaitFor(net::Msg0959::kMessageId);
                ASSERT_TRUE(reply);
                EXPECT_EQ(reply->code, s.code);
                if (s.code == 0) {
                    auto m959 = net::MessageRegistry::Instance().Deserialize<net::Msg0959>(reply->payload);
                    ASSERT_TRUE(m959);
                    EXPECT_EQ(StateOf(*m959), s.state);
                }
            } else {
                net::Msg0956 m;
                m.chosenId = s.ring;
                p.Send(m);
                auto reply = p.WaitFor(net::Msg0980::kMessageId);
                ASSERT_TRUE(reply);
                EXPECT_EQ(reply->code, s.code);
                if (s.code == 0) {
                    auto m980 = net::MessageRegistry::Instance().Deserialize<net::Msg0980>(reply->payload);
                    ASSERT_TRUE(m980);
                    EXPECT_EQ(m980->inUseId, s.ring);
                }
            }
            // A refusal sends no bag or wallet change.
            if (s.code != 0) EXPECT_FALSE(p.Kept(39) || p.Kept(net::Msg0041::kMessageId));
            EXPECT_EQ(Ask(p), s.state);
            EXPECT_EQ(Held(p), s.held);
        }
    }
    // A restart finds the collection and the wallet as the last step left them.
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "account-r"));
    EXPECT_EQ(Ask(p), steps.back().state);
    EXPECT_EQ(Held(p), steps.back().held);
}

}  // namespace
}  // namespace module28_test
