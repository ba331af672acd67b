// A module script's claim in the world: the rewards (items into the bag, a
// wallet amount into the wallet) are given once a key, a second claim is
// refused with nothing given, a bag that cannot take them refuses the claim
// and loses nothing, and a restart keeps what was claimed; the state reply
// reads the record.
#include <fstream>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module26/Module26Names.h"
#include "features/module86/Module86Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0217.h"
#include "net/messages/Msg0435.h"
#include "net/messages/Msg0526.h"
#include "net/messages/Msg0535.h"
#include "net/messages/Msg0536.h"
#include "net/messages/Msg0537.h"
#include "net/messages/Msg0540.h"
#include "net/messages/Msg0921.h"

namespace {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kClaimedStone = 200003;
constexpr int32_t kClaimRowState = 11401451;
// The error table's "错误的请求": a key claimed before.
constexpr int32_t kClaimRefused = -1001;

// A row's claim (Msg0535 rowId) gives two stones and 50 of the third wallet
// amount once a row; the rows' state shows row 40 claimed (2) or to claim (1).
constexpr const char* kClaimScript =
    "on message 535 rowId=40\n"
    "  claim 536 test.40 [{\"item\":200003,\"amount\":2},{\"wallet\":2,\"amount\":50}]\n"
    "  reply Msg0536 0 rowId=40\n"
    "on message 535 rowId=41\n"
    "  claim 536 test.41 [{\"item\":200003,\"amount\":2},{\"wallet\":2,\"amount\":50}]\n"
    "  reply Msg0536 0 rowId=41\n"
    "on message 11401451\n"
    "  reply Msg0537 0 rows=[{\"rowId\":40,\"buttonState\":$claimed(test.40|2|1)}]\n";

class WorldClaims : public WorldFixture {
protected:
    // The script and the start in the folder: `free` slots of the bag free
    // beside what it holds (-1: the start's own bag).
    std::vector<std::string> Prepare(int free) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ + "/claims.script") << kClaimScript;
        std::ifstream in(std::string(WORLD_DIR) + "/../../../data/dev/native/world.json");
        Json start = Json::parse(in);
        if (free >= 0) start["bagSlots"] = start["bag"].size() + size_t(free);
        std::ofstream(folder_ + "/start.json") << start.dump();
        return {"--world-start", folder_ + "/start.json"};
    }
    // The claim's answer under Msg0536's id: its code (99: none came).
    static int32_t Claim(Player& p, int32_t row) {
        net::Msg0535 claim;
        claim.rowId = row;
        p.Send(claim);
        auto f = p.WaitFor(net::Msg0536::kMessageId);
        return f ? f->code : 99;
    }
    static int32_t RowState(Player& p) {
        p.SendRaw(kClaimRowState, {});
        auto rows = p.Next<net::Msg0537>();
        return rows && !rows->rows.empty() ? rows->rows[0]->buttonState : -1;
    }
};

TEST_F(WorldClaims, AClaimGivesOnceAndTheRecordHoldsOverARestart) {
    struct Case {
        const char* name;
        bool full;              // the bag has no free slot
        bool restart;           // the server restarts after the first claim
        int32_t first, second;  // the two claims' codes
        int32_t state;          // the row's state afterwards
        int32_t stones, money;  // what the role gained in all
    };
    const Case cases[] = {
        {"given once", false, false, 0, kClaimRefused, 2, 4, 100},
        {"kept over a restart", false, true, 0, kClaimRefused, 2, 4, 100},
        {"a full bag refuses", true, false, fn::kCodeBagFull, fn::kCodeBagFull, 1, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string account = "claims" + std::to_string(++n);
        std::filesystem::remove_all(folder_);
        const auto extra = Prepare(c.full ? 0 : -1);
        const std::string script = folder_ + "/claims.script";
        auto server = std::make_unique<WorldServer>(folder_, script, extra);
        auto p = std::make_unique<Player>(server->port());
        ASSERT_TRUE(Enter(*p, account, "领奖者" + std::to_string(n), 1));
        const Holdings before = HoldingsOf(*p);
        ASSERT_TRUE(before.bag);
        EXPECT_EQ(RowState(*p), 1);
        p->Forget();
        EXPECT_EQ(Claim(*p, 40), c.first);
        EXPECT_EQ(p->Kept(net::Msg0040::kMessageId), c.first == 0) << "the bag's gain comes with the claim alone";
        if (c.restart) {
            p.reset();
            server.reset();
            server = std::make_unique<WorldServer>(folder_, script, extra);
            p = std::make_unique<Player>(server->port());
            ASSERT_TRUE(Return(*p, account));
        }
        p->Forget();
        EXPECT_EQ(Claim(*p, 40), c.second);
        EXPECT_FALSE(p->Kept(net::Msg0040::kMessageId)) << "a refused claim gives nothing";
        EXPECT_EQ(RowState(*p), c.state);
        // Another row is another key: claimed in its own right.
        if (!c.full) EXPECT_EQ(Claim(*p, 41), 0);
        p.reset();
        server.reset();
        WorldServer last(folder_, script, extra);
        Player q(last.port());
        ASSERT_TRUE(Return(q, account));
        const Holdings after = HoldingsOf(q);
        EXPECT_EQ(after.Count(kClaimedStone) - before.Count(kClaimedStone), c.stones);
        EXPECT_EQ(after.wallet[2] - before.wallet[2], c.money);
    }
}

// Each module's claim in the development world: the first gives what the
// window showed (the bag's gain where the reward holds items) and is
// answered as claimed; the second is refused under the same id and gives
// nothing.
TEST_F(WorldClaims, EachModulesClaimInTheWorldGivesOnceAndRefusesTheSecond) {
    auto bytes = [](auto&& m) { return net::MessageRegistry::Instance().Serialize(m); };
    net::Msg0535 row;
    row.rowId = 40;
    net::Msg0921 node;
    node.rewardId = 420000023;
    net::Msg0540 task;
    task.entryId = 13;
    net::Msg0526 day;
    day.slotIndex = 2;
    net::Msg0435 sevenDay;
    sevenDay.entryNumber = 3;
    net::Msg0217 achievement;
    achievement.groupId = 101;
    achievement.entryId = 101002;
    struct Case {
        const char* name;
        int32_t request;
        std::vector<uint8_t> payload;
        int32_t answer;  // the claimed answer's id, and the refusal's
        bool items;      // the reward holds items for the bag
    };
    const Case cases[] = {
        {"level rewards", net::Msg0535::kMessageId, bytes(row), 536, true},
        {"announcement", fn::kModule26ClaimRequest, {}, fn::kModule26ClaimReplyId, true},
        {"reward ladder", fn::kModule86ClaimCommand, {}, fn::kModule86ClaimReplyId, true},
        {"path node", net::Msg0921::kMessageId, bytes(node), 922, false},
        {"daily task", net::Msg0540::kMessageId, bytes(task), 539, true},
        {"sign-in day", net::Msg0526::kMessageId, bytes(day), 525, true},
        {"seven days", net::Msg0435::kMessageId, bytes(sevenDay), 436, true},
        {"achievement", net::Msg0217::kMessageId, bytes(achievement), 218, false},
    };
    // Room in the bag for every module's items.
    WorldServer server(folder_, WORLD_DIR, Prepare(40));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "modules", "领奖达人", 1));
    ASSERT_TRUE(HoldingsOf(p).bag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.Forget();
        p.SendRaw(c.request, c.payload);
        auto first = p.WaitFor(c.answer);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->code, 0);
        EXPECT_EQ(p.Kept(net::Msg0040::kMessageId), c.items);
        p.Forget();
        p.SendRaw(c.request, c.payload);
        auto second = p.WaitFor(c.answer);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->code, kClaimRefused);
        EXPECT_FALSE(p.Kept(net::Msg0040::kMessageId));
    }
}

}  // namespace
