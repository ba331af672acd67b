// The world's path nodes (Module13): a node's level and next cost asked
// for, a claimed node's upgrade paid from the bag, what is refused taking
// nothing, and the state's node values following the kept levels over a
// restart.
#include "WorldFixture.h"
#include "features/module13/Module13Names.h"
#include "features/module92/Module92Names.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0921.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0923.h"
#include "net/messages/Msg0924.h"

namespace {
namespace module13_test {

using namespace support;
namespace fn = features::names;

constexpr int32_t kRefused = -1001;
constexpr int32_t kNode1 = 420000021, kNode2 = 420000022, kNode3 = 420000023;
const int32_t kCostItem = std::stoi(fn::kModule13NodeCostItem);

class WorldModule13 : public WorldFixture {
protected:
    struct Node {
        int32_t code = 99, level = -1, cost = -1, maxed = -1;
        bool operator==(const Node&) const = default;
    };
    // The node reply to a request (924: asked for, 921: a claim).
    template <class M>
    static Node Ask(Player& p, int32_t rewardId) {
        M m;
        m.rewardId = rewardId;
        p.Send(m);
        Node n;
        auto reply = p.WaitFor(net::Msg0923::kMessageId);
        if (!reply) return n;
        n.code = reply->code;
        if (n.code != 0) return n;
        auto node = net::MessageRegistry::Instance().Deserialize<net::Msg0923>(reply->payload);
        if (node) n = {0, node->nodeLevel, node->costCount, node->nodeMaxed};
        return n;
    }
    static std::vector<int32_t> NodeValues(Player& p) {
        p.SendRaw(fn::kModule13InfoCommand, {});
        auto state = p.Next<net::Msg0922>();
        return state ? std::vector<int32_t>(state->nodeValues.begin(), state->nodeValues.end())
                     : std::vector<int32_t>{};
    }
    // The amount that left the bag in the frames come so far (they come
    // before the reply that was waited for).
    static int32_t Taken(Player& p) {
        int32_t taken = 0;
        while (p.Kept(net::Msg0039::kMessageId)) {
            auto f = p.WaitFor(net::Msg0039::kMessageId);
            auto removed = net::MessageRegistry::Instance().Deserialize<net::Msg0039>(f->payload);
            if (removed && removed->container == 2)
                for (const auto& e : removed->entries) taken += e->amount;
        }
        return taken;
    }
};

// The bag holds five of the cost item; the nodes start at levels 2, 6 (the
// last), 1 and 1, and each upgrade from level n costs the n-th of 2, 3, 4,
// 5, 6. Nodes 1 and 2 are claimed before: their claim is the upgrade.
TEST_F(WorldModule13, UpgradesArePaidRefusalsTakeNothingAndARestartKeepsTheLevels) {
    const auto start = StartFile(folder_, [](nlohmann::json& s) { s["bag"].push_back({45, kCostItem, 5}); });
    {
        WorldServer server(folder_, WORLD_DIR, start);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "pathwalker", "行者", 1));
        ASSERT_EQ(HoldingsOf(p).Count(kCostItem), 5);
        EXPECT_EQ(NodeValues(p), (std::vector<int32_t>{2, fn::kModule13NodeDoneValue, 1, 1}));

        struct Step {
            const char* what;
            bool upgrade;  // a claim (921); else the node asked for (924)
            int32_t rewardId;
            Node node;
            int32_t taken;
        };
        const std::vector<Step> steps = {
            {"asked for", false, kNode1, {0, 2, 3, 0}, 0},
            {"upgraded", true, kNode1, {0, 3, 4, 0}, 3},
            {"short of items", true, kNode1, {fn::kModule92CodeShortOfItems}, 0},
            {"at its last level", true, kNode2, {kRefused}, 0},
            {"the last level asked for", false, kNode2, {0, 6, 0, 1}, 0},
            {"no such node", false, kNode1 + 4, {kRefused}, 0},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            const Node got = s.upgrade ? Ask<net::Msg0921>(p, s.rewardId) : Ask<net::Msg0924>(p, s.rewardId);
            EXPECT_EQ(got.code, s.node.code);
            if (s.node.code == 0) EXPECT_EQ(got, s.node);
            EXPECT_EQ(Taken(p), s.taken);
        }

        // Node 3's claim is the script's (the state, no node reply): no
        // upgrade, nothing taken.
        p.Forget();
        net::Msg0921 claim;
        claim.rewardId = kNode3;
        p.Send(claim);
        ASSERT_TRUE(p.Next<net::Msg0922>());
        EXPECT_FALSE(p.Kept(net::Msg0923::kMessageId));
        EXPECT_EQ(Taken(p), 0);
        EXPECT_EQ(Ask<net::Msg0924>(p, kNode3), (Node{0, 1, 2, 0}));
        EXPECT_EQ(NodeValues(p), (std::vector<int32_t>{3, fn::kModule13NodeDoneValue, 1, 1}));
    }
    WorldServer server(folder_, WORLD_DIR, start);
    Player p(server.port());
    ASSERT_TRUE(Return(p, "pathwalker"));
    EXPECT_EQ(HoldingsOf(p).Count(kCostItem), 2);
    EXPECT_EQ(NodeValues(p), (std::vector<int32_t>{3, fn::kModule13NodeDoneValue, 1, 1}));
    EXPECT_EQ(Ask<net::Msg0924>(p, kNode1), (Node{0, 3, 4, 0}));
}

}  // namespace module13_test
}  // namespace
