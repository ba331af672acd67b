// A module script's claim in the world: the rewards (items into the bag, a
// wallet amount into the wallet) are given once a key, a second claim is
// refused with nothing given, a bag that cannot take them refuses the claim
// and loses nothing, and a restart keeps what was claimed; the state reply
// reads the record.
#include <algorithm>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "features/module02/Module02Names.h"
#include "features/module26/Module26Names.h"
#include "features/module29/Module29Names.h"
#include "features/module37/Module37Names.h"
#include "features/module77/Module77Names.h"
#include "features/module81/Module81Names.h"
#include "features/module86/Module86Names.h"
#include "features/module98/Module98Names.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/RequestHubNames.h"
#include "net/messages/Msg0082.h"
#include "net/messages/Msg0083.h"
#include "net/messages/Msg0084.h"
#include "net/messages/Msg0085.h"
#include "net/messages/Msg0086.h"
#include "net/messages/Msg0184.h"
#include "net/messages/Msg0185.h"
#include "net/messages/Msg0217.h"
#include "net/messages/Msg0256.h"
#include "net/messages/Msg0257.h"
#include "net/messages/Msg0435.h"
#include "net/messages/Msg0449.h"
#include "net/messages/Msg0450.h"
#include "net/messages/Msg0526.h"
#include "net/messages/Msg0535.h"
#include "net/messages/Msg0536.h"
#include "net/messages/Msg0537.h"
#include "net/messages/Msg0540.h"
#include "net/messages/Msg0550.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0552.h"
#include "net/messages/Msg0566.h"
#include "net/messages/Msg0567.h"
#include "net/messages/Msg0571.h"
#include "net/messages/Msg0596.h"
#include "net/messages/Msg0597.h"
#include "net/messages/Msg0600.h"
#include "net/messages/Msg0630.h"
#include "net/messages/Msg0631.h"
#include "net/messages/Msg0632.h"
#include "net/messages/Msg0814.h"
#include "net/messages/Msg0815.h"
#include "net/messages/Msg0921.h"
#include "net/messages/Msg0991.h"
#include "net/messages/Msg0995.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"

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
    template <class M>
    static Bytes BytesOf(M& m) {
        return net::MessageRegistry::Instance().Serialize(m);
    }
    // An activity step's claim (Msg0632: the entry, the step).
    static Bytes StepClaim(int32_t entry, int32_t sub) {
        net::Msg0632 m;
        m.entryId = entry;
        m.subEntryId = sub;
        return BytesOf(m);
    }
    // A claim's answer: its code (99: none came) and whether the bag gained.
    struct Answer {
        int32_t code = 99;
        bool gained = false;
    };
    static Answer Ask(Player& p, int32_t request, const Bytes& payload, int32_t answerId) {
        p.Forget();
        p.SendRaw(request, payload);
        auto f = p.WaitFor(answerId);
        return {f ? f->code : 99, p.Kept(net::Msg0040::kMessageId)};
    }
    // The script and the start in the folder: `free` slots of the bag free
    // beside what it holds (-1: the start's own bag).
    std::vector<std::string> Prepare(int free) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ + "/claims.script") << kClaimScript;
        return StartFile(folder_, [&](Json& start) {
            if (free >= 0) start["bagSlots"] = start["bag"].size() + size_t(free);
        });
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
        {"level rewards", net::Msg0535::kMessageId, BytesOf(row), 536, true},
        {"announcement", fn::kModule26ClaimRequest, {}, fn::kModule26ClaimReplyId, true},
        {"reward ladder", fn::kModule86ClaimCommand, {}, fn::kModule86ClaimReplyId, true},
        {"path node", net::Msg0921::kMessageId, BytesOf(node), 922, false},
        {"daily task", net::Msg0540::kMessageId, BytesOf(task), 539, true},
        {"sign-in day", net::Msg0526::kMessageId, BytesOf(day), 525, true},
        {"seven days", net::Msg0435::kMessageId, BytesOf(sevenDay), 436, true},
        {"achievement", net::Msg0217::kMessageId, BytesOf(achievement), 218, false},
    };
    // Room in the bag for every module's items.
    WorldServer server(folder_, WORLD_DIR, Prepare(40));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "modules", "领奖达人", 1));
    ASSERT_TRUE(HoldingsOf(p).bag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer first = Ask(p, c.request, c.payload, c.answer);
        EXPECT_EQ(first.code, 0);
        EXPECT_EQ(first.gained, c.items);
        const Answer second = Ask(p, c.request, c.payload, c.answer);
        EXPECT_EQ(second.code, kClaimRefused);
        EXPECT_FALSE(second.gained);
    }
}

// The claims of the windows whose rows were fixed before: each window's
// state shows the row to claim, the claim gives what the row shows (the
// bag's gain where it holds items) once, a second claim is refused under
// the same id with nothing given, and after a restart the window's state
// shows the row claimed.
TEST_F(WorldClaims, TheWindowsClaimsGiveOnceAndTheirStateFollowsOverARestart) {
    // A detail's task state (Msg0631 of the entry, its task at the index).
    auto taskState = [&](int32_t entry, size_t task) {
        return [=](Player& p) -> int32_t {
            net::Msg0630 ask;
            ask.entryId = entry;
            p.Send(ask);
            auto d =
                p.Next<net::Msg0631>([&](const net::Msg0631& m) { return m.detail && m.detail->entryId == entry; });
            if (!d || d->detail->tasks.size() <= task || !d->detail->tasks[task]) return -1;
            return d->detail->tasks[task]->state;
        };
    };
    net::Msg0600 firstRow, secondRow;
    firstRow.claimValue = 1;
    secondRow.claimValue = 2;
    net::Msg0995 board;
    net::Msg0596 entry;
    entry.entryIndex = 0;
    net::Msg0086 letter;
    letter.mailId = 11;
    net::Msg0184 level;
    level.levelId = 101;
    net::Msg0450 levelItems;
    levelItems.ids = {101};
    net::Msg0257 slot;
    slot.slot = 2;
    net::Msg0552 chest;
    chest.page = 1;
    chest.starTotal = 16;
    net::Msg0814 box;
    box.boxIndex = 1;
    net::Msg0571 ranking;
    ranking.actionId = 9;
    struct Case {
        const char* name;
        int32_t request;
        std::vector<uint8_t> payload;
        int32_t answer;  // the claimed answer's id, and the refusal's
        bool items;      // the reward holds items for the bag
        std::function<int32_t(Player&)> state;
        int32_t open, claimed;  // the state before the claim and after it
    };
    const Case cases[] = {
        {"activity step", net::Msg0632::kMessageId, StepClaim(11, 2), 633, true, taskState(11, 1), 0, 2},
        {"activity detail row", net::Msg0632::kMessageId, StepClaim(1, 1), 633, true, taskState(1, 1), 0, 1},
        {"cumulative row of the role's look", net::Msg0600::kMessageId, BytesOf(firstRow), 600, true,
         taskState(4001, 1), 1, 2},
        {"cumulative row", net::Msg0600::kMessageId, BytesOf(secondRow), 600, true, taskState(4001, 2), 1, 2},
        {"lottery board", net::Msg0995::kMessageId, BytesOf(board), 996, true,
         [](Player& p) {
             p.SendRaw(fn::kModule37StateCommand, {});
             auto s = p.Next<net::Msg0991>();
             return s && s->slots.size() > 1 && s->slots[1] ? s->slots[1]->itemId : 0;
         },
         200004, -200004},
        {"reward entry", net::Msg0596::kMessageId, BytesOf(entry), fn::kModule77ReplyBId, false,
         [](Player& p) {
             p.SendRaw(fn::kModule77InfoCommand, {});
             auto s = p.Next<net::Msg0597>();
             return s && !s->states.empty() ? s->states[0] : -1;
         },
         1, 2},
        {"letter", net::Msg0086::kMessageId, BytesOf(letter), fn::kModule81ReplyMailChangedId, true,
         [](Player& p) {
             net::Msg0084 open;
             open.mailId = 11;
             p.Send(open);
             auto l = p.Next<net::Msg0085>();
             return l ? int32_t(l->items.size()) : -1;
         },
         3, 0},
        {"level box", net::Msg0184::kMessageId, BytesOf(level), 208, true,
         [](Player& p) {
             p.SendRaw(fn::kModule98AllCommand, {});
             auto s = p.Next<net::Msg0185>();
             return s && s->levelRewards.size() > 1 && s->levelRewards[1] ? s->levelRewards[1]->rewardState : -1;
         },
         1, 2},
        {"level items", net::Msg0450::kMessageId, BytesOf(levelItems), fn::kModule98ItemsClaimedReplyId, true,
         [](Player& p) {
             p.SendRaw(fn::kModule98AllCommand, {});
             auto s = p.Next<net::Msg0449>();
             return s ? int32_t(s->entries.size()) : -1;
         },
         2, 0},
        {"board slot", net::Msg0257::kMessageId, BytesOf(slot), 258, true,
         [](Player& p) {
             p.SendRaw(fn::kModule99BoardCommand, {});
             auto s = p.Next<net::Msg0256>();
             return s ? s->counter : -1;
         },
         5, 4},
        {"stage map chest", net::Msg0552::kMessageId, BytesOf(chest), fn::kHubPlainAckReplyId, true,
         [](Player& p) {
             net::Msg0550 ask;
             ask.page = 1;
             p.Send(ask);
             auto s = p.Next<net::Msg0551>();
             return s ? int32_t(std::count(s->claimed.begin(), s->claimed.end(), 16)) : -1;
         },
         0, 1},
        {"sect box", net::Msg0814::kMessageId, BytesOf(box), 815, true,
         [](Player& p) {
             p.SendRaw(fn::kModule29RequestOp07, {});
             auto s = p.Next<net::Msg0815>();
             return s ? int32_t(std::count(s->openedBoxes.begin(), s->openedBoxes.end(), 1)) : -1;
         },
         0, 1},
        {"ranking reward", net::Msg0571::kMessageId, BytesOf(ranking), fn::kModule02ActionReplyId, true,
         [](Player& p) {
             net::Msg0567 ask;
             p.Send(ask);
             auto s = p.Next<net::Msg0566>();
             return s ? s->actionState : -1;
         },
         1, 0},
    };
    const auto extra = Prepare(60);
    auto server = std::make_unique<WorldServer>(folder_, WORLD_DIR, extra);
    auto p = std::make_unique<Player>(server->port());
    ASSERT_TRUE(Enter(*p, "windows", "领奖窗口", 1));
    ASSERT_TRUE(HoldingsOf(*p).bag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->Forget();
        EXPECT_EQ(c.state(*p), c.open);
        const Answer first = Ask(*p, c.request, c.payload, c.answer);
        EXPECT_EQ(first.code, 0);
        EXPECT_EQ(first.gained, c.items);
        const Answer second = Ask(*p, c.request, c.payload, c.answer);
        EXPECT_EQ(second.code, kClaimRefused);
        EXPECT_FALSE(second.gained);
        p->Forget();
        EXPECT_EQ(c.state(*p), c.claimed);
    }
    p.reset();
    server.reset();
    WorldServer again(folder_, WORLD_DIR, extra);
    Player q(again.port());
    ASSERT_TRUE(Return(q, "windows"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after a restart");
        q.Forget();
        EXPECT_EQ(c.state(q), c.claimed);
        const Answer refused = Ask(q, c.request, c.payload, c.answer);
        EXPECT_EQ(refused.code, kClaimRefused);
    }
}

// A row the window shows as not reached, or as claimed from the start, is
// refused with nothing given.
TEST_F(WorldClaims, ARowNotReachedOrClaimedBeforeIsRefused) {
    net::Msg0600 notReached;
    notReached.claimValue = 3;
    net::Msg0184 level;
    level.levelId = 102;
    net::Msg0086 playersLetter;
    playersLetter.mailId = 12;
    net::Msg0552 chest;
    chest.page = 2;
    chest.starTotal = 24;
    net::Msg0814 box;
    box.boxIndex = 2;
    const struct {
        const char* name;
        int32_t request;
        std::vector<uint8_t> payload;
        int32_t answer;
    } cases[] = {
        {"activity step not reached", net::Msg0632::kMessageId, StepClaim(11, 3), 633},
        {"activity step claimed", net::Msg0632::kMessageId, StepClaim(11, 1), 633},
        {"an exchange", net::Msg0632::kMessageId, StepClaim(14, 1), 633},
        {"cumulative row not reached", net::Msg0600::kMessageId, BytesOf(notReached), 600},
        {"level box not reached", net::Msg0184::kMessageId, BytesOf(level), 208},
        {"a letter without attachments", net::Msg0086::kMessageId, BytesOf(playersLetter),
         fn::kModule81ReplyMailChangedId},
        {"a chest above the stars", net::Msg0552::kMessageId, BytesOf(chest), fn::kHubPlainAckReplyId},
        {"a sect box not reached", net::Msg0814::kMessageId, BytesOf(box), 815},
    };
    WorldServer server(folder_, WORLD_DIR, Prepare(40));
    Player p(server.port());
    ASSERT_TRUE(Enter(p, "refused", "未达成者", 1));
    ASSERT_TRUE(HoldingsOf(p).bag);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Ask(p, c.request, c.payload, c.answer);
        EXPECT_EQ(answer.code, kClaimRefused);
        EXPECT_FALSE(answer.gained);
    }
}

// The mailbox's claim-all takes every letter's attachments still held, all
// together: a bag that cannot take them all refuses it with nothing given
// and no letter's attachments gone; with room it gives each letter's items
// once, a letter claimed alone before not again, and the letters hold none
// after it, over a restart too.
TEST_F(WorldClaims, TheMailboxsClaimAllGivesEachLetterOnceOrNothing) {
    // The letters holding attachments (the list's unclaimed flag).
    auto held = [](Player& p) {
        p.SendRaw(net::Msg0082::kMessageId, {});
        std::vector<int64_t> ids;
        if (auto list = p.Next<net::Msg0083>())
            for (const auto& m : list->mails)
                if (m && m->unclaimed == 1) ids.push_back(m->mailId);
        return ids;
    };
    auto claimAll = [](Player& p) {
        p.Forget();
        p.SendRaw(fn::kModule81Command, {});
        auto f = p.WaitFor(fn::kModule81ReplyRefreshAId);
        return f ? f->code : 99;
    };
    const std::vector<int64_t> all{11, 15, 18};
    // The letters' items: 11 (taken alone first), then 15 and 18.
    const std::vector<std::pair<int32_t, int32_t>> gained{{200001, 1}, {200003, 5}, {200004, 10}, {200008, 2},
                                                          {200012, 1}, {200016, 5}, {200002, 1}};
    {
        SCOPED_TRACE("a full bag");
        WorldServer server(folder_, WORLD_DIR, Prepare(0));
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "mailfull", "满包客", 1));
        const Holdings before = HoldingsOf(p);
        ASSERT_TRUE(before.bag);
        EXPECT_EQ(held(p), all);
        EXPECT_EQ(claimAll(p), fn::kCodeBagFull);
        EXPECT_FALSE(p.Kept(net::Msg0040::kMessageId)) << "nothing given";
        EXPECT_EQ(held(p), all) << "no letter's attachments gone";
    }
    std::filesystem::remove_all(folder_);
    const auto extra = Prepare(40);
    auto server = std::make_unique<WorldServer>(folder_, WORLD_DIR, extra);
    auto p = std::make_unique<Player>(server->port());
    ASSERT_TRUE(Enter(*p, "mailroom", "收信人", 1));
    const Holdings before = HoldingsOf(*p);
    ASSERT_TRUE(before.bag);
    net::Msg0086 one;
    one.mailId = 11;
    p->Send(one);
    auto alone = p->WaitFor(fn::kModule81ReplyMailChangedId);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->code, 0);
    EXPECT_EQ(held(*p), (std::vector<int64_t>{15, 18}));
    EXPECT_EQ(claimAll(*p), 0);
    EXPECT_TRUE(p->Kept(net::Msg0040::kMessageId));
    EXPECT_TRUE(held(*p).empty());
    EXPECT_EQ(claimAll(*p), kClaimRefused) << "nothing left to claim";
    EXPECT_FALSE(p->Kept(net::Msg0040::kMessageId));
    p.reset();
    server.reset();
    WorldServer again(folder_, WORLD_DIR, extra);
    Player q(again.port());
    ASSERT_TRUE(Return(q, "mailroom"));
    const Holdings after = HoldingsOf(q);
    for (const auto& [item, amount] : gained) EXPECT_EQ(after.Count(item) - before.Count(item), amount) << item;
    EXPECT_TRUE(held(q).empty());
}

}  // namespace
