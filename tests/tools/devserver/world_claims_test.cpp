// A module script's claim in the world: the rewards (items into the bag, a
// wallet amount into the wallet) are given once a key, a second claim is
// refused with nothing given, a bag that cannot take them refuses the claim
// and loses nothing, and a restart keeps what was claimed; the state reply
// reads the record.
#include <fstream>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0535.h"
#include "net/messages/Msg0536.h"
#include "net/messages/Msg0537.h"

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
    "on message 535\n"
    "  claim 536 test.@rowId [{\"item\":200003,\"amount\":2},{\"wallet\":2,\"amount\":50}]\n"
    "  reply Msg0536 0 rowId=@rowId\n"
    "on message 11401451\n"
    "  reply Msg0537 0 rows=[{\"rowId\":40,\"buttonState\":$claimed(test.40|2|1)}]\n";

class WorldClaims : public WorldFixture {
protected:
    // The script and the start (`full`: a bag with no free slot) in the folder.
    std::vector<std::string> Prepare(bool full) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ + "/claims.script") << kClaimScript;
        std::ifstream in(std::string(WORLD_DIR) + "/../../../data/dev/native/world.json");
        Json start = Json::parse(in);
        if (full) start["bagSlots"] = start["bag"].size();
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
        bool full;     // the bag has no free slot
        bool restart;  // the server restarts after the first claim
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
        const auto extra = Prepare(c.full);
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

}  // namespace
