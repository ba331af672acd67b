// The world's dice board: a draw spends a free draw and moves the token by
// the seeded dice (or the picked number), the landing does what its cell's
// kind says, passing the last cell gives the lap's reward and the next
// board until the laps reach the limit; no draw left is refused and the
// skip buys the refill; the claim puts the rewards in the bag; a restart
// keeps it all.
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module56/Module56Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0314.h"
#include "net/messages/Msg0315.h"
#include "net/messages/Msg0316.h"
#include "net/messages/Msg0317.h"
#include "net/messages/Msg0318.h"
#include "net/messages/Msg0532.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1062.h"

namespace {

using namespace support;
namespace fn = features::names;
using Json = nlohmann::json;

constexpr int32_t kStone = 200003, kPearl = 200004;
// The error table's "错误的请求".
constexpr int32_t kRefused = -1001;

// A board of plain cells with the cells given, its last cell the lap's
// reward (a pearl).
Json BoardWith(const std::map<int, Json>& cells) {
    Json board = Json::array();
    for (int i = 0; i < 32; ++i) board.push_back(i == 31 ? Json{1, 0, 0, kPearl, 1} : Json{1, 0, 0});
    for (const auto& [at, cell] : cells) board[size_t(at)] = cell;
    return board;
}

class WorldBoard : public WorldFixture {
protected:
    // The development start with this board's rules in place of its own.
    // `full`: the bag has no free slot.
    std::vector<std::string> StartWith(const Json& rules, bool full = false) {
        return StartFile(folder_, [&](Json& start) {
            start["board"] = rules;
            if (full) start["bagSlots"] = start["bag"].size();
        });
    }
    static Json Rules(const Json& boards, int freeDraws, int lapLimit = 3, int choices = 0) {
        return {{"freeDraws", freeDraws}, {"refillSeconds", 3600},  {"refillAmount", 5}, {"lapLimit", lapLimit},
                {"choices", choices},     {"costStepSeconds", 600}, {"costPerStep", 10}, {"boards", boards}};
    }
    static std::unique_ptr<net::Msg0318> State(Player& p, int32_t value = 1) {
        net::Msg0317 ask;
        ask.value = value;
        p.Send(ask);
        return p.Next<net::Msg0318>();
    }
    // The draw's result frame (its code, and the message when it is 0).
    struct Drawn {
        int32_t code = 99;
        std::unique_ptr<net::Msg0316> result;
    };
    static Drawn Draw(Player& p, int32_t choice) {
        net::Msg0315 draw;
        draw.choice = choice;
        p.Send(draw);
        Drawn d;
        if (auto f = p.WaitFor(net::Msg0316::kMessageId)) {
            d.code = f->code;
            if (f->code == 0) d.result = net::MessageRegistry::Instance().Deserialize<net::Msg0316>(f->payload);
        }
        return d;
    }
    static std::vector<std::pair<int32_t, int32_t>> Rewards(const net::Msg0318& s) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& e : s.items) out.emplace_back(e->itemId, e->amount);
        return out;
    }
};

// The thrown number walks the token that far from cell 0 and its landing
// does what the cell says, for whatever the seeded dice give a fresh role
// each time; the same seed gives the same numbers again.
TEST_F(WorldBoard, AThrowWalksByTheDiceAndTheLandingDoesWhatItsCellSays) {
    const Json board = BoardWith(
        {{2, {7, 0, 2}}, {3, {8, 0, 0, kStone, 2}}, {4, {6, 0, 1}}, {5, {4, 0, 3}}, {6, {9, 5, 3}}, {8, {5, 0, 3}}});
    struct Landing {
        int32_t cell, freeDraws;
        std::vector<std::pair<int32_t, int32_t>> rewards;
        int32_t kindAtLanding;  // the landing cell's kind after it
    };
    // By the number from cell 0, with five free draws.
    const std::map<int32_t, Landing> landings = {
        {1, {1, 4, {}, 1}},
        {2, {2, 6, {}, 3}},             // two draws more; used up
        {3, {3, 4, {{kStone, 2}}, 3}},  // the stone waits; used up
        {4, {4, 4, {}, 6}},             // a stop cell
        {5, {5, 4, {}, 4}},             // forward 3, back 3, ... until the turn's eight jumps are spent
        {6, {3, 4, {{kStone, 2}}, 3}},  // turns into back 3 (then used up), onto the stone
    };
    std::vector<int32_t> rolls;
    const auto extra = StartWith(Rules(Json::array({board, board}), 5));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::filesystem::remove(folder_ + "/world.sqlite");
        std::vector<std::string> seeded = extra;
        seeded.insert(seeded.end(), {"--seed", "7"});
        WorldServer server(folder_, {}, seeded);
        for (int role = 0; role < 10; ++role) {
            Player p(server.port());
            const std::string name = "掷" + std::to_string(run) + "x" + std::to_string(role);
            ASSERT_TRUE(Enter(p, "thrower-" + std::to_string(run) + "-" + std::to_string(role), name, 1));
            ASSERT_TRUE(State(p));
            Drawn d = Draw(p, 0);
            ASSERT_EQ(d.code, 0);
            ASSERT_TRUE(d.result);
            const int32_t roll = d.result->value2;
            ASSERT_TRUE(landings.count(roll)) << roll;
            if (run == 0)
                rolls.push_back(roll);
            else
                EXPECT_EQ(roll, rolls[size_t(role)]) << "the same seed, the same dice";
            const Landing& want = landings.at(roll);
            SCOPED_TRACE("rolled " + std::to_string(roll));
            EXPECT_EQ(d.result->value3, want.cell);
            EXPECT_EQ(d.result->value4, want.freeDraws);
            auto after = State(p);
            ASSERT_TRUE(after);
            EXPECT_EQ(after->drawKey, want.cell);
            EXPECT_EQ(after->freeDraws, want.freeDraws);
            EXPECT_EQ(Rewards(*after), want.rewards);
            ASSERT_EQ(after->recordsA.size(), 32u);
            EXPECT_EQ(after->recordsA[size_t(want.cell)]->kind, want.kindAtLanding);
            if (roll == 6) EXPECT_EQ(after->recordsA[6]->kind, 3) << "the turned cell is used up after the jump";
            if (want.kindAtLanding == 6) {
                // Held for one draw: the token stays, the draw is spent.
                Drawn held = Draw(p, 0);
                ASSERT_TRUE(held.result);
                EXPECT_EQ(held.result->value3, want.cell);
                EXPECT_EQ(held.result->value4, want.freeDraws - 1);
                Drawn next = Draw(p, 0);
                ASSERT_TRUE(next.result);
                EXPECT_NE(next.result->value3, want.cell) << "free again";
            }
        }
    }
    EXPECT_GT(std::set<int32_t>(rolls.begin(), rolls.end()).size(), 2u) << "the dice vary";
}

// Picked numbers jump the token: over the last cell the lap's reward
// waits and the token comes round onto the next board (which the client's
// ask while it walks over cell 0 gets as it came); with the laps at the
// limit, passing the last cell ends the game: no board, no more draws.
TEST_F(WorldBoard, PassingTheLastCellGivesTheLapRewardTheNextBoardAndAtTheLimitTheEnd) {
    const Json first = BoardWith({{2, {8, 0, 0, kStone, 1}}});
    const Json second = BoardWith({{1, {7, 0, 4}}, {3, {2, 0, 0}}});
    WorldServer server(folder_, {}, StartWith(Rules(Json::array({first, second}), 20, 1, 20)));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "jumper", "跳跃者", 1));
    auto start = State(p);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->lapCount, 0);
    EXPECT_EQ(start->lapLimit, 1);
    EXPECT_EQ(start->counterB, 20);
    EXPECT_EQ(start->counterA, 0);
    ASSERT_EQ(start->recordsB.size(), 32u);
    EXPECT_EQ(start->recordsB[1]->kind, 7) << "the next board behind the token";
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Draw(p, 6).code, 0);  // to cell 30
    Drawn over = Draw(p, 3);                                    // over 31 onto cell 1 of the next board
    ASSERT_TRUE(over.result);
    EXPECT_EQ(over.result->value2, 3);
    EXPECT_EQ(over.result->value3, 1);
    EXPECT_EQ(over.result->value4, 14 + 4) << "six draws spent, the next board's cell 1 gives four";
    EXPECT_EQ(over.result->counterB, 14);

    auto shown = State(p, 2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lapCount, 1);
    ASSERT_EQ(shown->recordsA.size(), 32u);
    EXPECT_EQ(shown->recordsA[1]->kind, 7) << "the next board as the token came onto it";
    EXPECT_EQ(Rewards(*shown), (std::vector<std::pair<int32_t, int32_t>>{{kPearl, 1}}));
    auto now = State(p);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->recordsA[1]->kind, 3) << "used up by the landing";

    for (int i = 0; i < 4; ++i) ASSERT_EQ(Draw(p, 6).code, 0);  // to cell 25
    Drawn end = Draw(p, 6);                                     // over 31 at the limit
    ASSERT_TRUE(end.result);
    auto done = State(p);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->recordsA.empty());
    EXPECT_TRUE(done->recordsB.empty());
    EXPECT_EQ(Rewards(*done), (std::vector<std::pair<int32_t, int32_t>>{{kPearl, 1}, {kPearl, 1}}));
    EXPECT_EQ(Draw(p, 0).code, kRefused) << "the game is done";
}

// The last free draw goes; the next is refused with the board's code and
// changes nothing; the skip buys the refill for the wait's price in yuan
// bao (an hour: six steps of ten) and the draws come back.
TEST_F(WorldBoard, NoDrawLeftIsRefusedAndTheSkipBuysTheRefill) {
    WorldServer server(folder_, {}, StartWith(Rules(Json::array({BoardWith({})}), 1)));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "drawer", "抽签者", 1));
    const Holdings start = HoldingsOf(p);
    ASSERT_TRUE(State(p));
    ASSERT_TRUE(p.Next<net::Msg0532>([](const net::Msg0532& m) { return m.seconds == -1; }))
        << "all draws there: no refill";
    Drawn last = Draw(p, 0);
    ASSERT_TRUE(last.result);
    EXPECT_EQ(last.result->value4, 0);
    auto refill = p.Next<net::Msg0532>();
    ASSERT_TRUE(refill);
    EXPECT_GT(refill->seconds, 3590);
    EXPECT_LE(refill->seconds, 3600);
    EXPECT_EQ(refill->refillAmount, 5);

    EXPECT_EQ(Draw(p, 0).code, fn::kModule56CodeNoDraws);
    auto after = State(p);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->drawKey, last.result->value3);
    EXPECT_EQ(after->freeDraws, 0);

    p.Forget();
    p.SendRaw(fn::kModule56SkipCommand, {});
    auto wallet = p.Next<net::Msg0041>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->value1, start.wallet[0] - 60);
    auto state = p.Next<net::Msg0314>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->phase, 2);
    auto refilled = State(p);
    ASSERT_TRUE(refilled);
    EXPECT_EQ(refilled->freeDraws, 5);
    EXPECT_EQ(Draw(p, 0).code, 0);
}

// A reward waits through a restart with the board as it was; the claim puts
// it in the bag (the bag's list shows it) and leaves none waiting; a claim
// with a bag that cannot take it is refused and the reward stays.
TEST_F(WorldBoard, TheClaimPutsTheRewardsInTheBagAndARestartKeepsTheBoard) {
    const auto extra = StartWith(Rules(Json::array({BoardWith({{2, {8, 0, 0, kStone, 2}}})}), 5, 3, 2));
    int32_t held = 0;
    {
        WorldServer server(folder_, {}, extra);
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "claimer", "领奖者", 1));
        held = HoldingsOf(p).Count(kStone);
        p.SendRaw(fn::kModule56OpenCommand, {});
        auto phase = p.Next<net::Msg0314>();
        ASSERT_TRUE(phase);
        EXPECT_EQ(phase->phase, 1) << "a first opening spins for the token";
        ASSERT_TRUE(State(p));
        ASSERT_EQ(Draw(p, 2).code, 0);
    }
    WorldServer again(folder_, {}, extra);
    Player p(again.port());
    ASSERT_TRUE(Return(p, "claimer"));
    ASSERT_TRUE(p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; }));
    p.SendRaw(fn::kModule56OpenCommand, {});
    auto phase = p.Next<net::Msg0314>();
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->phase, 2);
    auto kept = State(p);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->drawKey, 2);
    EXPECT_EQ(kept->freeDraws, 4);
    EXPECT_EQ(kept->counterB, 1);
    EXPECT_EQ(kept->recordsA[2]->kind, 3);
    EXPECT_EQ(Rewards(*kept), (std::vector<std::pair<int32_t, int32_t>>{{kStone, 2}}));

    p.SendRaw(fn::kModule56ClaimCommand, {});
    auto gained = p.Next<net::Msg0040>();
    ASSERT_TRUE(gained);
    auto claimed = p.WaitFor(fn::kModule56ClaimReplyId);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->code, 0);
    net::Msg0027 ask;
    ask.value = 0;
    p.Forget();
    p.Send(ask);
    auto bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
    ASSERT_TRUE(bag);
    int32_t stones = 0;
    for (const auto& e : bag->entries)
        if (e->itemId == kStone) stones += e->amount;
    EXPECT_EQ(stones, held + 2);
    auto cleared = State(p);
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(cleared->items.empty());
}

// A bag without room for the rewards: the claim is refused with the full
// bag's code, nothing arrives and the rewards still wait.
TEST_F(WorldBoard, AClaimTheBagCannotTakeIsRefusedAndTheRewardsWait) {
    WorldServer server(folder_, {},
                       StartWith(Rules(Json::array({BoardWith({{1, {8, 0, 0, kStone, 2}}})}), 5, 3, 1), true));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "packed", "满包者", 1));
    ASSERT_TRUE(State(p));
    ASSERT_EQ(Draw(p, 1).code, 0);
    p.Forget();
    p.SendRaw(fn::kModule56ClaimCommand, {});
    auto claimed = p.WaitFor(fn::kModule56ClaimReplyId);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->code, fn::kCodeBagFull);
    EXPECT_FALSE(p.Kept(net::Msg0040::kMessageId));
    auto kept = State(p);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Rewards(*kept), (std::vector<std::pair<int32_t, int32_t>>{{kStone, 2}}));
}

}  // namespace
